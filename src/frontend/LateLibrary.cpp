#include "frontend/LateLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace forecourt {

namespace {

// Opens `soname` and fills each function; the first missing one makes the whole an error.
class Opener {
public:
    explicit Opener(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) Fail(dlerror());
    }
    template <class Function>
    void Get(Function& function, const char* name) {
        if (!handle_ || !error_.empty()) return;
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        if (!function) Fail(std::string("no ") + name);
    }
    const std::string& error() const { return error_; }

private:
    void Fail(const std::string& why) { error_ = std::string(soname_) + " cannot be used (" + why + ")"; }

    const char* soname_;
    void* handle_;
    std::string error_;
};

template <class Library>
struct Opened {
    std::optional<Library> library;
    std::string error;
};

}  // namespace

const MixerLibrary* Mixer(std::string& error) {
    static const Opened<MixerLibrary> opened = [] {
        Opener open("libSDL2_mixer-2.0.so.0");
        MixerLibrary mixer;
        open.Get(mixer.OpenAudio, "Mix_OpenAudio");
        open.Get(mixer.CloseAudio, "Mix_CloseAudio");
        open.Get(mixer.QuerySpec, "Mix_QuerySpec");
        open.Get(mixer.HookMusic, "Mix_HookMusic");
        open.Get(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
        open.Get(mixer.FreeChunk, "Mix_FreeChunk");
        Opened<MixerLibrary> result;
        if (open.error().empty()) result.library = mixer;
        result.error = open.error();
        return result;
    }();
    if (!opened.library) error = opened.error;
    return opened.library ? &*opened.library : nullptr;
}

const ImageLibrary* Images(std::string& error) {
    static const Opened<ImageLibrary> opened = [] {
        Opener open("libSDL2_image-2.0.so.0");
        ImageLibrary images;
        open.Get(images.Load, "IMG_Load");
        Opened<ImageLibrary> result;
        if (open.error().empty()) result.library = images;
        result.error = open.error();
        return result;
    }();
    if (!opened.library) error = opened.error;
    return opened.library ? &*opened.library : nullptr;
}

}  // namespace forecourt
