#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

class SphereCollider : public Collider {
public:
    // Local space; scaled by the largest axis scale.
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }

    WorldShape ComputeWorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace forecourt
