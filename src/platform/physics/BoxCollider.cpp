/*
 * Builds the oriented world box from the object's matrix, where each column gives an edge's
 * direction and, by its length, that edge's scale.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace forecourt {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Matrix4 toWorld = transform().localToWorldMatrix();
    Vector3 axes[3];
    Vector3 half;
    for (int i = 0; i < 3; ++i) {
        const Vector3 column(toWorld[i]);
        const float scale = glm::length(column);
        // An axis scaled to nothing has no direction left, so a unit axis replaces it instead of a
        // division by zero.
        axes[i] = scale > 1e-9f ? column / scale : Vector3(i == 0, i == 1, i == 2);
        half[i] = 0.5f * size_[i] * scale;
    }
    return WorldShape::Box(Vector3(toWorld * Vector4(center(), 1.0f)), axes, half);
}

}  // namespace forecourt
