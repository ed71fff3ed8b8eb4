#pragma once
// A wheel skin in the casino: a lock item's button. A tap on a locked skin opens its lock dialog;
// on an unlocked one it dresses the wheel's cells in the skin's colours and is stored as the
// player's choice, which dresses the wheel again whenever the map (and its wheel) is built anew.
#include <string>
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

    static constexpr const char* kChosenSkinKey = "WheelSkin";

    void Tap();
    void Apply();

    // Dresses the wheel in the stored choice among `skins`; called when the wheel is built.
    static void ApplyChosen(const std::vector<WheelSkinButton*>& skins);
};

}  // namespace forecourt
