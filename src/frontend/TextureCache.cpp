/*
 * Keeps one GL copy per engine texture, keyed by the texture's address. Get decides whether the
 * copy is still good and has Fill make it from the texture's pixels or, without any, from its
 * file. The weak pointer in each entry tells whether the address still means the same texture, and
 * lets DropUnused find the dead ones without keeping them alive.
 */
#include "frontend/TextureCache.h"

#include <SDL2/SDL.h>

#include "frontend/LateLibrary.h"
#include "platform/services/Log.h"

namespace forecourt {

TextureCache::TextureCache() {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    white_.Upload(1, 1, pixel);
}

const GlTexture& TextureCache::Get(const TexturePtr& texture) {
    if (!texture) return white_;
    Entry& entry = entries_[texture.get()];
    // A new entry's empty source also differs from texture, so first use and a reused address both
    // start from a fresh Entry.
    const bool stale = entry.source.lock() != texture;  // the address was reused by a new texture
    if (stale || (!entry.failed && entry.revision != texture->revision()) || !entry.gl.valid()) {
        if (stale) {
            entry = Entry{};
            entry.source = texture;
        }
        // A failure sticks until the entry is replaced or dropped, so a bad file is not read and
        // logged every frame.
        if (!entry.failed) Fill(entry, *texture);
    }
    return entry.failed ? white_ : entry.gl;
}

void TextureCache::Fill(Entry& entry, const Texture& texture) {
    // Recorded before the upload, so Get fills again only once the revision moves on.
    entry.revision = texture.revision();
    if (!texture.pixels().empty()) {
        entry.gl.Upload(texture.width(), texture.height(), texture.pixels().data(), true, true);
        return;
    }
    if (texture.file().empty()) {
        entry.failed = true;
        return;
    }
    std::string error;
    const ImageLibrary* images = Images(error);
    SDL_Surface* loaded = images ? images->Load(texture.file().c_str()) : nullptr;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!rgba) {
        Log::Warning("Picture not drawn: " + texture.file().string() + ": " + (images ? SDL_GetError() : error));
        entry.failed = true;
    } else {
        std::vector<std::uint8_t> rows(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            SDL_memcpy(rows.data() + static_cast<size_t>(y) * rgba->w * 4,
                       static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                       static_cast<size_t>(rgba->w) * 4);
        entry.gl.Upload(rgba->w, rgba->h, rows.data(), true, true);
    }
    // The conversion makes a second surface, so both are freed; either may be null after a
    // failure.
    if (rgba) SDL_FreeSurface(rgba);
    if (loaded) SDL_FreeSurface(loaded);
}

void TextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.source.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace forecourt
