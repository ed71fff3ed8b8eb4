// The PNG writer (the one for every screenshot): compressed files that decode to exactly the
// pixels given, written safely.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// `ok` turns true only when both the header and the pixels were read, so a default-made value
// means failure. `rgb` holds three bytes per pixel.
struct DecodedPng {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads the file back with libpng itself, so a mistake in the writer cannot be hidden by a
// matching mistake in a reader of our own.
DecodedPng Decode(const std::vector<std::uint8_t>& png) {
    DecodedPng decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return decoded;
    // Must come after the header read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which works from this field: 4x3 in RGB gives 36 bytes.
    image.format = PNG_FORMAT_RGB;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, the layout the tests compare with.
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr) != 0;
    return decoded;
}

Image Gradient(int width, int height) {
    Image image(width, height);
    // Red takes seven levels and green five while blue is fixed, so a picture of any size holds at
    // most 35 colours and repeats every 7 columns and 5 rows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, Color((x % 7) / 6.0f, (y % 5) / 4.0f, 0.5f));
    return image;
}

TEST(ImageTest, PngHoldsTheExactPixels) {
    // Odd sizes catch row padding mistakes; the large one spans many deflate blocks.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{37, 19}, std::pair{300, 120}}) {
        const Image image = Gradient(width, height);
        const DecodedPng decoded = Decode(image.EncodePng());
        ASSERT_TRUE(decoded.ok) << width << "x" << height;
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, height);
        EXPECT_EQ(decoded.rgb, image.pixels());
    }
}

TEST(ImageTest, PngIsCompressed) {
    // A window-sized picture of few colours, as the game's screens are, was 2.7 MB stored raw.
    const Image image = Gradient(1280, 720);
    // Raw, this picture is 1280 * 720 * 3 = 2,764,800 bytes, so the limit demands better than 27
    // to 1.
    EXPECT_LT(image.EncodePng().size(), 100'000u);
    EXPECT_TRUE(Image(0, 0).EncodePng().empty()) << "no PNG of nothing";
    // One byte short: 4x3 pixels need 36 bytes and this buffer has 35.
    EXPECT_TRUE(EncodeRgbPng(4, 3, std::vector<std::uint8_t>(4 * 3 * 3 - 1)).empty()) << "rows of the wrong size";
}

TEST(ImageTest, WritePngMakesFoldersAndRefusesAnEmptyPicture) {
    testing::TempDir folder("forecourt-png");
    std::string error;
    const auto file = folder / "screenshots" / "shot.png";
    // The "screenshots" folder does not exist yet; WritePng has to create it.
    ASSERT_TRUE(Gradient(4, 3).WritePng(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Decode(bytes).rgb, Gradient(4, 3).pixels());
    // A refused picture must name its file in the error and leave nothing on disk.
    EXPECT_FALSE(Image(0, 0).WritePng(folder / "bad.png", error));
    EXPECT_NE(error.find("bad.png"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

}  // namespace
}  // namespace forecourt
