#pragma once
// Text as textures: each distinct (text, pixel size, weight) is rasterised once with SDL2_ttf in
// white (the draw tints it) and kept while it is drawn; entries not drawn for a while are freed,
// so a ticking clock does not pile up textures. Lines break only at '\n'. The fonts are DejaVu
// Sans and DejaVu Sans Bold; without the bold face bold text falls back to the regular one, and
// without the regular face text is not drawn; each is reported once.
// Each weight is one open face whose size is set for the text at hand: the hinter studies a face
// once (about 0.4 ms), so a face opened per size paid that again for every size a screen uses,
// while a size change on the open face costs nothing and draws the very same pixels.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "frontend/GlTexture.h"

namespace forecourt {

struct TextImage {
    GlTexture texture;
    int width = 0;   // pixels
    int height = 0;
    std::int64_t lastUsedFrame = 0;
};

class TextCache {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for empty text or when no font could be had.
    const TextImage* Get(const std::string& text, int pixelSize, bool bold);
    // Frees entries not used in the last `frames` frames.
    void EndFrame(int frames = 120);

private:
    // The face of that weight set to `pixelSize`, opened when first asked for; null without one.
    TTF_Font* Font(int pixelSize, bool bold);
    TTF_Font* Face(bool bold);

    struct OpenFace {
        TTF_Font* font = nullptr;
        bool tried = false;
        int pixelSize = 0;  // the size it is set to now
    };
    OpenFace faces_[2];  // regular, bold
    std::map<std::tuple<std::string, int, bool>, TextImage> images_;
    std::int64_t frame_ = 0;
    bool ready_ = false;
    bool reportedMissing_ = false;
};

}  // namespace forecourt
