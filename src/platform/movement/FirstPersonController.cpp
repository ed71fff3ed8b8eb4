/*
 * Turns input axes into looking and walking each frame. Look runs before Walk, so a step already
 * follows the new heading. Yaw turns the object itself, while pitch goes only to the view object
 * and so does not affect the walking direction.
 */
#include "platform/movement/FirstPersonController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

namespace forecourt {

void FirstPersonController::Awake() { controller_ = GetComponent<CharacterController>(); }

void FirstPersonController::Update() {
    const float dt = Time::deltaTime();
    Look(dt);
    Walk(dt);
}

void FirstPersonController::Look(float dt) {
    const InputAxes& input = gameObject().engine().System<InputAxes>();
    const float yawDelta = input.Get(lookXAxis) * lookSpeed * dt;
    if (yawDelta != 0.0f) {
        transform().SetRotation(glm::angleAxis(glm::radians(yawDelta), Vector3(0, 1, 0)) * transform().rotation());
    }
    // Pushing the look stick up tilts the view up, which is a negative pitch about +x.
    pitch_ = std::clamp(pitch_ - input.Get(lookYAxis) * lookSpeed * dt, minPitch, maxPitch);
    // Pitch is written whole from pitch_, replacing whatever local rotation the view had.
    if (GameObject* viewObject = view.get()) viewObject->transform().SetLocalEulerAngles(Vector3(pitch_, 0.0f, 0.0f));
}

void FirstPersonController::Walk(float dt) {
    const InputAxes& input = gameObject().engine().System<InputAxes>();
    Vector2 move = canWalk ? Vector2(input.Get(horizontalAxis), input.Get(verticalAxis)) : Vector2(0.0f);
    // Without this a full diagonal (1, 1) would be about 41% faster; shorter inputs keep their
    // length for slow walking.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    running_ = input.Get(runAxis) > 0.5f;
    Vector3 forward = transform().forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : Vector3(0, 0, 1);
    // The level heading turned a quarter to the right: forward (0, 0, 1) gives (1, 0, 0).
    const Vector3 right(forward.z, 0.0f, -forward.x);
    const Vector3 delta = (right * move.x + forward * move.y) * (running_ ? runSpeed : walkSpeed) * dt;
    // Tried again while missing, as the controller may be added after Awake.
    if (!controller_) controller_ = GetComponent<CharacterController>();
    if (CharacterController* controller = controller_.get()) {
        lastMove_ = controller->Move(delta);
    } else {
        transform().SetPosition(transform().position() + delta);
        lastMove_ = delta;
    }
}

}  // namespace forecourt
