#pragma once
// A wheel skin in the casino: a lock item's button. A tap on a locked skin opens its lock dialog;
// on an unlocked one it dresses the wheel's cells in the skin's colours.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class LockItem;
class UISprite;

class WheelSkinButton : public Component {
public:
    Ref<LockItem> lockItem;
    Color evenCells;
    Color oddCells;
    // Every picture of the wheel's cells, in cell order (the spinning wheel and its still copy).
    std::vector<Ref<UISprite>> cells;

    void Tap();
    void Apply();
};

}  // namespace forecourt
