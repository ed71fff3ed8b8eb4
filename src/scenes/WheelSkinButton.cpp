/*
 * Routes a tap by the lock item's state and paints the cells in two alternating colours.
 */
#include "scenes/WheelSkinButton.h"

#include "platform/ui/UISprite.h"
#include "rewards/LockItem.h"

namespace forecourt {

void WheelSkinButton::Tap() {
    LockItem* item = lockItem.get();
    if (!item) return;
    if (item->available) Apply();
    else item->ShowLockDialog();
}

void WheelSkinButton::Apply() {
    // Index 0 is even; an empty slot keeps its place in the alternation.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (UISprite* cell = cells[i].get()) cell->color = (i % 2 == 0) ? evenCells : oddCells;
}

}  // namespace forecourt
