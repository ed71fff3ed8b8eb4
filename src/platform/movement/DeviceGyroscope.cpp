/*
 * Gives access to the current engine's gyroscope and stores attitudes at unit length, even while
 * it is switched off.
 */
#include "platform/movement/DeviceGyroscope.h"

namespace forecourt {

DeviceGyroscope& DeviceGyroscope::Current() { return Engine::Current().System<DeviceGyroscope>(); }

void DeviceGyroscope::SetAttitude(const Quaternion& attitude) {
    if (!supported_) return;
    const float length = glm::length(attitude);
    if (!(length > 1e-6f)) return;  // also drops NaN
    attitude_ = attitude / length;
}

}  // namespace forecourt
