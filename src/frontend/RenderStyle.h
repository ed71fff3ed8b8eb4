#pragma once
// The look the renderer adds on its own: one sun, a sky-and-ground ambient, the colour behind a
// scene with no camera, the text caret. Flat, bright and soft, as the game's look asks.
#include "platform/core/MathTypes.h"
#include "platform/render/RenderSettings.h"

namespace forecourt {

struct RenderStyle {
    Vector3 sunDirection = RenderSettings::kSunDirection;
    Vector3 sunColor{0.62f, 0.60f, 0.56f};
    // Ambient light blends from ground to sky by how far a surface faces up; strong enough that
    // shadowed sides stay readable.
    Vector3 skyAmbient{0.50f, 0.54f, 0.60f};
    Vector3 groundAmbient{0.34f, 0.32f, 0.30f};
    // The UI panel colour, shown when a scene has no camera.
    Color emptyBackground{0.118f, 0.141f, 0.188f, 1.0f};
    float caretBlinkSeconds = 0.53f;
    float caretWidthPixels = 2.0f;
};

}  // namespace forecourt
