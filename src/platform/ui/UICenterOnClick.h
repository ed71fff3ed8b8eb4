#pragma once
// Centres the nearest scroll view above on this object when the object is tapped (or when game
// code calls OnClick itself).
#include "platform/ui/UIClickable.h"

namespace forecourt {

class UICenterOnClick : public UIClickable {
public:
    void OnClick() override;
};

}  // namespace forecourt
