#pragma once
// A physics body: the object (and every collider on it or below it) moves as one. Dynamic bodies
// are moved by the physics world each fixed step from their velocity; kinematic ones are moved by
// game code and only take part in trigger detection. Frozen axes neither move nor keep velocity.
// There is no gravity and no collision response: the game's cars drive on a flat forecourt and
// stop for each other through their forward probes.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace forecourt {

class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};         // world units per second
    Vector3 angularVelocity{0.0f};  // world axes, radians per second
    bool isKinematic = false;

    RigidbodyConstraints constraints() const { return constraints_; }
    // Freezing an axis also drops the velocity along it, so unfreezing starts from rest.
    void SetConstraints(RigidbodyConstraints constraints);
    bool isFrozen() const { return HasConstraints(constraints_, RigidbodyConstraints::FreezeAll); }

    // Moves the object at once (kinematic bodies and teleports); frozen axes are honoured.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // One fixed step of motion; run by the physics world.
    void Integrate(float dt);

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    void DropFrozenVelocity();
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool registered_ = false;
};

}  // namespace forecourt
