#include "app/PadInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameInput.h"
#include "platform/core/Engine.h"
#include "platform/movement/InputAxes.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISystem.h"
#include "shell/FocusRing.h"
#include "shell/GameOptions.h"
#include "shell/KeyHint.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"

namespace forecourt {

PadInput::PadInput(Engine& engine, GameInput& keys) : engine_(engine), keys_(keys) {}

// The axes are keyed by this object's address, so its values are withdrawn before the address goes
// stale.
PadInput::~PadInput() {
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
}

// Small sideways drift is zeroed per axis first, so a nearly straight push runs exactly straight.
// The length is then rescaled to start from 0 at the dead zone's edge instead of jumping. It is
// capped at 1: a corner at (1, 1) comes out as about (0.71, 0.71).
Vector2 PadInput::OutsideDeadZone(Vector2 stick) {
    if (std::abs(stick.x) < kStraightZone) stick.x = 0.0f;
    if (std::abs(stick.y) < kStraightZone) stick.y = 0.0f;
    const float length = glm::length(stick);
    // A centred stick returns here, before the division by its length.
    if (!std::isfinite(length) || length <= kDeadZone) return Vector2(0.0f);
    const float scaled = std::min((length - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    return stick * (scaled / length);
}

Vector2 PadInput::Stick(PadAxis x, PadAxis y) const {
    return OutsideDeadZone({axes_[static_cast<size_t>(x)], axes_[static_cast<size_t>(y)]});
}

void PadInput::Connected(std::string_view name, bool connected) {
    Log::Info(std::string(connected ? "Gamepad connected: " : "Gamepad removed: ") + std::string(name));
    // With two pads in, the one left sends its state again when it is next touched.
    if (!connected) ReleaseAll();
}

void PadInput::Axis(PadAxis axis, float value) {
    float& stored = axes_[static_cast<size_t>(axis)];
    stored = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    // A resting stick's drift is no sign the player picked up the pad.
    if (std::abs(stored) > kDeadZone) KeyHint::Use(HintDevice::Pad);
}

void PadInput::Button(PadButton button, bool down) {
    bool& held = held_[static_cast<size_t>(button)];
    const bool pressed = down && !held;
    held = down;
    if (!pressed) return;
    KeyHint::Use(HintDevice::Pad);
    if (OptionsScreen::Listening()) {
        if (button == PadButton::B) OptionsScreen::Listening()->TakeKey("Escape");
        return;
    }
    FocusRing* ring = FocusRing::Instance;
    switch (button) {
        case PadButton::A: PressA(); break;
        case PadButton::B: PressB(); break;
        case PadButton::Start: PressStart(); break;
        case PadButton::DpadUp: if (ring) ring->Move(FocusMove::Up); break;
        case PadButton::DpadDown: if (ring) ring->Move(FocusMove::Down); break;
        case PadButton::DpadLeft: if (ring) ring->Move(FocusMove::Left); break;
        case PadButton::DpadRight: if (ring) ring->Move(FocusMove::Right); break;
        default: break;
    }
}

// During play A is the hand on the pump: the context button in view. The ring only starts where
// the D-pad first shows it (End shift, at the top of the HUD), so it takes A from the context
// button only once the player has moved it onto a button, or inside an open dialog, where its
// first stop is the dialog's own. With no context button it presses wherever it is.
void PadInput::PressA() {
    FocusRing* ring = FocusRing::Instance;
    const bool ringShown = ring && ring->isShown();
    if (ringShown && (ring->moved() || keys_.DialogOpen()) && ring->Press()) return;
    if (keys_.PressContextButton()) return;
    if (ringShown) ring->Press();
}

// One press undoes one thing: it leaves a text field, else closes the top dialog, else drops the
// ring.
void PadInput::PressB() {
    if (UIInput* field = UISystem::Of(engine_).focusedInput()) {
        field->Deselect();
        return;
    }
    if (!keys_.CloseTopDialog() && FocusRing::Instance) FocusRing::Instance->Drop();
}

void PadInput::PressStart() {
    PauseMenu* menu = PauseMenu::Instance;
    if (!menu) return;
    menu->Toggle();
    // A pad has no pointer: the menu comes up with the ring on its first button, wherever the
    // ring was before (a button under the menu now).
    FocusRing* ring = FocusRing::Instance;
    if (ring && menu->isOpen()) {
        ring->Drop();
        ring->Move(FocusMove::Next);
    }
}

void PadInput::BeginFrame() {
    InputAxes& axes = engine_.System<InputAxes>();
    const Vector2 walk = Stick(PadAxis::LeftX, PadAxis::LeftY);
    axes.Set(InputAxes::kHorizontal, walk.x, this);
    // The sign is flipped because the stick's y grows downwards: pushed fully up, -1 becomes +1.
    axes.Set(InputAxes::kVertical, -walk.y, this);
    // Squared, so the middle of the travel aims finely and the end still turns at full speed.
    Vector2 look = Stick(PadAxis::RightX, PadAxis::RightY);
    // Multiplying by the length keeps the direction: half travel gives 0.25, full travel stays 1.
    look *= glm::length(look);
    const SettingsStore& settings = engine_.settings();
    // The setting is a percentage, so 100 leaves the stick as it is; the clamps below keep higher
    // values within the axis range.
    const float sensitivity = static_cast<float>(game_options::Get(settings, OptionId::MouseSensitivity)) / 100.0f;
    const float upward = game_options::IsOn(settings, OptionId::InvertLook) ? look.y : -look.y;
    axes.Set(InputAxes::kLookX, std::clamp(sensitivity * look.x, -1.0f, 1.0f), this);
    axes.Set(InputAxes::kLookY, std::clamp(sensitivity * upward, -1.0f, 1.0f), this);
    axes.Set(InputAxes::kRun, isHeld(PadButton::LeftStick) ? 1.0f : 0.0f, this);
    axes.Set(InputAxes::kToggleView, isHeld(PadButton::Y) ? 1.0f : 0.0f, this);
    // Holding both shoulders cancels out to no zoom.
    axes.Set(InputAxes::kZoom,
             (isHeld(PadButton::RightShoulder) ? 1.0f : 0.0f) - (isHeld(PadButton::LeftShoulder) ? 1.0f : 0.0f), this);
}

// Clearing held_ also makes the next down event count as a new press. The axes are released here
// rather than left until the next BeginFrame.
void PadInput::ReleaseAll() {
    axes_.fill(0.0f);
    held_.fill(false);
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
}

}  // namespace forecourt
