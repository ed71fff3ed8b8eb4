#pragma once
// Turns its object with the device: when enabled it takes the present attitude as "straight
// ahead", then every frame eases the object's local rotation towards its starting rotation turned
// by how far the device has turned since. Nothing happens while the device gyroscope is off or
// missing. Runs on real time, so it also follows while the game is paused.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class GyroscopeRotation : public Component {
public:
    float smoothing = 10.0f;  // how fast the object catches up, per second; 0 or less: at once

    void Calibrate();

    void OnEnable() override;
    void Update() override;

private:
    Quaternion baseRotation_ = kIdentityRotation;
    Quaternion referenceAttitude_ = kIdentityRotation;
    bool calibrated_ = false;
};

}  // namespace forecourt
