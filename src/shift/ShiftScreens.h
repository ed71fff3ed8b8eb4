#pragma once
// What the shift asks of the screen switcher of its scene: the result screen at the end of the
// shift, and the on-screen joystick that the shift's dialogs hide and show. The switcher itself
// (`Select3d`) lives with the scene flow, which builds on the shift; the shift reaches it through
// this base so that it never depends on the flow.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class ShiftScreens : public Component {
public:
    static constexpr const char* kPartName = "shift screens (ShiftScreens)";

    Ref<GameObject> JoyStick;

    // The result screen on; the game screen, the control choice and the joystick off.
    virtual void ShowGameOver() = 0;
};

}  // namespace forecourt
