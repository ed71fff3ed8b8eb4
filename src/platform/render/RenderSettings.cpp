/*
 * Forwards each fog read and write to the current engine's render world; no fog state is stored
 * here.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>

#include "platform/render/RenderWorld.h"

namespace forecourt {

bool RenderSettings::fog() { return RenderWorld::Current().fog.enabled; }
void RenderSettings::SetFog(bool enabled) { RenderWorld::Current().fog.enabled = enabled; }
Color RenderSettings::fogColor() { return RenderWorld::Current().fog.color; }
void RenderSettings::SetFogColor(const Color& color) { RenderWorld::Current().fog.color = color; }
float RenderSettings::fogDensity() { return RenderWorld::Current().fog.density; }
void RenderSettings::SetFogDensity(float density) {
    // Infinity alone would pass the > 0 test, hence the isfinite check.
    RenderWorld::Current().fog.density = std::isfinite(density) && density > 0.0f ? density : 0.0f;
}

}  // namespace forecourt
