#pragma once
// A touch joystick: a drag from where the finger went down, up to `movementRange` screen pixels,
// becomes two axes. The front end (or a test) feeds the drag; hiding the joystick's object lets
// go of it, so a dialog that hides the joystick also stops the player.
//
// Screen points have +y downwards; pushing the stick up reads as a positive vertical axis.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/movement/InputAxes.h"

namespace forecourt {

class OnScreenJoystick : public Component {
public:
    std::string horizontalAxis{InputAxes::kHorizontal};
    std::string verticalAxis{InputAxes::kVertical};
    float movementRange = 100.0f;

    void BeginDrag(const Vector2& screenPoint);
    void Drag(const Vector2& screenPoint);
    void EndDrag();
    // Sets the stick directly (keys, tests); each axis is clamped to -1..1.
    void SetAxes(const Vector2& axes);
    const Vector2& axes() const { return axes_; }
    bool dragging() const { return dragging_; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Publish();
    Vector2 axes_{0.0f};
    Vector2 dragStart_{0.0f};
    bool dragging_ = false;
};

}  // namespace forecourt
