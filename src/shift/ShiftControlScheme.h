#pragma once
// What the shift asks of the control-scheme chooser when it opens: switch on the chosen way of
// turning the view (the on-screen look stick, or the device's tilt). The chooser (`GyroChecker`)
// lives with the screen shell, which builds on the shift; the shift reaches it through this base.
#include "platform/core/Component.h"

namespace forecourt {

class ShiftControlScheme : public Component {
public:
    static constexpr const char* kPartName = "control-scheme chooser (ShiftControlScheme)";

    virtual void SetGyroChecker() = 0;
};

}  // namespace forecourt
