#pragma once
// The casino panel's line under its title: the free spin's true state, "Spin ready!" or how long
// until the next one. It reads the gate every frame rather than any reward's badge, so it never
// promises a spin that the gate would refuse.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class UILabel;
class UISprite;
class WheelTimeBasedItem;

class WheelStateChip : public Component {
public:
    static constexpr const char* kReadyText = "Spin ready!";

    Ref<WheelTimeBasedItem> gate;
    Ref<UILabel> label;
    Ref<UISprite> chip;
    Color readyColor = Color::White();
    Color waitingColor = Color::White();

    void Update() override;
    // The text for the gate as it stands.
    static std::string TextFor(const WheelTimeBasedItem& gate);
};

}  // namespace forecourt
