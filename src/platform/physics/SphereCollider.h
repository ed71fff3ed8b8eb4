#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // local space; scaled by the largest axis scale

    WorldShape ComputeWorldShape() const override;

protected:
    ShapeValues shapeValues() const override;
};

}  // namespace forecourt
