/*
 * Turns text into GL textures and keeps them between frames. Get looks in images_ first; on a miss
 * it rasterises with Rasterise and uploads through Keep. Prepare does the rasterising ahead on a
 * helper thread, which fills prepared_ but never touches images_ or GL. No locks guard the shared
 * state: Prepare, Get and the destructor join the helper before they touch the faces or its
 * results.
 */
#include "frontend/TextCache.h"

#include <algorithm>
#include <vector>

#include "frontend/LateLibrary.h"
#include "platform/services/Log.h"

namespace forecourt {

TextCache::TextCache() = default;

TextCache::~TextCache() {
    // The helper may still be using the faces closed below, and destroying a joinable std::thread
    // would end the program. What it drew but nobody collected is dropped.
    if (helper_.joinable()) helper_.join();
    images_.clear();
    for (OpenFace& face : faces_)
        if (face.font) ttf_->CloseFont(face.font);
    if (ready_) ttf_->Quit();
}

bool TextCache::Start() {
    // started_ is set before the outcome is known, so a failed start is neither repeated nor
    // logged again; later calls just return ready_, still false.
    if (started_) return ready_;
    started_ = true;
    std::string error;
    ttf_ = Fonts(error);
    if (!ttf_) {
        Log::Error("Text cannot be drawn: " + error);
        return false;
    }
    // Counted by SDL_ttf: each cache's TTF_Quit then ends only its own share, so a second cache
    // going first cannot free the faces of one still in use.
    ready_ = ttf_->Init() == 0;
    if (!ready_) Log::Error(std::string("Text cannot be drawn: ") + SDL_GetError());
    return ready_;
}

TTF_Font* TextCache::Face(bool bold) {
    OpenFace& face = faces_[bold ? 1 : 0];
    if (face.tried) return face.font;
    face.tried = true;
    face.font = ttf_->OpenFont(bold ? kBoldFont : kRegularFont, kMinPixelSize);
    if (!face.font && bold) {
        // Titles in the regular face still read; the face is not looked for again.
        Log::Warning(std::string("Bold font not found, using the regular one: ") + SDL_GetError());
    } else if (!face.font && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(std::string("Font not found (install fonts-dejavu-core): ") + SDL_GetError());
    }
    if (face.font) {
        ttf_->SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = kMinPixelSize;
    }
    return face.font;
}

// A missing bold face leads to one further call with bold false, so the size is then tracked on
// the regular face's entry.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    TTF_Font* font = Face(bold);
    if (!font && bold) return Font(pixelSize, false);
    if (!font) return nullptr;
    OpenFace& face = faces_[font == faces_[1].font ? 1 : 0];
    if (face.pixelSize != pixelSize) {
        if (ttf_->SetFontSize(font, pixelSize) != 0) {
            Log::Warning("Text at " + std::to_string(pixelSize) + " pixels not drawn: " + SDL_GetError());
            face.pixelSize = 0;  // unknown now: set again next time
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return font;
}

void TextCache::Prepare(const std::vector<Request>& requests) {
    // The helper may be writing started_, ready_ and prepared_, so it has to end before any of
    // them is read or refilled.
    FinishPrepared();
    if (started_ && !ready_) return;
    std::vector<Key> keys;
    for (const Request& request : requests) {
        if (request.text.empty()) continue;
        // Clamped just as in Get, or the two keys would differ and the prepared image would never
        // be found. Sizes 300 and 256 both become 256 and count as one text.
        const std::tuple<std::string_view, int, bool> wanted(request.text, std::clamp(request.pixelSize, kMinPixelSize, kMaxPixelSize),
                                                             request.bold);
        if (images_.find(wanted) != images_.end() || std::find(keys.begin(), keys.end(), wanted) != keys.end()) continue;
        keys.emplace_back(std::string(request.text), std::get<1>(wanted), request.bold);
    }
    if (keys.size() < kPrepareAtLeast) return;
    preparing_ = std::move(keys);
    // Every slot exists before the thread starts, so the helper only assigns to elements and the
    // vector never moves under it.
    prepared_.assign(preparing_.size(), Raster{});
    helper_ = std::thread([this] {
        if (!Start()) return;
        for (size_t i = 0; i < preparing_.size(); ++i) prepared_[i] = Rasterise(preparing_[i]);
    });
}

void TextCache::FinishPrepared() {
    if (!helper_.joinable()) return;
    helper_.join();
    // Textures are uploaded here, on the caller's thread, because a GL context is current on one
    // thread at a time. Empty rasters are skipped, and Get will try those texts again.
    for (size_t i = 0; i < preparing_.size(); ++i)
        if (!prepared_[i].pixels.empty()) Keep(std::move(preparing_[i]), prepared_[i]);
    preparing_.clear();
    prepared_.clear();
}

TextCache::Raster TextCache::Rasterise(const Key& key) {
    Raster raster;
    if (!Start()) return raster;
    const auto& [text, pixelSize, bold] = key;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return raster;
    SDL_Surface* drawn = ttf_->RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!drawn) return raster;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return raster;
    raster.width = rgba->w;
    raster.height = rgba->h;
    // Rows are packed without gaps, while a surface's rows lie pitch bytes apart, so they are
    // copied one by one. At width 10, row 2 starts at byte 80 here and at 2 * pitch in the
    // surface.
    raster.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(raster.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                   static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return raster;
}

TextImage& TextCache::Keep(Key key, const Raster& raster) {
    TextImage& image = images_[std::move(key)];
    image.texture.Upload(raster.width, raster.height, raster.pixels.data());
    image.width = raster.width;
    image.height = raster.height;
    image.lastUsedFrame = frame_;
    return image;
}

const TextImage* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    FinishPrepared();
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // A hit refreshes lastUsedFrame, which keeps the image alive. Map nodes do not move, so the
    // returned pointer holds until EndFrame erases the entry.
    if (auto found = images_.find(std::tuple<std::string_view, int, bool>(text, pixelSize, bold)); found != images_.end()) {
        found->second.lastUsedFrame = frame_;
        return &found->second;
    }
    Key key(text, pixelSize, bold);
    const Raster raster = Rasterise(key);
    if (raster.pixels.empty()) return nullptr;
    return &Keep(std::move(key), raster);
}

void TextCache::EndFrame(int frames) {
    ++frame_;
    // With frames at 120, an image last used in frame 10 stays while frame_ is 130 and goes at
    // 131. The helper needs no joining here, as it uses neither images_ nor frame_.
    for (auto it = images_.begin(); it != images_.end();)
        it = frame_ - it->second.lastUsedFrame > frames ? images_.erase(it) : std::next(it);
}

}  // namespace forecourt
