#pragma once
// World-space shapes of colliders and the geometric tests the physics world runs on them. Kept
// free of components so the tests and the trigger pass share one exact definition of "overlap".
//
// Boxes are oriented (centre, three unit axes, half extents); capsules are a segment with a radius
// (a sphere when both ends meet). Every shape carries its world bounding box for cheap rejection.
#include <cmath>
#include <limits>

#include "platform/core/MathTypes.h"

namespace forecourt {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
};

enum class ShapeKind { Box, Sphere, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center{0.0f};
    Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};  // box only
    Vector3 halfExtents{0.0f};                                               // box only
    Vector3 segmentA{0.0f}, segmentB{0.0f};                                  // capsule only
    float radius = 0.0f;                                                     // sphere, capsule
    Bounds bounds;

    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    static WorldShape Box(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents);
    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Capsule(const Vector3& a, const Vector3& b, float radius);
};

// Touching counts as overlapping.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
bool ShapeContainsPoint(const WorldShape& shape, const Vector3& point);

// The box around a ray's first `maxDistance`, a little larger: a collider whose bounds it does
// not overlap cannot be hit, and the margin keeps rounding from turning away one that can. The
// rays asked for (a car's probe a few metres ahead) are short next to the distances between
// colliders, so this turns away nearly all of them before the exact test.
// Inline: asked once per raycast.
inline Bounds RayStretchBounds(const Vector3& origin, const Vector3& direction, float maxDistance) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (!std::isfinite(maxDistance)) return {Vector3(-kInfinity), Vector3(kInfinity)};
    constexpr float kMargin = 1e-3f;  // far above the rounding of the bounds and of the exact tests
    const Vector3 end = origin + direction * maxDistance;
    return {glm::min(origin, end) - Vector3(kMargin), glm::max(origin, end) + Vector3(kMargin)};
}

// A ray from outside the shape; a ray that starts inside never hits it. `direction` is unit length.
bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal);

// The smallest move of `mover` (a capsule or sphere) in the horizontal plane that ends its overlap
// with `obstacle`; false when they do not overlap.
bool HorizontalPushOut(const WorldShape& mover, const WorldShape& obstacle, Vector3& push);

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);
Vector3 ClosestPointOnBox(const WorldShape& box, const Vector3& point);

}  // namespace forecourt
