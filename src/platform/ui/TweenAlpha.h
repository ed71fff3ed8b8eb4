#pragma once
// Drives the alpha of the widget on the same object (which its children inherit).
#include "platform/ui/UITweener.h"

namespace forecourt {

class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnUpdate(float curvedFactor, bool isFinished) override;

private:
    bool warned_ = false;
};

}  // namespace forecourt
