#pragma once
// A car's motion: speed along its heading and turning from a steering angle over its wheel base.
// Each fixed step Move takes the driver's steering (-1 left .. 1 right), throttle, foot brake and
// hand brake (0..1) and sets the velocities of the car's Rigidbody, which the physics world then
// applies. A body frozen in position neither moves nor keeps speed: the car starts again from
// rest once it is released. Above the top speed (say after it was lowered) the car brakes down to it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Rigidbody;

enum class SpeedUnit { MetresPerSecond, KilometresPerHour, MilesPerHour };

class CarController : public Component {
public:
    float topSpeed = 60.0f;  // in `speedUnit`
    SpeedUnit speedUnit = SpeedUnit::KilometresPerHour;
    float acceleration = 4.0f;        // m/s² at full throttle
    float brakeDeceleration = 9.0f;   // m/s² at full foot brake
    float handBrakeDeceleration = 12.0f;
    float coastDeceleration = 1.0f;   // m/s² with no throttle
    float maxSteerAngle = 30.0f;      // degrees
    float wheelBase = 2.6f;           // metres between the axles

    // One step of driving; dt is the fixed step.
    void Move(float steering, float throttle, float footBrake, float handBrake, float dt);

    float currentSpeed() const;  // in `speedUnit`
    float speedMetresPerSecond() const { return speed_; }
    float topSpeedMetresPerSecond() const;
    float steerAngle() const { return steerAngle_; }

    void Awake() override;

private:
    Rigidbody* Body();
    bool Frozen();
    Ref<Rigidbody> body_;
    float speed_ = 0.0f;
    float steerAngle_ = 0.0f;
};

float ToMetresPerSecond(float value, SpeedUnit unit);
float FromMetresPerSecond(float metresPerSecond, SpeedUnit unit);

}  // namespace forecourt
