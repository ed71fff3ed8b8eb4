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
    const PhysicsWorld& world = gameObject().engine().System<PhysicsWorld>();
    for (const Collider* other : world.OverlapSolids(WorldShape::Box(watchCentre, kIdentityRotation, watchSize / 2.0f), maskCars)) {
        const Rigidbody* body = other->attachedRigidbody();
        if (!body || &body->gameObject() == &car) continue;
        const auto* station = body->gameObject().GetComponentInChildren<CarFuelController>();
        if (!station || !station->isBoundForPump()) return true;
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
