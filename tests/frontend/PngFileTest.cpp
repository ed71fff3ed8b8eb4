// Screenshots are compressed PNGs that decode to exactly the pixels read back, written safely.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "frontend/PngFile.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// Makes small images, runs them through PngFile and checks the outcome by decoding with SDL_image
// or by looking at the disk. Gradient feeds both tests with tightly packed RGB rows, top row
// first. Red follows x and green follows y, so swapped axes or shifted rows change the bytes; at
// 37 by 19 the largest values are 36 * 7 = 252 and 18 * 11 = 198, which still fit a byte.
std::vector<std::uint8_t> Gradient(int width, int height) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), 200});
    return rgb;
}

TEST(PngFileTest, EncodesPixelsThatDecodeUnchanged) {
    const int width = 37, height = 19;  // odd sizes catch row padding mistakes
    const std::vector<std::uint8_t> rgb = Gradient(width, height);
    std::string error;
    const std::vector<std::uint8_t> png = PngFile::Encode(width, height, rgb, error);
    ASSERT_FALSE(png.empty()) << error;
    // The stream only borrows the bytes of png, which must outlive the load; the final 1 makes
    // SDL_image close the stream.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // The decoder picks its own pixel format, so convert to three bytes a pixel before comparing.
    SDL_Surface* asRgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(asRgb, nullptr);
    ASSERT_EQ(asRgb->w, width);
    ASSERT_EQ(asRgb->h, height);
    // Rows are stepped by pitch in the surface but by width * 3 = 111 bytes in rgb, since SDL may
    // pad its rows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            ASSERT_EQ(static_cast<const std::uint8_t*>(asRgb->pixels)[y * asRgb->pitch + x], rgb[static_cast<size_t>(y) * width * 3 + x])
                << "at byte " << x << " of row " << y;
    SDL_FreeSurface(asRgb);
}

TEST(PngFileTest, WritesIntoNewFoldersAndRefusesWrongSizes) {
    testing::TempDir folder("forecourt-png");
    std::string error;
    const auto file = folder / "screenshots" / "shot.png";
    EXPECT_TRUE(PngFile::Write(file, 4, 3, Gradient(4, 3), error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 8u);
    // A 3 by 3 picture has 27 bytes where 4 by 3 needs 36.
    EXPECT_FALSE(PngFile::Write(folder / "bad.png", 4, 3, Gradient(3, 3), error));
    EXPECT_NE(error.find("bad.png"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

}  // namespace
}  // namespace forecourt
