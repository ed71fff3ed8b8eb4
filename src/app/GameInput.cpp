#include "app/GameInput.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/movement/InputAxes.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

namespace {

bool IsMoveKey(std::string_view key) {
    return key == "W" || key == "A" || key == "S" || key == "D" || key == "Up" || key == "Down" || key == "Left" ||
           key == "Right" || key == "Shift" || key == "V" || key == "Q" || key == "E";
}

bool IsLetterKey(std::string_view key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

GameInput::GameInput(Engine& engine) : engine_(engine) {}

GameInput::~GameInput() {
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
}

bool GameInput::TypingInField() const { return UISystem::Of(engine_).focusedInput() != nullptr; }

void GameInput::KeyDown(std::string_view key) {
    if (IsMoveKey(key) && !(IsLetterKey(key) && TypingInField())) {
        keysDown_.insert(std::string(key));
        PublishMoveKeys();
        return;
    }
    if (key == "Escape") {
        if (UIInput* field = UISystem::Of(engine_).focusedInput()) {
            field->Deselect();
        } else {
            CloseTopDialog();
        }
    } else if (key == "Return") {
        UIInputRouter::Enter();
    } else if (key == "Backspace") {
        UIInputRouter::Backspace();
    }
}

void GameInput::KeyUp(std::string_view key) {
    if (keysDown_.erase(std::string(key)) > 0) PublishMoveKeys();
}

void GameInput::PublishMoveKeys() {
    const auto held = [this](const char* a, const char* b) { return keysDown_.count(a) || keysDown_.count(b); };
    InputAxes& axes = engine_.System<InputAxes>();
    axes.Set(InputAxes::kHorizontal, (held("D", "Right") ? 1.0f : 0.0f) - (held("A", "Left") ? 1.0f : 0.0f), this);
    axes.Set(InputAxes::kVertical, (held("W", "Up") ? 1.0f : 0.0f) - (held("S", "Down") ? 1.0f : 0.0f), this);
    axes.Set(InputAxes::kRun, keysDown_.count("Shift") ? 1.0f : 0.0f, this);
    axes.Set(InputAxes::kZoom, (keysDown_.count("E") ? 1.0f : 0.0f) - (keysDown_.count("Q") ? 1.0f : 0.0f), this);
    axes.Set(InputAxes::kToggleView, keysDown_.count("V") ? 1.0f : 0.0f, this);
}

void GameInput::CloseTopDialog() {
    const std::vector<UIDrawItem> drawn = UISystem::Of(engine_).BuildDrawList();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        GameObject& object = it->widget->gameObject();
        const UIButton* button = object.GetComponent<UIButton>();
        if (!button || !button->isActiveAndEnabled() || !button->isEnabled() || !object.CompareTag(kCloseButtonTag))
            continue;
        // A close button hidden under another dialog is not the top one; keep looking.
        if (UIInputRouter::ClickObject(object)) return;
    }
}

OnScreenJoystick* GameInput::JoystickFor(const Vector2& windowPoint) const {
    if (GameObject* hit = UISystem::Of(engine_).HitTest(windowPoint)) {
        OnScreenJoystick* onStick = hit->GetComponentInParent<OnScreenJoystick>();
        return onStick && onStick->isActiveAndEnabled() ? onStick : nullptr;
    }
    return engine_.FindObjectOfType<OnScreenJoystick>();
}

void GameInput::PointerDown(const Vector2& windowPoint, PointerButton button) {
    lastPoint_ = windowPoint;
    if (button == PointerButton::Right) {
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
    if (looking_) lookMovement_ += delta;
    switch (leftMode_) {
        case LeftMode::Tap:
            if (glm::length(windowPoint - pressPoint_) <= kTapSlop) break;
            leftMode_ = LeftMode::ScrollDrag;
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
    if (windowPoint != lastPoint_) PointerMove(windowPoint);
    if (button == PointerButton::Right) {
        looking_ = false;
        return;
    }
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
    const float full = kLookPixelsPerSecond * std::max(frameSeconds, 1e-4f);
    InputAxes& axes = engine_.System<InputAxes>();
    // Screen y grows downwards; moving the mouse up looks up.
    axes.Set(InputAxes::kLookX, std::clamp(lookMovement_.x / full, -1.0f, 1.0f), this);
    axes.Set(InputAxes::kLookY, std::clamp(-lookMovement_.y / full, -1.0f, 1.0f), this);
    lookMovement_ = Vector2(0.0f);
}

void GameInput::ReleaseAll() {
    keysDown_.clear();
    if (OnScreenJoystick* stick = joystick_.get()) stick->EndDrag();
    joystick_.reset();
    leftMode_ = LeftMode::None;
    looking_ = false;
    lookMovement_ = Vector2(0.0f);
    if (auto* axes = engine_.FindSystem<InputAxes>()) axes->Release(this);
}

}  // namespace forecourt
