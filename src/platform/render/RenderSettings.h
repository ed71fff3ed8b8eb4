#pragma once
// The scene's fog, as game code reads and writes it (the current engine's render world).
#include "platform/core/MathTypes.h"

namespace forecourt {

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity();
    // Negative or non-finite densities are taken as 0.
    static void SetFogDensity(float density);
};

}  // namespace forecourt
