#include "frontend/TextCache.h"

#include <algorithm>
#include <vector>

#include "platform/services/Log.h"

namespace forecourt {

TextCache::TextCache() {
    ready_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    images_.clear();
    for (OpenFace& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
    if (ready_) TTF_Quit();
}

TTF_Font* TextCache::Face(bool bold) {
    OpenFace& face = faces_[bold ? 1 : 0];
    if (face.tried) return face.font;
    face.tried = true;
    face.font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, kMinPixelSize);
    if (!face.font && bold) {
        // Titles in the regular face still read; the face is not looked for again.
        Log::Warning(std::string("Bold font not found, using the regular one: ") + TTF_GetError());
    } else if (!face.font && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(std::string("Font not found (install fonts-dejavu-core): ") + TTF_GetError());
    }
    if (face.font) {
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = kMinPixelSize;
    }
    return face.font;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    TTF_Font* font = Face(bold);
    if (!font && bold) return Font(pixelSize, false);
    if (!font) return nullptr;
    OpenFace& face = faces_[font == faces_[1].font ? 1 : 0];
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log::Warning("Text at " + std::to_string(pixelSize) + " pixels not drawn: " + TTF_GetError());
            face.pixelSize = 0;  // unknown now: set again next time
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return font;
}

const TextImage* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || !ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_tuple(text, pixelSize, bold);
    if (auto found = images_.find(key); found != images_.end()) {
        found->second.lastUsedFrame = frame_;
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!drawn) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                   static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    TextImage& image = images_[std::move(key)];
    image.texture.Upload(rgba->w, rgba->h, pixels.data());
    image.width = rgba->w;
    image.height = rgba->h;
    image.lastUsedFrame = frame_;
    SDL_FreeSurface(rgba);
    return &image;
}

void TextCache::EndFrame(int frames) {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();)
        it = frame_ - it->second.lastUsedFrame > frames ? images_.erase(it) : std::next(it);
}

}  // namespace forecourt
