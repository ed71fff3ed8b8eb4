#pragma once
// Drives the object's local position.
#include "platform/core/MathTypes.h"
#include "platform/ui/UITweener.h"

namespace forecourt {

class TweenPosition : public UITweener {
public:
    Vector3 from{0.0f, 0.0f, 0.0f};
    Vector3 to{0.0f, 0.0f, 0.0f};

protected:
    void OnUpdate(float curvedFactor, bool isFinished) override;
};

}  // namespace forecourt
