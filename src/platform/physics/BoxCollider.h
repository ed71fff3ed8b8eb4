#pragma once
#include "platform/physics/Collider.h"

namespace forecourt {

class BoxCollider : public Collider {
public:
    // Full edge lengths in local space.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { SetShapeValue(size_, size); }

    WorldShape ComputeWorldShape() const override;

private:
    Vector3 size_{1.0f};
};

}  // namespace forecourt
