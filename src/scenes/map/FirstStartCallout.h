#pragma once
// Until the player's first shift starts (the tutorial has not yet run: "IsNeedTutorial" is still
// 1), the owned station's pin pulses and a callout over it says what to do: "Your station: open it
// and press Start shift". The map is the first thing a new player sees, and its one way into the
// game is that station's information. While a panel or dialog lies over it, the callout steps
// aside (the pulse stays): half a sentence peeking out from under a window says nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class Transform;

class FirstStartCallout : public Component {
public:
    static constexpr const char* kText = "Your station: open it and press Start shift";

    Ref<GameObject> callout;
    Ref<GameObject> pulse;
    // Whatever under this tree takes a tap over the callout (the map, its pins) does not cover it.
    Ref<GameObject> map;

    void Update() override;
    static bool FirstShiftStillAhead();

private:
    bool Covered() const;
};

}  // namespace forecourt
