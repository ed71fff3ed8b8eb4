#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included, along `direction`
    CapsuleAxis direction = CapsuleAxis::Y;

    WorldShape ComputeWorldShape() const override;
    // The same capsule for any collider that is one (the character controller).
    static WorldShape CapsuleShape(const Transform& transform, const Vector3& center, float radius, float height,
                                   CapsuleAxis direction);

protected:
    ShapeValues shapeValues() const override;
};

}  // namespace forecourt
