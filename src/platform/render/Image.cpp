/*
 * Holds RGB pictures and turns them into PNG files. Pixel access converts between float colours
 * and three bytes a pixel, dropping alpha. WritePng encodes fully in memory before it touches the
 * file, so a failed encoding leaves an existing file as it was. EncodeRgbPng does the libpng work,
 * and an empty result is how it reports failure.
 */
#include "platform/render/Image.h"

#include <png.h>

#include "platform/services/SafeFile.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {

// NaN and both infinities become 0 before rounding, because lround has no usable result for them.
// Finite values are clamped, then rounded to nearest: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(channel) ? channel : 0.0f, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The buffer size is computed from the clamped members, so width_ and height_ must stay declared
// before pixels_.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3, 0) {}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    const size_t at = (static_cast<size_t>(y) * width_ + x) * 3;
    return Color(pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, 1.0f);
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t at = (static_cast<size_t>(y) * width_ + x) * 3;
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
}

std::vector<std::uint8_t> Image::EncodePng() const { return EncodeRgbPng(width_, height_, pixels_); }

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) {
        error = "screenshot " + file.string() + " not encoded: " +
                (pixels_.empty() ? "the picture is empty" : "the PNG encoder failed");
        return false;
    }
    const FileWriteResult written =
        WriteFileSafely(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written) {
        error = "screenshot not written: " + written.error;
        return false;
    }
    return true;
}

// libpng's simplified writer: deflate at its default level, adaptive filters, no setjmp here.
std::vector<std::uint8_t> EncodeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    // libpng gets only a pointer and the dimensions, so a mismatched size must be refused here or
    // it would read past the rows.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return {};
    // Zero-initialising matters: libpng expects the control structure's unset fields to be null or
    // 0.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second call writes. A row stride
    // of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    // The second call sets size to the bytes really written, so any surplus is cut off.
    png.resize(size);
    return png;
}

}  // namespace forecourt
