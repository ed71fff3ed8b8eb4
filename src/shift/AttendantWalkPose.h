#pragma once
// Makes an attendant figure walk while its animator's "IsWalk" is set: the legs and arms swing
// in step and the body bobs, and they settle back to standing when it stops. Runs on game time,
// so a figure stands still with the shift.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Animator;
class GameObject;

class AttendantWalkPose : public Component {
public:
    // Each limb hangs from its object's origin (hip or shoulder) and swings about its x axis.
    Ref<GameObject> leftLeg, rightLeg, leftArm, rightArm;
    // Lifted by the bob; its resting height is taken before the first frame.
    Ref<GameObject> body;
    float stepsPerSecond = 2.2f;
    float legSwingDegrees = 28.0f;
    float armSwingDegrees = 22.0f;
    float bobHeight = 0.05f;
    // How fast a swing dies away when the figure stops, per second.
    float settleRate = 8.0f;

    void Start() override;
    void Update() override;

    float phase() const { return phase_; }
    float swing() const { return swing_; }

private:
    void Pose();

    Ref<Animator> animator_;
    float phase_ = 0.0f;  // radians; one full turn is two steps
    float swing_ = 0.0f;  // 0 standing .. 1 walking
    float bodyRestY_ = 0.0f;
};

}  // namespace forecourt
