/*
 * Makes a waypoint car wait and go again. AfterMovement combines the forward probe with the
 * give-way check, keeps the answer in isRaycastingInOtherCar and freezes or frees the body;
 * AdjustDrive reads that flag, along with canDrive, to shut the throttle. SetDriving changes
 * canDrive and the constraints together, so a stop takes hold without waiting for the next
 * movement.
 */
#include "traffic/CarDriver.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "shift/CarMustDontMoveIfCollisionWithPlayer.h"
#include "traffic/GiveWayZone.h"
#include "traffic/TrafficRoadLink.h"

namespace forecourt {

void CarDriver::Awake() {
    WaypointCarDriver::Awake();
    TrafficRoadLink::PlugIn(*this);
}

Rigidbody* CarDriver::Body() const { return GetComponent<Rigidbody>(); }

void CarDriver::SetDriving(bool state) {
    canDrive = state;
    if (Rigidbody* body = Body()) body->SetConstraints(state ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
}

void CarDriver::SetHandbrake(bool state) { handBrake = state; }

void CarDriver::AdjustDrive(DriveControls& controls) {
    if (!canDrive || isRaycastingInOtherCar) controls.throttle = 0.0f;
    // The handBrake flag works through the foot brake; the hand brake control itself is held at
    // zero.
    controls.footBrake = handBrake ? 1.0f : 0.0f;
    controls.handBrake = 0.0f;
}

bool CarDriver::SomeoneBeside() const {
    const auto* zone = GetComponent<CarMustDontMoveIfCollisionWithPlayer>();
    return zone && zone->peopleInside() > 0;
}

bool CarDriver::SeesCarAhead() const {
    const GameObject* probe = forwardPoint.get();
    if (!probe) return false;
    const Transform& from = probe->transform();
    const Vector3 origin = from.position();
    const Vector3 ahead = from.forward();
    if (probeHalfWidth <= 0.0f) return Physics::Raycast(origin, ahead, distanceStopping, maskRaycast);
    const Vector3 side = from.right() * probeHalfWidth;
    const Vector3 origins[] = {origin, origin + side, origin - side};
    return Physics::RaycastAny(origins, ahead, distanceStopping, maskRaycast);
}

bool CarDriver::WaitsAtGiveWay() {
    if (!giveWay) {
        // Off the line the flag is cleared, so the next line is checked afresh.
        pullingOut_ = false;
        return false;
    }
    if (pullingOut_) return false;
    if (giveWay->LaneBusyFor(gameObject())) return true;
    pullingOut_ = giveWay->goOnceClear;
    return false;
}

void CarDriver::AfterMovement() {
    // While the probe sees a car the line is not asked, so pullingOut_ keeps its value.
    const bool seesCar = SeesCarAhead() || WaitsAtGiveWay();
    isRaycastingInOtherCar = seesCar;
    Rigidbody* body = Body();
    if (!body) return;
    if (seesCar) {
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
    } else if (canDrive && !SomeoneBeside()) {
        // With a person beside it, or canDrive false, an unobstructed car keeps whatever
        // constraints it had.
        body->SetConstraints(RigidbodyConstraints::None);
    }
}

}  // namespace forecourt
