#pragma once
// A game controller as the game takes it, whether it is a real one in the window or the virtual
// one of an input script. It acts through the same seams as the keyboard:
// - The left stick walks (on the map it pans), pressed in it runs; the right stick looks, with
//   the mouse options' sensitivity and invert look. Both have a dead zone, and the stick's travel
//   beyond it is scaled back to the full range so a small push still moves a little.
// - A presses the button the focus ring is on, or else the context button in view.
// - B backs out like Escape: it leaves a text field or closes the top dialog, and never opens
//   the pause menu. Start opens and closes the pause menu, with the focus ring on its first button.
// - The D-pad moves the focus ring (its first press only shows it), on menus and on the map.
// - Y switches the view like the view key; the shoulders zoom the map.
// While a key is being bound on the options screen only B does something: it gives up.
#include <array>
#include <string_view>

#include "app/PadNames.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class Engine;
class GameInput;

class PadInput {
public:
    // Share of a stick's travel that does nothing: worn sticks rest a little off the middle.
    static constexpr float kDeadZone = 0.2f;
    // A stick pushed straight is rarely quite straight; this much off to the side still is.
    static constexpr float kStraightZone = 0.12f;

    PadInput(Engine& engine, GameInput& keys);
    ~PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // A controller came or went; a pad that goes lets go of everything it held.
    void Connected(std::string_view name, bool connected);
    void Button(PadButton button, bool down);
    // value from -1 to 1, as the device reports it.
    void Axis(PadAxis axis, float value);

    // Before each engine frame: publishes the sticks and held buttons.
    void BeginFrame();
    void ReleaseAll();

    bool isHeld(PadButton button) const { return held_[static_cast<size_t>(button)]; }
    // The stick past the dead zone, its travel scaled to 0..1; zero inside it. A small sideways
    // part (under kStraightZone) is dropped first.
    static Vector2 OutsideDeadZone(Vector2 stick);

private:
    Vector2 Stick(PadAxis x, PadAxis y) const;
    void PressA();
    void PressB();
    void PressStart();

    Engine& engine_;
    GameInput& keys_;
    std::array<float, kPadAxisCount> axes_{};
    std::array<bool, kPadButtonCount> held_{};
};

}  // namespace forecourt
