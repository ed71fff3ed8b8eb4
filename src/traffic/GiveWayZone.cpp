#include "traffic/GiveWayZone.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "shift/CarFuelController.h"
#include "traffic/CarDriver.h"

namespace forecourt {
namespace {

// The driver of a car's solid body; the car's zones and cap do not count, or a car would wait
// for its own trigger.
CarDriver* DriverOfBody(const Collider& other) {
    if (other.isTrigger()) return nullptr;
    const Rigidbody* body = other.attachedRigidbody();
    return body ? body->GetComponent<CarDriver>() : nullptr;
}

}  // namespace

bool GiveWayZone::LaneBusyFor(const GameObject& car) const {
    Engine& engine = gameObject().engine();
    const PhysicsWorld& world = engine.System<PhysicsWorld>();
    if (!watchKept_ || keptCentre_ != watchCentre || keptSize_ != watchSize) {
        keptWatch_ = WorldShape::Box(watchCentre, kIdentityRotation, watchSize / 2.0f);
        keptCentre_ = watchCentre;
        keptSize_ = watchSize;
        watchKept_ = true;
    }
    world.OverlapSolids(keptWatch_, maskCars, found_);
    for (const Collider* other : found_) {
        const Rigidbody* body = other->attachedRigidbody();
        if (!body || &body->gameObject() == &car) continue;
        // Which part of a car is its station changes only with the engine's tree.
        const GameObject* otherCar = &body->gameObject();
        if (otherCar != keptCar_ || keptStructure_ != engine.structureVersion()) {
            keptStation_ = otherCar->GetComponentInChildren<CarFuelController>();
            keptCar_ = otherCar;
            keptStructure_ = engine.structureVersion();
        }
        if (!keptStation_ || !keptStation_->isBoundForPump()) return true;
    }
    return false;
}

void GiveWayZone::OnTriggerEnter(Collider& other) {
    if (CarDriver* driver = DriverOfBody(other)) driver->giveWay = this;
}

void GiveWayZone::OnTriggerExit(Collider& other) {
    CarDriver* driver = DriverOfBody(other);
    if (driver && driver->giveWay == this) driver->giveWay.reset();
}

}  // namespace forecourt
