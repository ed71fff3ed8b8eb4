/*
 * Holds a picture as one RGBA byte array and copies rectangles of it out as RGB.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {
std::uint8_t ToByte(float channel) {
    // clamp lets NaN through and lround has no defined result for it, so non-finite values become
    // 0 first. A channel of 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(channel) ? channel : 0.0f, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// pixels_ is declared after the sizes, so it is allocated from the raised values, never from a
// negative argument.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

void RenderTexture::Clear(const Color& color) {
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

Image RenderTexture::ReadPixels(int x, int y, int width, int height) const {
    Image image(width, height);
    for (int row = 0; row < image.height(); ++row) {
        const int sourceY = y + row;
        if (sourceY < 0 || sourceY >= height_) continue;
        for (int column = 0; column < image.width(); ++column) {
            const int sourceX = x + column;
            if (sourceX < 0 || sourceX >= width_) continue;
            // Four bytes a pixel here, three in the image: in a picture 4 wide, pixel (1, 2)
            // starts at byte 36.
            const size_t from = (static_cast<size_t>(sourceY) * width_ + sourceX) * 4;
            const size_t to = (static_cast<size_t>(row) * image.width() + column) * 3;
            std::copy_n(pixels_.begin() + from, 3, image.pixels().begin() + to);
        }
    }
    return image;
}

}  // namespace forecourt
