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

// The sky lies behind everything: it is left out only where boxes cover every cell a piece of it
// touches, whichever box covers which cell, and never beyond the far side of the view.
TEST(OcclusionGridTest, TheSkyIsLeftOutOnlyWhereBoxesCoverEveryCellOfIt) {
    OcclusionGrid grid;
    grid.Reset(160, 90);
    EXPECT_FALSE(grid.Covers({70, 35}, {90, 55})) << "nothing drawn yet";
    // The two walls of the test above: the left one over pixels 38..122 across, the right one
    // from 118 to the edge, both 26..64 up.
    grid.AddOccluder(BoxAt({0, 0, 10}, {10, 8, 1}));
    grid.AddOccluder(BoxAt({10, 0, 10}, {10, 8, 1}));
    const struct {
        const char* what;
        Vector2 min, max;
        bool covered;
    } cases[] = {
        {"inside the left wall", {50, 30}, {60, 40}, true},
        {"across the seam of the walls", {100, 30}, {140, 60}, true},
        {"reaching past the walls' top", {50, 50}, {60, 70}, false},
        {"reaching past the left wall's side", {30, 30}, {60, 40}, false},
        {"off the walls", {0, 0}, {20, 20}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(grid.Covers(c.min, c.max), c.covered) << c.what;
    // A box reaching past the far side is cut off there, so the sky shows beyond it.
    grid.Reset(160, 90);
    std::array<Vector4, 8> beyond = BoxAt({0, 0, 10}, {10, 8, 1});
    for (std::size_t i = 4; i < 8; ++i) beyond[i].z = beyond[i].w + 1.0f;
    grid.AddOccluder(beyond);
    EXPECT_FALSE(grid.Covers({50, 30}, {60, 40}));
}

}  // namespace
}  // namespace forecourt
