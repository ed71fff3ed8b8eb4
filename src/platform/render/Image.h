#pragma once
// A picture in memory: 8-bit RGB rows from the top, as read back from a camera, and its PNG
// form for writing screenshots (the game's one PNG writer: the window's screenshots use it too).
#include <cstdint>
#include <filesystem>
#include <string>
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

    // A complete, compressed PNG file (8-bit RGB); empty for an empty picture.
    std::vector<std::uint8_t> EncodePng() const;
    // Encodes and replaces `file` safely (folders made as needed); false with the reason.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The same for rows of 8-bit RGB from the top; empty when the size does not match the rows.
std::vector<std::uint8_t> EncodeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace forecourt
