#pragma once
// Text as textures: each distinct (text, pixel size, weight) is rasterised once with SDL2_ttf in
// white (the draw tints it) and kept while it is drawn; entries not drawn for a while are freed,
// so a ticking clock does not pile up textures. Lines break only at '\n'. The fonts are DejaVu
// Sans and DejaVu Sans Bold; without the bold face bold text falls back to the regular one, and
// without the regular face text is not drawn; each is reported once.
// Each weight is one open face whose size is set for the text at hand: the hinter studies a face
// once (about 0.4 ms), so a face opened per size paid that again for every size a screen uses,
// while a size change on the open face costs nothing and draws the very same pixels.
// A frame that is about to ask for many new texts (the first one: every label on the screen)
// hands them to `Prepare`, which rasterises them on a helper thread while the frame goes on with
// its other drawing (there, the driver setting up each shader at its first use); `Get` waits
// only if they are not done when the first of them is drawn. SDL_ttf and FreeType are used by
// one thread at a time: everything that rasterises waits for the helper to finish first.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "frontend/GlTexture.h"

namespace forecourt {

struct FontLibrary;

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

    struct Request {
        std::string_view text;  // read before Prepare returns
        int pixelSize = 0;
        bool bold = false;
    };
    // Starts rasterising those of `requests` that are not kept yet, when there are enough of them
    // to be worth a thread; the rest are rasterised by Get as they are asked for.
    void Prepare(const std::vector<Request>& requests);
    // Null for empty text or when no font could be had.
    const TextImage* Get(const std::string& text, int pixelSize, bool bold);
    // Frees entries not used in the last `frames` frames.
    void EndFrame(int frames = 120);

    static constexpr size_t kPrepareAtLeast = 4;

private:
    using Key = std::tuple<std::string, int, bool>;
    // SDL2_ttf opened and started on first need, by whichever thread rasterises first; false
    // (reported once) when text cannot be drawn at all.
    bool Start();
    // White text on a clear ground, as rows of RGBA; no pixels when it could not be drawn.
    struct Raster {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };
    Raster Rasterise(const Key& key);
    TextImage& Keep(Key key, const Raster& raster);
    // Waits for the helper and keeps what it drew.
    void FinishPrepared();

    // The face of that weight set to `pixelSize`, opened when first asked for; null without one.
    TTF_Font* Font(int pixelSize, bool bold);
    TTF_Font* Face(bool bold);

    struct OpenFace {
        TTF_Font* font = nullptr;
        bool tried = false;
        int pixelSize = 0;  // the size it is set to now
    };
    OpenFace faces_[2];  // regular, bold
    // Looked up by a view of the text, so a frame's labels find their images without copies.
    std::map<Key, TextImage, std::less<>> images_;
    std::vector<Key> preparing_;
    std::vector<Raster> prepared_;  // the helper's, one for each of preparing_
    std::thread helper_;
    std::int64_t frame_ = 0;
    const FontLibrary* ttf_ = nullptr;
    bool started_ = false;
    bool ready_ = false;
    bool reportedMissing_ = false;
};

}  // namespace forecourt
