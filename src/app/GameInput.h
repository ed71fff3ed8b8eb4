#pragma once
// The player's keys, pointer and typing as the game takes them, whether they come from the
// window or from an input script (both call the same entry points, so a script plays exactly
// as a player would):
// - The bound keys (W/A/S/D by default, see shell/GameOptions) or the arrows push the walking
//   axes (on the map they pan it), the run key (Shift) runs, the view key (V) switches the view
//   (the player's eyes or the overview), the context key (Space) presses the context button in
//   view, or in an open dialog first the button the focus ring is on; E and Q zoom the map in and
//   out. While a text field has the focus the letters are left to typing. A key being bound on
//   the options screen goes there.
// - The left button taps the UI: a press and release within a few pixels is a tap at the press
//   point, a longer move drags the scroll view under it. A press on the on-screen joystick, or
//   on no UI at all while a joystick is out, drives the joystick instead.
// - Holding the right button looks around; the movement is turned into look axes per frame so
//   the turn per pixel does not depend on the frame rate.
// - Escape leaves a focused text field, or else closes the top dialog: it taps the topmost
//   drawn, enabled button tagged kCloseButtonTag, through the same hit test as a real tap; with
//   no dialog open it opens the pause menu, where there is one.
// - F1 opens and closes the shift's help screen.
// - Mouse look follows the sensitivity and invert options.
// - Tab puts a focus ring on a button (Shift+Tab walks back); while it shows, the arrows move it
//   and Return presses its button (see shell/FocusRing). Using the mouse takes it away.
// - Return and Backspace go to the focused text field.
// - A game controller goes through pad() (see PadInput), which acts through the same seams.
#include <set>
#include <string>
#include <string_view>

#include "app/PadInput.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Engine;
class InputAxes;
class OnScreenJoystick;

enum class PointerButton { Left, Right };

class GameInput {
public:
    static constexpr const char* kCloseButtonTag = "CloseButton";
    // How far (window pixels) a press may wander and still be a tap.
    static constexpr float kTapSlop = 8.0f;
    // Pointer speed (window pixels a second) that turns the view at the controller's full look
    // speed. The look axes stop at full, so this is also the fastest turn a mouse can give.
    static constexpr float kLookPixelsPerSecond = 1500.0f;

    explicit GameInput(Engine& engine);
    ~GameInput();
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void PointerDown(const Vector2& windowPoint, PointerButton button);
    void PointerMove(const Vector2& windowPoint);
    void PointerUp(const Vector2& windowPoint, PointerButton button);
    void TypeText(std::string_view utf8);
    // Mouse wheel notches (+ zooms the map in); handed to the map a notch a frame.
    void Wheel(float notches);

    // Before each engine frame: publishes the look movement gathered since the last one.
    void BeginFrame(float frameSeconds);
    // Focus lost or pause: nothing may stay pressed.
    void ReleaseAll();

    bool isKeyDown(std::string_view key) const { return keysDown_.count(std::string(key)) > 0; }
    PadInput& pad() { return pad_; }

    // The context buttons show only where they apply; this presses the first shown, true when a
    // tap reached it (none does through a dialog's dim layer).
    bool PressContextButton();
    // Taps the top dialog's close button; false when no dialog was open to close.
    bool CloseTopDialog();
    // A dialog with a close button a tap would reach is open.
    bool DialogOpen() const;

private:
    enum class LeftMode { None, Tap, ScrollDrag, Joystick };

    // Held keys walk, run and switch the view; the context-button key presses on its own.
    bool IsHeldKey(std::string_view key) const;
    void PublishMoveKeys();
    void PublishWheel(InputAxes& axes);
    // Tab and, while the focus ring shows, the arrows; true when the key moved the ring.
    bool MovesFocus(std::string_view key);
    OnScreenJoystick* JoystickFor(const Vector2& windowPoint) const;
    bool TypingInField() const;

    Engine& engine_;
    std::set<std::string> keysDown_;
    LeftMode leftMode_ = LeftMode::None;
    Vector2 pressPoint_{0.0f};
    Vector2 lastPoint_{0.0f};
    float wheelNotches_ = 0.0f;
    bool looking_ = false;
    Vector2 lookMovement_{0.0f};
    Ref<OnScreenJoystick> joystick_;
    PadInput pad_{engine_, *this};
};

}  // namespace forecourt
