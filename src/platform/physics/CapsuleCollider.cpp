/*
 * Turns a radius, an end-to-end height and a local axis into a world segment with a radius,
 * through a static function that other capsule-shaped colliders can call too.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace forecourt {

WorldShape CapsuleCollider::CapsuleShape(const Transform& transform, const Vector3& center, float radius,
                                         float height, CapsuleAxis direction) {
    const Matrix4 toWorld = transform.localToWorldMatrix();
    const int along = static_cast<int>(direction);
    const Vector3 axis(toWorld[along]);
    const float axisScale = glm::length(axis);
    // The larger side scale is used for both sides, since a capsule's cross-section has to stay
    // round.
    const float sideScale = std::max(glm::length(Vector3(toWorld[(along + 1) % 3])),
                                     glm::length(Vector3(toWorld[(along + 2) % 3])));
    // The caps are part of the height, so the segment loses one radius at each end: at scale 1,
    // height 2 and radius 0.5 leave a half segment of 0.5.
    const float worldRadius = radius * sideScale;
    // A capsule shorter than its own diameter is a sphere.
    const float halfSegment = std::max(0.5f * height * axisScale - worldRadius, 0.0f);
    const Vector3 unitAxis = axisScale > 1e-9f ? axis / axisScale : Vector3(0, 1, 0);
    const Vector3 mid(toWorld * Vector4(center, 1.0f));
    return WorldShape::Capsule(mid - unitAxis * halfSegment, mid + unitAxis * halfSegment, worldRadius);
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    return CapsuleShape(transform(), center(), radius_, height_, direction_);
}

}  // namespace forecourt
