#pragma once
// A picture in memory: 8-bit RGB rows from the top, as read back from a camera, and its PNG
// form for writing screenshots.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

class Image {
public:
    Image() = default;
    // Black; sizes below 0 count as 0.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    // A complete PNG file (8-bit RGB, uncompressed deflate blocks: big but simple and exact).
    std::vector<std::uint8_t> EncodePng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace forecourt
