/*
 * Takes the text and the chip's colour from the same gate in one update, so the two cannot
 * disagree. Without a gate both stay as they were, and the label is written only when its text
 * changes.
 */
#include "rewards/WheelStateChip.h"

#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/MapNotice.h"
#include "rewards/WheelTimeBasedItem.h"

namespace forecourt {

std::string WheelStateChip::TextFor(const WheelTimeBasedItem& gate) {
    return gate.available ? std::string(kReadyText) : "Next free spin in " + MapNotice::WaitText(gate.secondsToWait());
}

void WheelStateChip::Update() {
    const WheelTimeBasedItem* g = gate.get();
    if (g == nullptr) return;
    const std::string text = TextFor(*g);
    if (UILabel* l = label.get(); l && l->text != text) l->text = text;
    if (UISprite* c = chip.get()) c->color = g->available ? readyColor : waitingColor;
}

}  // namespace forecourt
