// The pictures every window provides: all findable by name, the icons painted as shapes with a
// clear ground and soft edges.
#include <gtest/gtest.h>

#include "frontend/BuiltInPictures.h"
#include "platform/ui/UISprite.h"

namespace forecourt {
namespace {

TEST(BuiltInPicturesTest, ThePlainPictureTheUiCountsOnIsThere) {
    const BuiltInPicture* plain = BuiltInPictures::Find(UISprite::kPlainPicture);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->shape, PictureShape::Plain);
    EXPECT_EQ(BuiltInPictures::Find("no such picture"), nullptr);
}

TEST(BuiltInPicturesTest, IconsAreShapesOnAClearGround) {
    const int size = BuiltInPictures::kIconSize;
    for (const BuiltInPicture& picture : BuiltInPictures::All()) {
        const std::vector<std::uint8_t> pixels = BuiltInPictures::PaintIcon(picture.name);
        if (picture.shape != PictureShape::Icon) {
            EXPECT_TRUE(pixels.empty()) << picture.name;
            continue;
        }
        ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size * 4)) << picture.name;
        int clear = 0, solid = 0, edge = 0;
        for (size_t i = 3; i < pixels.size(); i += 4) {
            clear += pixels[i] == 0;
            solid += pixels[i] == 255;
            edge += pixels[i] > 0 && pixels[i] < 255;
            EXPECT_EQ(pixels[i - 1], 255) << picture.name << ": icons are white, tinted when drawn";
        }
        EXPECT_GT(solid, size * size / 20) << picture.name;
        EXPECT_GT(clear, size * size / 4) << picture.name;
        EXPECT_GT(edge, size / 2) << picture.name << ": edges should be smoothed";
        // The corners stay clear so icons sit on any background.
        EXPECT_EQ(pixels[3], 0) << picture.name;
        EXPECT_EQ(pixels.back(), 0) << picture.name;
    }
}

}  // namespace
}  // namespace forecourt
