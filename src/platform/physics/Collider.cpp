#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

const WorldShape& Collider::worldShape() const {
    const std::uint64_t stamp = transform().worldStamp();
    const ShapeValues values = shapeValues();
    if (keptWorldStamp_ != stamp || !keptValues_.SameAs(values)) {
        keptShape_ = ComputeWorldShape();
        keptValues_ = values;
        keptWorldStamp_ = stamp;
    }
    return keptShape_;
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    return ShapeContainsPoint(worldShape(), worldPoint);
}

bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

void Collider::OnEnable() { gameObject().engine().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (worldSerial_ == kNotRegistered) return;
    if (auto* world = gameObject().engine().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::OnDestroy() { OnDisable(); }

}  // namespace forecourt
