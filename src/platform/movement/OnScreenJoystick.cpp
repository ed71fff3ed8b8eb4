/*
 * Turns a drag into two axis values and writes them to InputAxes as this joystick's own share.
 * Values are published only while the component is active, and disabling withdraws the share.
 */
#include "platform/movement/OnScreenJoystick.h"

#include <algorithm>

namespace forecourt {

void OnScreenJoystick::BeginDrag(const Vector2& screenPoint) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    dragStart_ = screenPoint;
    SetAxes(Vector2(0.0f));
}

void OnScreenJoystick::Drag(const Vector2& screenPoint) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    Vector2 offset = screenPoint - dragStart_;
    const float length = glm::length(offset);
    const float range = std::max(movementRange, 1.0f);
    // Shortens the offset but keeps its direction: with a range of 100, a drag of (300, 400)
    // becomes (60, 80), published as 0.6 and -0.8.
    if (length > range) offset *= range / length;
    SetAxes(Vector2(offset.x / range, -offset.y / range));
}

void OnScreenJoystick::EndDrag() {
    dragging_ = false;
    SetAxes(Vector2(0.0f));
}

void OnScreenJoystick::SetAxes(const Vector2& value) {
    axes_ = glm::clamp(value, Vector2(-1.0f), Vector2(1.0f));
    Publish();
}

void OnScreenJoystick::Publish() {
    if (!isActiveAndEnabled()) return;
    InputAxes& input = gameObject().engine().System<InputAxes>();
    input.Set(horizontalAxis, axes_.x, this);
    input.Set(verticalAxis, axes_.y, this);
}

void OnScreenJoystick::OnDisable() {
    dragging_ = false;
    axes_ = Vector2(0.0f);
    // Releasing drops the share itself, since Publish writes nothing once the component is
    // inactive.
    if (auto* input = gameObject().engine().FindSystem<InputAxes>()) input->Release(this);
}

void OnScreenJoystick::OnDestroy() { OnDisable(); }

}  // namespace forecourt
