#pragma once
// The game's car driver on the engine's waypoint driver. It adds what the station needs: a car may
// be stopped and started (canDrive, SetDriving: a stopped car's body is frozen), a hand brake
// nothing uses, and a forward probe: after each frame's movement a ray from `forwardPoint` looks
// `distanceStopping` ahead for other cars. Seeing one freezes the body (the car waits behind it);
// seeing none frees the body again when the car may drive and no person stands beside it. The
// throttle stays shut while the car may not drive or sees a car ahead.
//
// At a give-way line (GiveWayZone) a car also waits while the lane it joins is busy; it counts as
// seeing a car ahead then. At a line that says so (`goOnceClear`) a car that found the lane free
// pulls out and does not stop for the line again until it has left it.
//
// One ray down the middle misses the corner of a car turning in ahead, so the probe also looks
// along both front corners (`probeHalfWidth` to either side of `forwardPoint`; 0 keeps one ray).
#include "platform/core/Ref.h"
#include "platform/movement/WaypointCarDriver.h"
#include "platform/physics/LayerMask.h"

namespace forecourt {

class GameObject;
class GiveWayZone;
class Rigidbody;

class CarDriver : public WaypointCarDriver {
public:
    // A template must have it true, or its cars never accelerate.
    bool canDrive = true;
    bool handBrake = false;
    Ref<GameObject> forwardPoint;
    float distanceStopping = 3.0f;  // metres
    int maskRaycast = LayerMask::kNothing;
    float probeHalfWidth = 0.0f;  // metres
    bool isRaycastingInOtherCar = false;
    // The give-way line the car's body stands on, if any; set by the line.
    Ref<GiveWayZone> giveWay;

    void SetDriving(bool state);
    void SetHandbrake(bool state);

    void Awake() override;

protected:
    void AdjustDrive(DriveControls& controls) override;
    void AfterMovement() override;

private:
    bool SomeoneBeside() const;
    bool WaitsAtGiveWay();
    bool SeesCarAhead() const;
    Rigidbody* Body() const;

    bool pullingOut_ = false;
};

}  // namespace forecourt
