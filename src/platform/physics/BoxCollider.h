#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};  // full edge lengths in local space

    WorldShape ComputeWorldShape() const override;

protected:
    ShapeValues shapeValues() const override;
};

}  // namespace forecourt
