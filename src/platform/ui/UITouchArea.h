#pragma once
// The part of an object that takes touches, in the object's own space. Without one, a clickable
// object takes touches on its widget's rectangle. A touch area also stops touches on an object that
// does nothing with them (a dialog's backdrop keeps taps off the map below); disabling the
// component makes the object untouchable, and touches fall through to what lies below.
#include "platform/core/Component.h"
#include "platform/ui/UIRect.h"

namespace forecourt {

class UITouchArea : public Component {
public:
    Vector2 center{0.0f, 0.0f};
    Vector2 size{0.0f, 0.0f};

    UIRect localRect() const {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f, center.y + size.y * 0.5f};
    }
    // Takes the rectangle of the widget on the same object; nothing when there is none.
    void MatchWidget();
};

}  // namespace forecourt
