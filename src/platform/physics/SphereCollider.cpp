/*
 * Builds the world-space sphere from the local centre and radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace forecourt {

WorldShape SphereCollider::ComputeWorldShape() const {
    const Matrix4 toWorld = transform().localToWorldMatrix();
    // Matrix columns are the transformed local axes, so their lengths are the scales: scales 1, 2
    // and 3 turn radius 0.5 into 1.5.
    const float scale = std::max({glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])),
                                  glm::length(Vector3(toWorld[2]))});
    return WorldShape::Sphere(Vector3(toWorld * Vector4(center(), 1.0f)), radius_ * scale);
}

}  // namespace forecourt
