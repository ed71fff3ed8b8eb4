#pragma once
// Text standing in the 3D scene (the station's name on the canopy). `characterSize` is the height
// of a line in world units; the text is laid out around the object's position by `anchor`.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class WorldText : public Component, private RenderListed<WorldText> {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;
    int fontSize = 32;  // glyph resolution the renderer rasterises at
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;

    void OnEnable() override { Join(*this); }
    void OnDisable() override { Leave(*this); }
    void OnDestroy() override { Leave(*this); }
};

}  // namespace forecourt
