/*
 * Turns key, pointer and wheel events into values on the shared InputAxes and into clicks, drags
 * and text for the UI. Events arriving between frames only change state such as the held keys, the
 * look movement and the wheel notches. Held keys are published as soon as they change, whereas
 * BeginFrame converts the gathered mouse and wheel movement into axis values once per frame. Axis
 * values are set under this object as their source, so that ReleaseAll and the destructor can
 * withdraw them together.
 */
#include "app/GameInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/movement/InputAxes.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UISystem.h"
#include "platform/services/SettingsStore.h"
#include "shell/FocusRing.h"
#include "shell/GameOptions.h"
#include "shell/HelpScreen.h"
#include "shell/KeyHint.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"

namespace forecourt {

namespace {

bool IsArrowKey(std::string_view key) { return key == "Up" || key == "Down" || key == "Left" || key == "Right"; }

// The map's zoom keys; nothing in the shift listens to the zoom.
bool IsZoomKey(std::string_view key) { return key == "E" || key == "Q"; }

// Keys that also type a character into a focused text field.
bool IsTypedKey(std::string_view key) { return key.size() == 1 || key == "Space"; }

}  // namespace

GameInput::GameInput(Engine& engine) : engine_(engine) {}

GameInput::~GameInput() {
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
}

bool GameInput::TypingInField() const { return UISystem::Of(engine_).focusedInput() != nullptr; }

// Held keys act for as long as they are down, so they go into keysDown_. The context button is
// left out because it acts once, on the press.
bool GameInput::IsHeldKey(std::string_view key) const {
    if (IsArrowKey(key) || IsZoomKey(key)) return true;
    const std::optional<KeyAction> action = game_options::ActionOfKey(engine_.settings(), key);
    return action && *action != KeyAction::ContextButton;
}

// The order of the checks decides who gets a key: a binding being listened for, the context
// button, held keys, the focus ring, then the fixed keys.
void GameInput::KeyDown(std::string_view key) {
    KeyHint::Use(HintDevice::Keys);
    // A key being bound on the options screen does nothing else.
    if (OptionsScreen* options = OptionsScreen::Listening()) {
        options->TakeKey(key);
        return;
    }
    // With a text field focused, a key such as "W" must not walk as well. It falls through every
    // branch below, and its character arrives through TypeText.
    const bool typing = IsTypedKey(key) && TypingInField();
    if (!typing && game_options::ActionOfKey(engine_.settings(), key) == KeyAction::ContextButton) {
        // In an open dialog the ringed button is the one at hand, before a context button
        // beside it (the desk's, still in view while its panel is open).
        FocusRing* ring = FocusRing::Instance;
        if (!(ring && ring->isShown() && DialogOpen() && ring->Press())) PressContextButton();
        // A zoom key that is also bound to the context button goes on to be recorded as held, so
        // one press does both.
        if (!IsZoomKey(key)) return;
    }
    // Arrows are kept out of keysDown_ while the ring shows, which leaves them for MovesFocus
    // below.
    const bool ringTakesArrows = IsArrowKey(key) && FocusRing::Instance && FocusRing::Instance->isShown();
    if (IsHeldKey(key) && !typing && !ringTakesArrows) {
        keysDown_.insert(std::string(key));
        PublishMoveKeys();
        return;
    }
    if (MovesFocus(key)) return;
    if (key == "F1") {
        if (HelpScreen::Instance) HelpScreen::Instance->Toggle();
    } else if (key == "F11") {
        game_options::ToggleFullscreen(engine_);
    } else if (key == "Escape") {
        // Escape undoes one thing per press: it leaves the text field, otherwise closes the top
        // dialog, and opens the pause menu only when neither was there.
        if (UIInput* field = UISystem::Of(engine_).focusedInput()) {
            field->Deselect();
        } else if (!CloseTopDialog() && PauseMenu::Instance) {
            PauseMenu::Instance->Open();
        }
    } else if (key == "Return") {
        if (!(FocusRing::Instance && FocusRing::Instance->Press())) UIInputRouter::Enter();
    } else if (key == "Backspace") {
        UIInputRouter::Backspace();
    }
}

// Tab shows the ring and walks it; while it shows, the arrows move it instead of walking.
bool GameInput::MovesFocus(std::string_view key) {
    FocusRing* ring = FocusRing::Instance;
    if (!ring || TypingInField()) return false;
    if (key == "Tab") {
        ring->Move(keysDown_.count("Shift") ? FocusMove::Previous : FocusMove::Next);
        return true;
    }
    if (!ring->isShown()) return false;
    if (key == "Up") ring->Move(FocusMove::Up);
    else if (key == "Down") ring->Move(FocusMove::Down);
    else if (key == "Left") ring->Move(FocusMove::Left);
    else if (key == "Right") ring->Move(FocusMove::Right);
    else return false;
    return true;
}

// Releasing a key that was never recorded, such as one the ring or a text field took, changes no
// axis.
void GameInput::KeyUp(std::string_view key) {
    if (keysDown_.erase(std::string(key)) > 0) PublishMoveKeys();
}

// Recomputes every key axis from the whole held set, so releasing one of two keys for the same
// direction keeps the player moving. Opposite keys cancel: right and left together give 1 - 1 = 0.
void GameInput::PublishMoveKeys() {
    const SettingsStore& settings = engine_.settings();
    const auto held = [&](KeyAction action, const char* arrow) {
        return keysDown_.count(game_options::BoundKey(settings, action)) || (arrow && keysDown_.count(arrow));
    };
    const auto axis = [](bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); };
    InputAxes& axes = engine_.System<InputAxes>();
    axes.Set(InputAxes::kHorizontal, axis(held(KeyAction::WalkRight, "Right"), held(KeyAction::WalkLeft, "Left")), this);
    axes.Set(InputAxes::kVertical, axis(held(KeyAction::WalkForward, "Up"), held(KeyAction::WalkBack, "Down")), this);
    axes.Set(InputAxes::kRun, held(KeyAction::Run, nullptr) ? 1.0f : 0.0f, this);
    axes.Set(InputAxes::kZoom, axis(keysDown_.count("E") > 0, keysDown_.count("Q") > 0), this);
    axes.Set(InputAxes::kToggleView, held(KeyAction::SpectatorCamera, nullptr) ? 1.0f : 0.0f, this);
}

bool GameInput::PressContextButton() {
    // Off the shift (the map, a menu scene) there is no context button to press.
    const Game3d* game = ShiftContext::Of(engine_).Find<Game3d>();
    if (!game) return false;
    // The first button in this order that is active and accepts the click wins, so one press works
    // at most one of them.
    for (const Ref<GameObject>* button : {&game->BtnOpenWindowTakeOrderUI, &game->BtnHoseInUI, &game->BtnHoseOutUI,
                                          &game->BtnKassaBtnUI}) {
        if (*button && (*button)->activeInHierarchy() && UIInputRouter::ClickObject(**button)) return true;
    }
    return false;
}

// A dialog counts as open when an enabled close button can really be hit at its centre. The hit
// test rules out a button that is drawn but covered by something else.
bool GameInput::DialogOpen() const {
    const UISystem& ui = UISystem::Of(engine_);
    for (const UIDrawItem& item : ui.BuildDrawList()) {
        GameObject& object = item.widget->gameObject();
        const UIButton* button = object.GetComponent<UIButton>();
        if (!button || !button->isActiveAndEnabled() || !button->isEnabled() || !object.CompareTag(kCloseButtonTag))
            continue;
        Vector2 centre;
        if (!ui.TouchPointOf(object, centre)) continue;
        const GameObject* hit = ui.HitTest(centre);
        if (hit && hit->GetComponentInParent<UIButton>() == button) return true;
    }
    return false;
}

bool GameInput::CloseTopDialog() {
    const std::vector<UIDrawItem> drawn = UISystem::Of(engine_).BuildDrawList();
    // Walks the draw list backwards, because what is drawn last lies on top.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        GameObject& object = it->widget->gameObject();
        const UIButton* button = object.GetComponent<UIButton>();
        if (!button || !button->isActiveAndEnabled() || !button->isEnabled() || !object.CompareTag(kCloseButtonTag))
            continue;
        // A close button hidden under another dialog is not the top one; keep looking.
        if (UIInputRouter::ClickObject(object)) return true;
    }
    return false;
}

// UI under the point yields a joystick only if it belongs to an active one, so pressing a button
// never starts a stick. Where no UI is hit, any joystick found in the scene takes the press.
OnScreenJoystick* GameInput::JoystickFor(const Vector2& windowPoint) const {
    if (GameObject* hit = UISystem::Of(engine_).HitTest(windowPoint)) {
        OnScreenJoystick* onStick = hit->GetComponentInParent<OnScreenJoystick>();
        return onStick && onStick->isActiveAndEnabled() ? onStick : nullptr;
    }
    return engine_.FindObjectOfType<OnScreenJoystick>();
}

void GameInput::PointerDown(const Vector2& windowPoint, PointerButton button) {
    KeyHint::Use(HintDevice::Keys);
    lastPoint_ = windowPoint;
    if (FocusRing::Instance) FocusRing::Instance->Drop();
    if (button == PointerButton::Right) {
        // Looking is tracked apart from leftMode_, so the right button can turn the view while a
        // left drag goes on.
        looking_ = true;
        return;
    }
    pressPoint_ = windowPoint;
    if (OnScreenJoystick* stick = JoystickFor(windowPoint)) {
        joystick_ = stick;
        stick->BeginDrag(windowPoint);
        leftMode_ = LeftMode::Joystick;
    } else {
        leftMode_ = LeftMode::Tap;
    }
}

void GameInput::PointerMove(const Vector2& windowPoint) {
    const Vector2 delta = windowPoint - lastPoint_;
    lastPoint_ = windowPoint;
    UIInputRouter::PointerAt(windowPoint);
    if (looking_) lookMovement_ += delta;
    switch (leftMode_) {
        case LeftMode::Tap:
            // Within the slop the press may still become a tap, so nothing is scrolled yet.
            if (glm::length(windowPoint - pressPoint_) <= kTapSlop) break;
            leftMode_ = LeftMode::ScrollDrag;
            // The first drag covers the whole way from the press point, so the distance spent
            // inside the slop is not lost.
            UIInputRouter::Drag(pressPoint_, windowPoint - pressPoint_);
            break;
        case LeftMode::ScrollDrag:
            UIInputRouter::Drag(windowPoint - delta, delta);
            break;
        case LeftMode::Joystick:
            if (OnScreenJoystick* stick = joystick_.get()) stick->Drag(windowPoint);
            break;
        case LeftMode::None:
            break;
    }
}

void GameInput::PointerUp(const Vector2& windowPoint, PointerButton button) {
    // A release at a new position is first handled as a move, so the last stretch is dragged and
    // can still turn a tap into a scroll.
    if (windowPoint != lastPoint_) PointerMove(windowPoint);
    if (button == PointerButton::Right) {
        looking_ = false;
        return;
    }
    // Measured from press to release, so a stick pushed out and brought back still counts as a
    // tap. A scroll that returns does not, since its mode has changed.
    const bool tap = glm::length(windowPoint - pressPoint_) <= kTapSlop;
    if (leftMode_ == LeftMode::Joystick) {
        if (OnScreenJoystick* stick = joystick_.get()) stick->EndDrag();
        joystick_.reset();
    }
    // A tap on bare ground still goes to the UI: it takes the focus from a text field.
    if ((leftMode_ == LeftMode::Tap || leftMode_ == LeftMode::Joystick) && tap) UIInputRouter::Click(pressPoint_);
    leftMode_ = LeftMode::None;
}

void GameInput::TypeText(std::string_view utf8) { UIInputRouter::TypeText(utf8); }

void GameInput::BeginFrame(float frameSeconds) {
    // The mouse movement that gives a full axis in a frame of this length. The lower bound keeps a
    // zero frame time from dividing by zero. With a sensitivity setting of 50, moving half of this
    // distance gives 0.5 * 0.5 = 0.25.
    const float full = kLookPixelsPerSecond * std::max(frameSeconds, 1e-4f);
    InputAxes& axes = engine_.System<InputAxes>();
    const SettingsStore& settings = engine_.settings();
    const float sensitivity = static_cast<float>(game_options::Get(settings, OptionId::MouseSensitivity)) / 100.0f;
    // Screen y grows downwards; moving the mouse up looks up, unless the player wants it the other way.
    const float upward = game_options::IsOn(settings, OptionId::InvertLook) ? lookMovement_.y : -lookMovement_.y;
    axes.Set(InputAxes::kLookX, std::clamp(sensitivity * lookMovement_.x / full, -1.0f, 1.0f), this);
    axes.Set(InputAxes::kLookY, std::clamp(sensitivity * upward / full, -1.0f, 1.0f), this);
    // Cleared every frame so that a mouse at rest reads 0; movement beyond a full axis is dropped,
    // not carried over.
    lookMovement_ = Vector2(0.0f);
    PublishWheel(axes);
    pad_.BeginFrame();
}

void GameInput::Wheel(float notches) {
    // An infinite or NaN value would never drain from wheelNotches_, as subtracting a notch leaves
    // it unchanged.
    if (!std::isfinite(notches)) return;
    KeyHint::Use(HintDevice::Keys);
    wheelNotches_ += notches;
}

// A notch a frame, so a quick spin zooms as far as its notches say instead of being clamped to one.
void GameInput::PublishWheel(InputAxes& axes) {
    // A sum of 2.5 notches is paid out as 1, 1 and 0.5 over three frames, then 0.
    const float now = std::clamp(wheelNotches_, -1.0f, 1.0f);
    wheelNotches_ -= now;
    axes.Set(InputAxes::kZoomSteps, now, this);
}

// Forgets all input in progress. A key still down needs a fresh KeyDown to count again, and a
// later PointerUp clicks nothing because leftMode_ is None. The stick's drag is ended before its
// reference is dropped.
void GameInput::ReleaseAll() {
    keysDown_.clear();
    if (OnScreenJoystick* stick = joystick_.get()) stick->EndDrag();
    joystick_.reset();
    leftMode_ = LeftMode::None;
    looking_ = false;
    lookMovement_ = Vector2(0.0f);
    wheelNotches_ = 0.0f;
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
    pad_.ReleaseAll();
}

}  // namespace forecourt
