/*
 * Turns an object with the device, measuring from a pair of rotations that calibration stores
 * together. Enabling only clears the flag, so the first update with the gyroscope on takes a new
 * pair.
 */
#include "platform/movement/GyroscopeRotation.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/movement/DeviceGyroscope.h"

namespace forecourt {

void GyroscopeRotation::OnEnable() { calibrated_ = false; }

void GyroscopeRotation::Calibrate() {
    const DeviceGyroscope& gyroscope = gameObject().engine().System<DeviceGyroscope>();
    baseRotation_ = transform().localRotation();
    referenceAttitude_ = gyroscope.attitude();
    calibrated_ = true;
}

void GyroscopeRotation::Update() {
    const DeviceGyroscope& gyroscope = gameObject().engine().System<DeviceGyroscope>();
    if (!gyroscope.enabled()) return;
    // Calibrating on the first frame the gyroscope is on, not at enable: it may be switched on later.
    if (!calibrated_) Calibrate();
    // No turn yet gives identity, so the target starts at baseRotation_ and nothing jumps.
    const Quaternion turned = glm::inverse(referenceAttitude_) * gyroscope.attitude();
    const Quaternion target = baseRotation_ * turned;
    // Frame-rate independent: at smoothing 10, one 0.1 s frame or two of 0.05 s cover about 63% of
    // the gap.
    const float blend = smoothing > 0.0f ? 1.0f - std::exp(-smoothing * Time::unscaledDeltaTime()) : 1.0f;
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), target, blend));
}

}  // namespace forecourt
