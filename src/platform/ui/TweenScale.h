#pragma once
// Drives the object's local scale.
#include "platform/core/MathTypes.h"
#include "platform/ui/UITweener.h"

namespace forecourt {

class TweenScale : public UITweener {
public:
    Vector3 from{1.0f, 1.0f, 1.0f};
    Vector3 to{1.0f, 1.0f, 1.0f};

protected:
    void OnUpdate(float curvedFactor, bool isFinished) override;
};

}  // namespace forecourt
