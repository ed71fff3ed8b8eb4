#pragma once
// Drives a car after its progress tracker's target: steers toward the target, holds the top
// speed on straights and slows for sharp turns, braking when it is too fast. A game's driver
// derives from it: AdjustDrive sees (and may change) each fixed step's controls before they reach
// the car controller, and AfterMovement runs once a frame after all movement (LateUpdate), the
// place for probes that look at where the cars ended up.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class CarController;
class WaypointProgressTracker;

struct DriveControls {
    float steering = 0.0f;  // -1 left .. 1 right
    float throttle = 0.0f;  // 0..1
    float footBrake = 0.0f;
    float handBrake = 0.0f;
};

class WaypointCarDriver : public Component {
public:
    float cautiousSpeedFactor = 0.5f;   // share of the top speed kept in the sharpest turns
    float cautiousAngle = 50.0f;        // degrees off the target at which the car is most cautious
    float accelSensitivity = 0.5f;      // throttle per m/s below the wanted speed
    float brakeSensitivity = 0.5f;      // brake per m/s above it

    CarController* carController();
    WaypointProgressTracker* tracker();
    // The controls computed for the last fixed step, after AdjustDrive.
    const DriveControls& lastControls() const { return lastControls_; }

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // The controls this driver would use, before AdjustDrive.
    DriveControls ComputeDrive();
    virtual void AdjustDrive(DriveControls& /*controls*/) {}
    virtual void AfterMovement() {}

private:
    Ref<CarController> controller_;
    Ref<WaypointProgressTracker> tracker_;
    DriveControls lastControls_;
};

}  // namespace forecourt
