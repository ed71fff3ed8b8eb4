#pragma once
// The scene's fog, as game code reads and writes it (the current engine's render world).
#include "platform/core/MathTypes.h"

namespace forecourt {

class RenderSettings {
public:
    // Where the sun shines from: late morning, from behind the viewer's left shoulder as the
    // scenes are framed, so fronts are lit. Scenes lay the shade of what stands high along it.
    static inline const Vector3 kSunDirection = glm::normalize(Vector3(0.35f, -0.85f, 0.45f));

    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity();
    // Negative or non-finite densities are taken as 0.
    static void SetFogDensity(float density);
};

}  // namespace forecourt
