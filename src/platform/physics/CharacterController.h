#pragma once
// An upright capsule that walks: Move slides it along the ground plane and stops it at
// non-trigger colliders (other than its own parts) instead of passing through them. It counts as a moving body for trigger
// zones, so a walking character is told when it enters one without needing a Rigidbody.
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace forecourt {

class CharacterController : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    int collisionMask = LayerMask::kEverything;

    WorldShape ComputeWorldShape() const override;
    bool actsAsBody() const override { return true; }

    // Moves by `delta` in the horizontal plane (its height stays), then pushes the capsule out of
    // whatever solid collider it ended up in. Returns the move actually made.
    Vector3 Move(const Vector3& delta);
    // True when the last Move was shortened by an obstacle.
    bool blocked() const { return blocked_; }

private:
    void ResolveOverlaps();
    std::vector<Collider*> obstacles_;  // kept to spare an allocation on every move
    float radius_ = 0.4f;
    float height_ = 1.8f;
    bool blocked_ = false;
};

}  // namespace forecourt
