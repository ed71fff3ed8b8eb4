#pragma once
// A short line that says what a button is, shown while the mouse pointer rests on it or the focus
// ring is on it, so an icon with a number is never a riddle to a keyboard or gamepad player either.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UIButton;

class HoverHint : public Component {
public:
    Ref<UIButton> target;
    Ref<GameObject> hint;

    void Update() override;
    // Whether the pointer or the focus ring is on the target now.
    bool TargetIsPointedAt() const;
};

}  // namespace forecourt
