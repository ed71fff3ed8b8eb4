#pragma once
// The device's gyroscope as the game sees it: whether there is one, whether it is switched on,
// and its attitude, which the front end (or a test) feeds. A desktop has none: switching it on
// is refused and the attitude stays at rest.
#include "platform/core/Engine.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class DeviceGyroscope final : public EngineSystem {
public:
    explicit DeviceGyroscope(Engine& engine) : supported_(engine.options().gyroscopeSupported) {}
    static DeviceGyroscope& Current();

    bool supported() const { return supported_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on && supported_; }
    const Quaternion& attitude() const { return attitude_; }
    void SetAttitude(const Quaternion& attitude);

private:
    bool supported_;
    bool enabled_ = false;
    Quaternion attitude_ = kIdentityRotation;
};

}  // namespace forecourt
