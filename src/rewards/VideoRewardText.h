#pragma once
// The video reward button's "+N": what the next video pays now. The amount grows when a wheel
// skin is unlocked, so a number fixed when the button was built would promise too little.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class UILabel;

class VideoRewardText : public Component {
public:
    Ref<UILabel> label;

    void Update() override;
};

}  // namespace forecourt
