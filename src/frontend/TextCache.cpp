/*
 * Rasterises text with SDL2_ttf and keeps the resulting GL textures by text, size and weight. Get
 * looks for a stored image, and on a miss takes a font from Font, draws, converts to RGBA and
 * uploads. Each hit or new image is stamped with the frame counter, which EndFrame advances before
 * it frees what has gone unused. A returned pointer therefore holds at most until EndFrame drops
 * its entry.
 */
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
    // The images own GL textures, so the cache must be destroyed while the GL context still
    // exists.
    images_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (bold && boldMissing_) return Font(pixelSize, false);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font && bold) {
        // Titles in the regular face still read; the face is not looked for again.
        boldMissing_ = true;
        Log::Warning(std::string("Bold font not found, using the regular one: ") + TTF_GetError());
        return Font(pixelSize, false);
    }
    if (!font && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(std::string("Font not found (install fonts-dejavu-core): ") + TTF_GetError());
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A null regular font is stored too, so a missing file is tried once per size, not on every
    // draw.
    fonts_[key] = font;
    return font;
}

const TextImage* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || !ready_) return nullptr;
    // Clamped before the key is made, so sizes 300 and 256 share one image.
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
    // A surface row may be padded (pitch above width * 4), so rows are copied one at a time into a
    // tight buffer.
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
    // With 120 frames, an image last used in frame 10 goes when the counter reaches 131.
    for (auto it = images_.begin(); it != images_.end();)
        it = frame_ - it->second.lastUsedFrame > frames ? images_.erase(it) : std::next(it);
}

}  // namespace forecourt
