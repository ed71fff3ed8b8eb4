#pragma once
// An axis-aligned rectangle by its edges. Used in UI space (y up) and in screen space (y down);
// the edges are named min/max so the same type serves both.
#include <algorithm>

#include "platform/core/MathTypes.h"

namespace forecourt {

struct UIRect {
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool empty() const { return !(xMax > xMin && yMax > yMin); }
    // Edges count as inside, so a tap on the border of two touching buttons still hits one.
    bool Contains(const Vector2& point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }
    UIRect Intersect(const UIRect& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }
    template <class Points>
    static UIRect Bounding(const Points& points) {
        UIRect box{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const auto& p : points) {
            box.xMin = std::min(box.xMin, p.x);
            box.yMin = std::min(box.yMin, p.y);
            box.xMax = std::max(box.xMax, p.x);
            box.yMax = std::max(box.yMax, p.y);
        }
        return box;
    }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace forecourt
