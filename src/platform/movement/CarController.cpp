/*
 * Turns driver input into a speed along the heading and a yaw rate. Move carries speed_ in metres
 * per second from step to step and never reads it back from the body; speedUnit matters only for
 * topSpeed and currentSpeed. With a Rigidbody the result is written as velocities, without one the
 * transform is moved directly.
 */
#include "platform/movement/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

namespace {
constexpr float kMetresPerSecondPerKph = 1.0f / 3.6f;
constexpr float kMetresPerSecondPerMph = 0.44704f;

// NaN and infinity count as a released pedal; std::clamp alone would let NaN through into the
// speed.
float Clamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float ToMetresPerSecond(float value, SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::KilometresPerHour:
            return value * kMetresPerSecondPerKph;
        case SpeedUnit::MilesPerHour:
            return value * kMetresPerSecondPerMph;
        case SpeedUnit::MetresPerSecond:
            break;
    }
    return value;
}

float FromMetresPerSecond(float metresPerSecond, SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::KilometresPerHour:
            return metresPerSecond / kMetresPerSecondPerKph;
        case SpeedUnit::MilesPerHour:
            return metresPerSecond / kMetresPerSecondPerMph;
        case SpeedUnit::MetresPerSecond:
            break;
    }
    return metresPerSecond;
}

void CarController::Awake() { body_ = GetComponent<Rigidbody>(); }

// Looked up again while missing: the body may be added after this component.
Rigidbody* CarController::Body() {
    if (!body_) body_ = GetComponent<Rigidbody>();
    return body_.get();
}

float CarController::currentSpeed() const { return FromMetresPerSecond(speed_, speedUnit); }

// A negative limit counts as 0, which also keeps the clamp range in Move valid.
float CarController::topSpeedMetresPerSecond() const { return std::max(ToMetresPerSecond(topSpeed, speedUnit), 0.0f); }

bool CarController::Frozen() {
    const Rigidbody* body = Body();
    return body && HasConstraints(body->constraints(), RigidbodyConstraints::FreezePosition);
}

void CarController::Move(float steering, float throttle, float footBrake, float handBrake, float dt) {
    steering = std::isfinite(steering) ? std::clamp(steering, -1.0f, 1.0f) : 0.0f;
    steerAngle_ = steering * maxSteerAngle;
    Rigidbody* body = Body();
    // The steering angle is already stored by now, so it follows the driver even while the car is
    // held.
    if (Frozen() || dt <= 0.0f) {
        speed_ = 0.0f;
        if (body) body->angularVelocity = Vector3(0.0f);
        return;
    }
    const float top = topSpeedMetresPerSecond();
    const float gas = Clamp01(throttle), brake = Clamp01(footBrake), hand = Clamp01(handBrake);
    // Pedals add up: with the default values, full throttle and full foot brake together give 4 -
    // 9 = -5 m/s².
    float change = gas * acceleration - brake * brakeDeceleration - hand * handBrakeDeceleration;
    if (gas == 0.0f) change -= coastDeceleration;
    if (speed_ > top) {
        // Over the limit: slow at least as hard as a full foot brake; a driver still on the
        // throttle settles at the limit.
        const float next = speed_ + std::min(change, -brakeDeceleration) * dt;
        // At 12 m/s with a limit of 10, braking at 9 m/s² and dt 0.02, one step gives 12 - 0.18 =
        // 11.82. With throttle alone the floor is the limit; braking or coasting may go on down to
        // 0.
        speed_ = gas > 0.0f && brake == 0.0f && hand == 0.0f ? std::max(next, top) : std::max(next, 0.0f);
    } else {
        speed_ = std::clamp(speed_ + change * dt, 0.0f, top);
    }

    // Yaw rate is speed * tan(angle) / wheel base: 10 m/s at 30 degrees over 2.6 m gives about
    // 2.22 rad/s. A standing car does not turn.
    const float yawRate = wheelBase > 0.0f ? speed_ * std::tan(glm::radians(steerAngle_)) / wheelBase : 0.0f;
    Vector3 forward = transform().forward();
    forward.y = 0.0f;
    // A car pointing straight up or down has no level heading to normalize, so world +z stands in.
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : Vector3(0, 0, 1);
    if (body) {
        body->velocity = forward * speed_;
        body->angularVelocity = Vector3(0.0f, yawRate, 0.0f);
    } else {
        transform().SetPosition(transform().position() + forward * speed_ * dt);
        transform().SetRotation(glm::angleAxis(yawRate * dt, Vector3(0, 1, 0)) * transform().rotation());
    }
}

}  // namespace forecourt
