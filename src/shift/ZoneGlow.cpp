#include "shift/ZoneGlow.h"

#include <cmath>

#include "platform/core/Time.h"

namespace forecourt {

void ZoneGlow::LateUpdate() {
    glowing_ = appliesWhen && appliesWhen();
    if (!paint) return;
    if (!glowing_) {
        paint->color = idle;
        return;
    }
    // Unscaled, so the bay still reads as lit in a paused frame's picture.
    const float wave = 0.5f + 0.5f * std::sin(Time::unscaledTime() * pulsePerSecond * 6.2831853f);
    Color shown = lit;
    shown.a = lit.a * (0.7f + 0.3f * wave);
    paint->color = shown;
}

}  // namespace forecourt
