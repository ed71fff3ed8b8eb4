#pragma once
// Libraries the window needs only after its first picture, or maybe never, or first on another
// thread, opened by name when first asked for instead of linked: loading SDL2_mixer with its
// codecs took about 2.5 ms and SDL2_image with its formats about 1.3 ms, all before the first
// picture, while the sound device starts only after it and no picture the game shows is a file;
// SDL2_ttf with FreeType and HarfBuzz (about 0.7 ms) is opened by the thread that rasterises the
// first frame's texts while the frame draws the rest. Each library is opened once,
// its functions looked up together, and kept open to the end (SDL's threads may run its code).
// A library or function that cannot be had is an error in words, never a crash.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <string>

namespace forecourt {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
};

struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
};

struct FontLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
};

// Null with `error` saying what is missing; the same answer every time after the first.
const MixerLibrary* Mixer(std::string& error);
const ImageLibrary* Images(std::string& error);
const FontLibrary* Fonts(std::string& error);

}  // namespace forecourt
