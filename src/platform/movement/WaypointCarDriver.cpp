/*
 * Steers a car towards the target point of its waypoint tracker, slowing down as that point lies
 * further to the side. Each fixed step computes the controls, passes them through AdjustDrive,
 * records them and hands them to the car controller.
 */
#include "platform/movement/WaypointCarDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointProgressTracker.h"

namespace forecourt {

void WaypointCarDriver::Awake() {
    controller_ = GetComponent<CarController>();
    tracker_ = GetComponent<WaypointProgressTracker>();
}

// Looked up again while missing: the parts may be added after the driver.
CarController* WaypointCarDriver::carController() {
    if (!controller_) controller_ = GetComponent<CarController>();
    return controller_.get();
}

WaypointProgressTracker* WaypointCarDriver::tracker() {
    if (!tracker_) tracker_ = GetComponent<WaypointProgressTracker>();
    return tracker_.get();
}

DriveControls WaypointCarDriver::ComputeDrive() {
    DriveControls controls;
    const CarController* controller = carController();
    const WaypointProgressTracker* tracker = this->tracker();
    if (!controller || !tracker || !tracker->circuit()) {
        // With nothing to follow, the car is held on full brake instead of rolling on.
        controls.footBrake = 1.0f;
        return controls;
    }
    Vector3 toTarget = transform().InverseTransformPoint(tracker->targetPosition());
    toTarget.y = 0.0f;
    // Zero is straight ahead, positive towards local +x. A target practically on the car has no
    // direction, so it counts as ahead.
    const float angle = glm::length(toTarget) > 1e-4f ? glm::degrees(std::atan2(toTarget.x, toTarget.z)) : 0.0f;
    const float maxSteer = std::max(controller->maxSteerAngle, 1.0f);
    // With a limit of 25 degrees, a target 10 degrees off gives 0.4.
    controls.steering = std::clamp(angle / maxSteer, -1.0f, 1.0f);

    const float caution = std::clamp(std::fabs(angle) / std::max(cautiousAngle, 1.0f), 0.0f, 1.0f);
    const float top = controller->topSpeedMetresPerSecond();
    // Full caution leaves cautiousSpeedFactor of top speed. With cautiousAngle 50 and a factor of
    // 0.2, a target 25 degrees off gives caution 0.5 and 0.6 of top speed.
    const float wanted = top * (1.0f - caution * (1.0f - std::clamp(cautiousSpeedFactor, 0.0f, 1.0f)));
    const float speed = controller->speedMetresPerSecond();
    // Throttle and foot brake are never both set here.
    if (speed < wanted) {
        controls.throttle = std::clamp((wanted - speed) * accelSensitivity, 0.0f, 1.0f);
    } else {
        controls.footBrake = std::clamp((speed - wanted) * brakeSensitivity, 0.0f, 1.0f);
    }
    return controls;
}

void WaypointCarDriver::FixedUpdate() {
    CarController* controller = carController();
    if (!controller) return;
    DriveControls controls = ComputeDrive();
    // Comes before recording and moving, so a change made here reaches both.
    AdjustDrive(controls);
    lastControls_ = controls;
    controller->Move(controls.steering, controls.throttle, controls.footBrake, controls.handBrake, Time::deltaTime());
}

void WaypointCarDriver::LateUpdate() { AfterMovement(); }

}  // namespace forecourt
