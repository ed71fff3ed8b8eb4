#include "scenes/map/WheelSkinButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/ui/UISprite.h"
#include "rewards/LockItem.h"

namespace forecourt {

void WheelSkinButton::Tap() {
    LockItem* item = lockItem.get();
    if (!item) return;
    if (item->available) {
        Apply();
        Settings::SetString(kChosenSkinKey, gameObject().name);
    } else {
        item->ShowLockDialog();
    }
}

void WheelSkinButton::ApplyChosen(const std::vector<WheelSkinButton*>& skins) {
    if (!Settings::HasKey(kChosenSkinKey)) return;
    const std::string chosen = Settings::GetString(kChosenSkinKey);
    // Only an unlocked skin can be chosen, and nothing locks it again (a New game clears both).
    for (WheelSkinButton* skin : skins)
        if (skin && skin->gameObject().name == chosen) skin->Apply();
}

void WheelSkinButton::Apply() {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (UISprite* cell = cells[i].get()) cell->color = (i % 2 == 0) ? evenCells : oddCells;
}

}  // namespace forecourt
