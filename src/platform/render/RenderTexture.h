#pragma once
// An off-screen picture a camera can draw into; its pixels can be read back as an Image.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Image.h"

namespace forecourt {

class RenderTexture {
public:
    // Sizes below 1 become 1; depthBits is what the renderer is asked to give it (0, 16, 24).
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }

    // RGBA, 8 bits each, rows from the top: what the renderer drew.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void Clear(const Color& color);

    // The rectangle (clipped to the picture) as an RGB image of the rectangle's size; the parts
    // outside the picture read black.
    Image ReadPixels(int x, int y, int width, int height) const;

private:
    int width_;
    int height_;
    int depthBits_;
    std::vector<std::uint8_t> pixels_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace forecourt
