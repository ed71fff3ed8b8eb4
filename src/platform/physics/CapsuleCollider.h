#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    // End to end, caps included, along `direction`.
    float height() const { return height_; }
    void SetHeight(float height) { SetShapeValue(height_, height); }
    CapsuleAxis direction() const { return direction_; }
    void SetDirection(CapsuleAxis direction) { SetShapeValue(direction_, direction); }

    WorldShape ComputeWorldShape() const override;
    // The same capsule for any collider that is one (the character controller).
    static WorldShape CapsuleShape(const Transform& transform, const Vector3& center, float radius, float height,
                                   CapsuleAxis direction);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace forecourt
