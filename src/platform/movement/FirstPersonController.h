#pragma once
// First-person walking: the move axes push the character relative to where it looks (forward is
// the view's heading on the ground), the look axes turn the body left and right and tilt the view
// up and down. Movement goes through the object's CharacterController, so the character keeps its
// height and is stopped by solid colliders; without one it simply slides.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/movement/InputAxes.h"

namespace forecourt {

class CharacterController;
class GameObject;

class FirstPersonController : public Component {
public:
    float walkSpeed = 5.0f;   // units per second
    float runSpeed = 10.0f;
    float lookSpeed = 120.0f;  // degrees per second at full look deflection
    float minPitch = -80.0f;
    float maxPitch = 80.0f;
    // False holds the character where it stands (a dialog is open); looking around still works.
    bool canWalk = true;
    // The tilting view (usually the camera's object, a child); null: only the body turns.
    Ref<GameObject> view;

    std::string horizontalAxis{InputAxes::kHorizontal};
    std::string verticalAxis{InputAxes::kVertical};
    std::string lookXAxis{InputAxes::kLookX};
    std::string lookYAxis{InputAxes::kLookY};
    std::string runAxis{InputAxes::kRun};

    float pitch() const { return pitch_; }
    bool isRunning() const { return running_; }
    // Last frame's move on the ground, in world units.
    const Vector3& lastMove() const { return lastMove_; }

    void Awake() override;
    void Update() override;

private:
    void Look(float dt);
    void Walk(float dt);

    Ref<CharacterController> controller_;
    float pitch_ = 0.0f;
    bool running_ = false;
    Vector3 lastMove_{0.0f};
};

}  // namespace forecourt
