/*
 * Keeps each collider's derived data, its world shape and the body it moves with, and enters it in
 * or removes it from the physics world as it is enabled and disabled. The kept values are checked
 * against a stamp or version when asked for, so nothing has to notify the collider of a change in
 * the tree.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint64_t structure = gameObject().engine().structureVersion();
    // The separate flag lets a null result be kept too; otherwise colliders without a body would
    // walk up their ancestors on every ask.
    if (!bodyKept_ || keptBodyStructure_ != structure) {
        keptBody_ = FindAttachedRigidbody();
        keptBodyStructure_ = structure;
        bodyKept_ = true;
    }
    return keptBody_;
}

Rigidbody* Collider::FindAttachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    // The kept shape stays valid because it does not depend on the trigger flag, but holders of a
    // list of solids must see the change.
    ++settingsChanges_;
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::KeepWorldShape() const {
    keptShape_ = ComputeWorldShape();
    keptWorldStamp_ = transform().worldStamp();
    // The counter is shared by all colliders, so two builds do not get the same number even on
    // different objects.
    keptShapeSerial_ = ++shapesBuilt_;
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    return ShapeContainsPoint(worldShape(), worldPoint);
}

bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

void Collider::OnEnable() { gameObject().engine().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    // Makes a call on an unregistered collider harmless, as when destruction follows a disable.
    if (worldSerial_ == kNotRegistered) return;
    if (auto* world = gameObject().engine().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::OnDestroy() { OnDisable(); }

}  // namespace forecourt
