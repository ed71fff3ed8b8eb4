#pragma once
// Drives the object's local rotation through Euler angles in degrees: each angle is blended on its
// own, so from (0, 0, 350) to (0, 0, 10) turns the long way round, as the numbers say.
#include "platform/core/MathTypes.h"
#include "platform/ui/UITweener.h"

namespace forecourt {

class TweenRotation : public UITweener {
public:
    Vector3 from{0.0f, 0.0f, 0.0f};
    Vector3 to{0.0f, 0.0f, 0.0f};

protected:
    void OnUpdate(float curvedFactor, bool isFinished) override;
};

}  // namespace forecourt
