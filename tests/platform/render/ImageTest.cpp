// The PNG writer, checked by reading its output back with an independent reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace forecourt {
namespace {

std::uint32_t Big32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Bit by bit, without a table, so it shares nothing with the writer.
std::uint32_t SlowCrc(const std::uint8_t* data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct DecodedPng {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

DecodedPng Decode(const std::vector<std::uint8_t>& png) {
    DecodedPng decoded;
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<std::uint8_t> zlib;
    for (size_t at = 8; at < png.size();) {
        const std::uint32_t length = Big32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        EXPECT_EQ(SlowCrc(png.data() + at + 4, length + 4), Big32(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            decoded.width = Big32(png, at + 8);
            decoded.height = Big32(png, at + 12);
            EXPECT_EQ(png[at + 16], 8);  // bit depth
            EXPECT_EQ(png[at + 17], 2);  // RGB
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    // Stored deflate blocks only.
    std::vector<std::uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        last = zlib[at] & 1;
        EXPECT_EQ(zlib[at] & 6, 0);
        const unsigned length = zlib[at + 1] | zlib[at + 2] << 8;
        EXPECT_EQ(length ^ 0xFFFFu, static_cast<unsigned>(zlib[at + 3] | zlib[at + 4] << 8));
        raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
        at += 5 + length;
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(Big32(zlib, at), (b << 16) | a);
    const size_t row = decoded.width * 3 + 1;
    for (size_t y = 0; y < decoded.height; ++y) {
        EXPECT_EQ(raw[y * row], 0);  // no filter
        decoded.rgb.insert(decoded.rgb.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
    }
    return decoded;
}

TEST(ImageTest, PngHoldsTheExactPixelsAlsoAcrossManyBlocks) {
    for (const auto& [width, height] : {std::pair{3, 2}, std::pair{300, 120}}) {  // the second needs 2 blocks
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.SetPixel(x, y, Color((x % 7) / 6.0f, (y % 5) / 4.0f, 0.5f));
        const DecodedPng decoded = Decode(image.EncodePng());
        EXPECT_EQ(decoded.width, static_cast<std::uint32_t>(width));
        EXPECT_EQ(decoded.height, static_cast<std::uint32_t>(height));
        EXPECT_EQ(decoded.rgb, image.pixels());
    }
}

}  // namespace
}  // namespace forecourt
