#include "frontend/RoundedFit.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {

constexpr float kPi = 3.14159265358979f;
// How far past the exact outline the smoothed edge still leaves colour.
constexpr float kEdge = 0.5f;

void AddRectangle(std::vector<Vector2>& out, const Vector2& from, const Vector2& to) {
    if (to.x <= from.x || to.y <= from.y) return;
    out.insert(out.end(), {from, {from.x, to.y}, to, from, to, {to.x, from.y}});
}

// The part of a convex polygon on the inner side of x = at (keep >= when `above`), or of y.
std::vector<Vector2> Clip(const std::vector<Vector2>& polygon, int axis, float at, bool above) {
    std::vector<Vector2> out;
    const auto inside = [&](const Vector2& p) { return above ? p[axis] >= at : p[axis] <= at; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(a + (b - a) * ((at - a[axis]) / (b[axis] - a[axis])));
    }
    return out;
}

// The corner square from `corner` (a corner of the box) to `centre` (its rounding's centre),
// less what lies beyond the rounding: a polygon round the arc, cut to the square.
void AddCorner(std::vector<Vector2>& out, const Vector2& centre, const Vector2& corner, float radius) {
    const Vector2 outward(corner.x < centre.x ? -1.0f : 1.0f, corner.y < centre.y ? -1.0f : 1.0f);
    const int segments = std::clamp(static_cast<int>(std::ceil(radius / 3.0f)), 2, 16);
    const float step = 0.5f * kPi / static_cast<float>(segments);
    // Corners this far out put every side of the polygon outside the circle the colour reaches.
    const float reach = (radius + kEdge) / std::cos(step * 0.5f);
    std::vector<Vector2> polygon{centre};
    for (int i = 0; i <= segments; ++i) {
        const float angle = static_cast<float>(i) * step;
        polygon.push_back(centre + outward * Vector2(std::cos(angle), std::sin(angle)) * reach);
    }
    const Vector2 low = glm::min(centre, corner), high = glm::max(centre, corner);
    polygon = Clip(Clip(Clip(Clip(polygon, 0, low.x, true), 0, high.x, false), 1, low.y, true), 1, high.y, false);
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace

std::vector<Vector2> FittedRoundedBox(const Vector2& size, float radius) {
    std::vector<Vector2> out;
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
    // The middle band and the two side bands between the corners.
    AddRectangle(out, {radius, 0.0f}, {size.x - radius, size.y});
    AddRectangle(out, {0.0f, radius}, {radius, size.y - radius});
    AddRectangle(out, {size.x - radius, radius}, {size.x, size.y - radius});
    if (radius <= 0.0f) return out;
    AddCorner(out, {radius, radius}, {0.0f, 0.0f}, radius);
    AddCorner(out, {size.x - radius, radius}, {size.x, 0.0f}, radius);
    AddCorner(out, {radius, size.y - radius}, {0.0f, size.y}, radius);
    AddCorner(out, {size.x - radius, size.y - radius}, size, radius);
    return out;
}

}  // namespace forecourt
