// Which shapes are left out as wholly hidden behind nearer boxes: never one that could show a
// pixel.
#include <gtest/gtest.h>

#include <array>

#include "frontend/OcclusionGrid.h"

namespace forecourt {
namespace {

// A picture of 160 x 90 pixels seen down +z: clip x and y are the world's over z, w is z.
std::array<Vector4, 8> BoxAt(const Vector3& centre, const Vector3& size) {
    std::array<Vector4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = centre + Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f) * size;
        corners[static_cast<std::size_t>(i)] = Vector4(p.x, p.y, p.z - 0.2f, p.z);  // near side at z = 0.1
    }
    return corners;
}

TEST(OcclusionGridTest, OnlyWhatLiesWhollyBehindNearerBoxesIsHidden) {
    const struct {
        const char* what;
        Vector3 centre, size;
        bool hidden;
    } cases[] = {
        {"small box right behind the wall", {0, 0, 20}, {2, 2, 2}, true},
        {"box behind, peeking out over the top", {0, 9, 20}, {4, 4, 4}, false},
        {"box behind, peeking out at the side", {-10, 0, 20}, {4, 2, 2}, false},
        {"box in front of the wall", {0, 0, 5}, {2, 2, 2}, false},
        {"box through the wall", {0, 0, 10}, {2, 2, 2}, false},
        {"box behind the seam of the two walls", {8, 0, 40}, {4, 4, 4}, true},
        {"box reaching behind the eye", {0, 0, 0}, {1, 1, 30}, false},
        {"box beside both walls", {0, 30, 40}, {4, 4, 4}, false},
    };
    OcclusionGrid grid;
    grid.Reset(160, 90);
    // Two walls side by side, 10 away: together they cover x -5..15 of the middle.
    grid.AddOccluder(BoxAt({0, 0, 10}, {10, 8, 1}));
    grid.AddOccluder(BoxAt({10, 0, 10}, {10, 8, 1}));
    for (const auto& c : cases) EXPECT_EQ(grid.Hidden(BoxAt(c.centre, c.size)), c.hidden) << c.what;
    // A box never hides itself.
    EXPECT_FALSE(grid.Hidden(BoxAt({0, 0, 10}, {10, 8, 1})));
}

TEST(OcclusionGridTest, ABoxAcrossTheNearSideHidesNothing) {
    OcclusionGrid grid;
    grid.Reset(160, 90);
    grid.AddOccluder(BoxAt({0, 0, 2}, {40, 40, 4}));
    EXPECT_FALSE(grid.Hidden(BoxAt({0, 0, 20}, {1, 1, 1})));
    // A new picture forgets the boxes of the last one.
    grid.AddOccluder(BoxAt({0, 0, 10}, {10, 8, 1}));
    ASSERT_TRUE(grid.Hidden(BoxAt({0, 0, 20}, {1, 1, 1})));
    grid.Reset(160, 90);
    EXPECT_FALSE(grid.Hidden(BoxAt({0, 0, 20}, {1, 1, 1})));
}

}  // namespace
}  // namespace forecourt
