/*
 * Opens shared libraries at run time and hands out tables of their functions. Each public function
 * names a library and lists its symbols; OpenOnce() has an Opener look them up and keeps either
 * the filled table or the error for all later calls. Nothing closes a handle, so the pointers stay
 * good until the program ends.
 */
#include "frontend/LateLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace forecourt {

namespace {

// Opens `soname` and fills each function; the first missing one makes the whole an error.
class Opener {
public:
    // RTLD_NOW resolves the library's own references here, so a missing dependency fails the
    // opening and not some later call. RTLD_LOCAL keeps its symbols out of other libraries'
    // lookups.
    explicit Opener(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) Fail(dlerror());
    }
    template <class Function>
    void Get(Function& function, const char* name) {
        // After a failure the remaining lookups do nothing, so the first error is the one kept.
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

// One library, opened by the first caller (whatever its thread) and answered from then on.
template <class Library, class Fill>
const Library* OpenOnce(const char* soname, Fill fill, std::string& error) {
    // C++ runs a local static's initialiser once while other threads wait for it. Each Library
    // type has its own, so `soname` and `fill` count only in the first call.
    static const Opened<Library> opened = [&] {
        Opener open(soname);
        Library library;
        fill(open, library);
        Opened<Library> result;
        if (open.error().empty()) result.library = library;
        result.error = open.error();
        return result;
    }();
    // On success the caller's `error` is left as it was, so the returned pointer is what tells.
    if (!opened.library) error = opened.error;
    return opened.library ? &*opened.library : nullptr;
}

}  // namespace

const MixerLibrary* Mixer(std::string& error) {
    return OpenOnce<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](Opener& open, MixerLibrary& mix) {
        open.Get(mix.OpenAudio, "Mix_OpenAudio");
        open.Get(mix.CloseAudio, "Mix_CloseAudio");
        open.Get(mix.QuerySpec, "Mix_QuerySpec");
        open.Get(mix.HookMusic, "Mix_HookMusic");
        open.Get(mix.LoadWAV_RW, "Mix_LoadWAV_RW");
        open.Get(mix.FreeChunk, "Mix_FreeChunk");
    }, error);
}

const ImageLibrary* Images(std::string& error) {
    return OpenOnce<ImageLibrary>("libSDL2_image-2.0.so.0", [](Opener& open, ImageLibrary& images) {
        open.Get(images.Load, "IMG_Load");
    }, error);
}

const FontLibrary* Fonts(std::string& error) {
    return OpenOnce<FontLibrary>("libSDL2_ttf-2.0.so.0", [](Opener& open, FontLibrary& fonts) {
        open.Get(fonts.Init, "TTF_Init");
        open.Get(fonts.Quit, "TTF_Quit");
        open.Get(fonts.OpenFont, "TTF_OpenFont");
        open.Get(fonts.CloseFont, "TTF_CloseFont");
        open.Get(fonts.SetFontHinting, "TTF_SetFontHinting");
        open.Get(fonts.SetFontSize, "TTF_SetFontSize");
        open.Get(fonts.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
    }, error);
}

}  // namespace forecourt
