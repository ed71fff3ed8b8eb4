// The triangles of a rounded box: all of it that shows, little of what does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/RoundedFit.h"

namespace forecourt {
namespace {

// The rounded box's signed distance, as the UI shader smooths its edge with.
float Distance(const Vector2& p, const Vector2& size, float radius) {
    // Folds the box onto one quarter around its centre and measures from the centre of that
    // corner's arc. For the 300 x 80 panel with radius 12, the point (0, 0) gives q = (12, 12), so
    // the result is about 16.97 - 12 = 4.97: outside.
    const Vector2 q = glm::abs(p - size * 0.5f) - (size * 0.5f - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A point is inside a triangle when it lies on the same side of all three edges. Either winding
// passes, since only a mix of signs rules a triangle out.
bool Covered(const std::vector<Vector2>& triangles, const Vector2& p) {
    const auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float d1 = cross(triangles[i], triangles[i + 1], p), d2 = cross(triangles[i + 1], triangles[i + 2], p),
                    d3 = cross(triangles[i + 2], triangles[i], p);
        // The tolerance lets a sample lying on an edge shared by two triangles count as covered by
        // both, so rounding opens no false gap.
        const bool negative = d1 < -1e-4f || d2 < -1e-4f || d3 < -1e-4f, positive = d1 > 1e-4f || d2 > 1e-4f || d3 > 1e-4f;
        if (!(negative && positive)) return true;
    }
    return false;
}

// Overlapping triangles are counted twice, so overlap uses up the share a case allows.
float Area(const std::vector<Vector2>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i + 1] - triangles[i], b = triangles[i + 2] - triangles[i];
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

TEST(RoundedFitTest, CoversEveryPixelThatShowsAndLittleElse) {
    const struct {
        const char* what;
        Vector2 size;
        float radius;
        float mostShare;  // of the rectangle's area the triangles may take
    } cases[] = {
        {"joystick disc", {200, 200}, 100, 0.80f},
        {"small disc", {12, 12}, 6, 0.95f},
        {"panel", {300, 80}, 12, 0.999f},
        {"pill", {160, 40}, 20, 0.97f},
        {"square corners", {50, 30}, 0, 1.0f},
    };
    for (const auto& c : cases) {
        const std::vector<Vector2> triangles = FittedRoundedBox(c.size, c.radius);
        int missed = 0;
        // Samples sit at 0.25, 0.75 and so on, two to a unit each way. Points up to half a unit
        // outside the curve must be covered too, as the smoothed edge reaches there.
        for (float y = 0.25f; y < c.size.y; y += 0.5f)
            for (float x = 0.25f; x < c.size.x; x += 0.5f)
                if (Distance({x, y}, c.size, c.radius) < 0.5f && !Covered(triangles, {x, y})) ++missed;
        EXPECT_EQ(missed, 0) << c.what;
        // The limits are tight: the 200 disc itself fills about 31416 of 40000, and its triangles
        // may take 32000.
        EXPECT_LE(Area(triangles), c.mostShare * c.size.x * c.size.y) << c.what;
        for (const Vector2& p : triangles) {
            EXPECT_TRUE(p.x >= 0.0f && p.y >= 0.0f && p.x <= c.size.x && p.y <= c.size.y) << c.what;
        }
    }
}

}  // namespace
}  // namespace forecourt
