#pragma once
// Turns its own object about an axis at a speed that can decay to a stop (the wheel of fortune).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class RotateAround : public Component {
public:
    Transform* target = nullptr;  // nothing reads it; kept for the designer
    Vector3 rotateVector{0.0f, 1.0f, 0.0f};
    float speed = 25.0f;
    float maxSpeed = 9999.0f;
    bool slowDown = false;
    float slowDownSpeed = 100.0f;
    bool play = false;
    // Degrees turned since the start, unwrapped: what the wheel's pointer counts its cells by.
    double turnedDegrees = 0.0;

    void Start() override;
    void Update() override { Rotate(); }

    void Rotate();
    // Adds to the speed, up to maxSpeed, and sets it turning.
    void Play(float newSpeed);
    void Stop();
    void SetMaxSpeed(float newMaxSpeed) { maxSpeed = newMaxSpeed; }
};

}  // namespace forecourt
