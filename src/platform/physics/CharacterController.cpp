#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

namespace {
// Long moves go in pieces no longer than the capsule's radius, so a fast frame cannot tunnel
// through a thin wall.
constexpr int kMaxPieces = 32;
constexpr int kResolveRounds = 4;
}  // namespace

WorldShape CharacterController::ComputeWorldShape() const {
    return CapsuleCollider::CapsuleShape(transform(), center(), radius_, height_, CapsuleAxis::Y);
}

Vector3 CharacterController::Move(const Vector3& delta) {
    blocked_ = false;
    const Vector3 flat(delta.x, 0.0f, delta.z);
    const Vector3 start = transform().position();
    const float length = glm::length(flat);
    if (length > 0.0f) {
        const float step = std::max(radius_ * 0.5f, 0.01f);
        const int pieces = std::clamp(static_cast<int>(std::ceil(length / step)), 1, kMaxPieces);
        const Vector3 piece = flat / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            transform().SetPosition(transform().position() + piece);
            ResolveOverlaps();
        }
    } else {
        ResolveOverlaps();
    }
    Vector3 moved = transform().position() - start;
    moved.y = 0.0f;
    if (glm::length(moved - flat) > 1e-4f) blocked_ = true;
    return moved;
}

void CharacterController::ResolveOverlaps() {
    PhysicsWorld& world = gameObject().engine().System<PhysicsWorld>();
    const Rigidbody* ownBody = attachedRigidbody();
    for (int round = 0; round < kResolveRounds; ++round) {
        bool pushed = false;
        world.OverlapSolids(worldShape(), collisionMask, obstacles_);
        for (Collider* obstacle : obstacles_) {
            // Its own parts (colliders on this object or below it) move with it: pushing off them
            // would shove it sideways on every move without ever getting clear.
            if (obstacle->transform().IsChildOf(transform()) || (ownBody && obstacle->attachedRigidbody() == ownBody))
                continue;
            Vector3 push;
            if (!HorizontalPushOut(worldShape(), obstacle->worldShape(), push)) continue;
            transform().SetPosition(transform().position() + push * 1.001f);
            pushed = true;
        }
        if (!pushed) return;
    }
}

}  // namespace forecourt
