#pragma once
// Shows how long frames take, in the corner, while the "Show frame time" option is on. The figure
// is a running mean of real frame time, so it stays readable and still follows a slow stretch
// within a second.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace forecourt {

class FrameTimeLabel : public Component {
public:
    Ref<UILabel> label;

    void Update() override;

private:
    float meanSeconds_ = 0.0f;
    float sinceShown_ = 0.0f;
};

}  // namespace forecourt
