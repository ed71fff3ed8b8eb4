#pragma once
// What the pumps ask of the first-shift tutorial: whether it listens, and the next hint when a
// pump the player works passes a step. The tutorial itself (`TutorialHelpScript`) lives with the
// screen shell, which builds on the shift and the road; the shift reaches it through this base so
// that it never depends on them.
#include "platform/core/Component.h"

namespace forecourt {

class ShiftTutorial : public Component {
public:
    static constexpr const char* kPartName = "first-shift tutorial (ShiftTutorial)";

    // Read by the pumps before they report a step.
    bool isTutorialActive = false;

    // Shows the next hint; does nothing once the tutorial is over (or was never needed).
    virtual void NextFrame() = 0;
    // The hint shown while the tutorial runs, from 0; -1 when it is over or was never needed.
    virtual int runningHint() const = 0;
};

}  // namespace forecourt
