#pragma once
// A component that does something when its object is tapped. The input router calls OnClick on
// every enabled clickable of the object that was hit, in component order.
#include "platform/core/Component.h"

namespace forecourt {

class UIClickable : public Component {
public:
    // False makes the object transparent to touches (a disabled button lets them fall through).
    virtual bool acceptsClick() const { return true; }
    virtual void OnClick() = 0;
};

}  // namespace forecourt
