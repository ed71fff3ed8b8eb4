#pragma once
// The glow of a painted bay: bright and gently pulsing while its zone applies (an order waits at
// the desk, a pump's car waits for its order or the hose), faint otherwise. The bay has its own
// material, so one bay lights without the others.
#include <functional>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace forecourt {

class ZoneGlow : public Component {
public:
    MaterialPtr paint;
    Color idle{1.0f, 1.0f, 1.0f, 0.3f};
    Color lit{1.0f, 0.706f, 0.0f, 0.9f};
    float pulsePerSecond = 1.2f;
    std::function<bool()> appliesWhen;

    bool glowing() const { return glowing_; }
    void LateUpdate() override;

private:
    bool glowing_ = false;
};

}  // namespace forecourt
