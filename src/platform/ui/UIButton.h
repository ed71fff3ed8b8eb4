#pragma once
// A button: its click handlers run when it is tapped while enabled. A disabled button takes no
// touches (they reach whatever lies below) and its widget is drawn in `disabledColor`.
#include "platform/core/MathTypes.h"
#include "platform/ui/UIClickable.h"
#include "platform/ui/UIHandlerList.h"

namespace forecourt {

class UIButton : public UIClickable {
public:
    UIHandlerList onClick;
    // Multiplies the widget's colour while the button is disabled.
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    bool acceptsClick() const override { return isEnabled_; }
    void OnClick() override;

private:
    bool isEnabled_ = true;
};

}  // namespace forecourt
