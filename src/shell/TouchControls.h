#pragma once
// The on-screen sticks are for touch screens: on a desktop they only cover the view. They sit in
// one container that shows once the player has touched the screen (this run) or chosen the
// joystick on the control-choice screen; with a mouse, keyboard or game controller they stay
// hidden. Each stick keeps its own shown state below the container, so the shift's own rules
// (the order window hides the walking stick, tilt steering hides the look stick) still apply.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace forecourt {

class TouchControls : public Component {
public:
    Ref<GameObject> container;

    // A finger touched the screen: from now on the sticks show, in every scene of this run.
    static void NoteTouch() { touched_ = true; }
    // The player chose the joystick to turn the view.
    void ChooseTouch() { chosen_ = true; }
    static bool touched() { return touched_; }
    // Back to a device never touched, as a fresh run starts (for tests that play several runs).
    static void ForgetTouch() { touched_ = false; }
    bool wanted() const { return touched_ || chosen_; }

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        if (container && container->activeSelf() != wanted()) container->SetActive(wanted());
    }

    static inline bool touched_ = false;
    bool chosen_ = false;
};

}  // namespace forecourt
