/*
 * Turns a body's velocities into transform changes while holding frozen axes still. The physics
 * world runs Integrate for bodies registered with it; enabling registers a body, and disabling or
 * destroying it takes it out again. Velocities are public fields that game code can write at any
 * time, so frozen components are cleared again before each step, not just when the constraints
 * change.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace forecourt {

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    DropFrozenVelocity();
}

void Rigidbody::DropFrozenVelocity() {
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezeRotationX)) angularVelocity.x = 0.0f;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezeRotationY)) angularVelocity.y = 0.0f;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezeRotationZ)) angularVelocity.z = 0.0f;
}

void Rigidbody::MovePosition(const Vector3& position) {
    Vector3 target = position;
    const Vector3 current = transform().position();
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionX)) target.x = current.x;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionY)) target.y = current.y;
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezePositionZ)) target.z = current.z;
    transform().SetPosition(target);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (HasConstraints(constraints_, RigidbodyConstraints::FreezeRotation)) return;
    transform().SetRotation(rotation);
}

void Rigidbody::Integrate(float dt) {
    if (isKinematic) return;
    DropFrozenVelocity();
    Transform& placed = transform();
    const bool moves = velocity != Vector3(0.0f);
    // The length of angularVelocity is the turning speed and its direction is the axis: (0, 2, 0)
    // with dt 0.02 turns 0.04 radians around y. The threshold below keeps the division by spin
    // away from zero.
    const float spin = glm::length(angularVelocity);
    const bool turns = spin > 1e-7f;
    // A value that does not change is not set: setting it would round it through the parent.
    if (moves && turns) {
        // The step's turn multiplies from the left, which makes it a turn about world axes.
        placed.SetPositionAndRotation(placed.position() + velocity * dt,
                                      glm::angleAxis(spin * dt, angularVelocity / spin) * placed.rotation());
    } else if (moves) {
        placed.SetPosition(placed.position() + velocity * dt);
    } else if (turns) {
        placed.SetRotation(glm::angleAxis(spin * dt, angularVelocity / spin) * placed.rotation());
    }
}

void Rigidbody::OnEnable() {
    gameObject().engine().System<PhysicsWorld>().Register(*this);
    registered_ = true;
}

void Rigidbody::OnDisable() {
    // OnDestroy also comes through here, so the flag turns a second call into a no-op and the body
    // is unregistered once.
    if (!registered_) return;
    registered_ = false;
    // The world is looked up without requiring it, since it may no longer exist when a body is
    // disabled.
    if (auto* world = gameObject().engine().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

}  // namespace forecourt
