#pragma once
// GL copies of the engine's textures: made on first use, uploaded again when a texture made in
// code changes (its revision moves), read from the PNG file for loaded pictures. A picture that
// cannot be read is reported once and drawn plain white, so a bad file never stops a frame.
#include <memory>
#include <unordered_map>

#include "frontend/GlTexture.h"
#include "platform/render/Texture.h"

namespace forecourt {

class TextureCache {
public:
    TextureCache();
    // The GL texture for this engine texture; the white one for null.
    const GlTexture& Get(const TexturePtr& texture);
    const GlTexture& white() const { return white_; }
    // Forgets textures the game no longer holds.
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint32_t revision = 0;
        bool failed = false;
        GlTexture gl;
    };
    void Fill(Entry& entry, const Texture& texture);

    GlTexture white_;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace forecourt
