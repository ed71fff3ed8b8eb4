/*
 * Update advances two values, the place in the stride and the strength of the swing, and Pose
 * computes the limb angles and body height from them. The walk flag is read from the same
 * parameter that Bot_FillingWorker writes to its animator.
 */
#include "shift/AttendantWalkPose.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "shift/Bot_FillingWorker.h"

namespace forecourt {

namespace {

constexpr float kPi = 3.14159265f;

void Swing(const Ref<GameObject>& limb, float degrees) {
    if (limb) limb->transform().SetLocalEulerAngles(Vector3(degrees, 0.0f, 0.0f));
}

}  // namespace

void AttendantWalkPose::Start() {
    animator_ = GetComponent<Animator>();
    if (body) bodyRestY_ = body->transform().localPosition().y;
}

void AttendantWalkPose::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const bool walking = animator_ && animator_->GetBool(Bot_FillingWorker::kWalkParameter);
    if (walking) {
        // One step is half a turn: at 2.2 steps per second, 0.1 s adds 0.22 pi. The remainder
        // keeps the phase below a full turn.
        phase_ = std::fmod(phase_ + dt * stepsPerSecond * kPi, 2.0f * kPi);
        swing_ = std::min(1.0f, swing_ + dt * settleRate);
    } else {
        // The phase stands still while the swing fades, so the limbs return straight to rest, in
        // 0.125 s from full swing at the default rate.
        swing_ = std::max(0.0f, swing_ - dt * settleRate);
    }
    Pose();
}

void AttendantWalkPose::Pose() {
    const float s = std::sin(phase_) * swing_;
    Swing(leftLeg, s * legSwingDegrees);
    Swing(rightLeg, -s * legSwingDegrees);
    // Arms swing against the legs on their side, as people walk.
    Swing(leftArm, -s * armSwingDegrees);
    Swing(rightArm, s * armSwingDegrees);
    if (body) {
        Vector3 at = body->transform().localPosition();
        // Built on the resting height, so the bob cannot add up over frames. The absolute value
        // gives one rise per step.
        at.y = bodyRestY_ + std::fabs(std::sin(phase_)) * bobHeight * swing_;
        body->transform().SetLocalPosition(at);
    }
}

}  // namespace forecourt
