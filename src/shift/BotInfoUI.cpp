/*
 * Passes a click on the button beside it to the shift controller with this attendant's index;
 * without a button nothing is bound.
 */
#include "shift/BotInfoUI.h"

#include "platform/ui/UIButton.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"

namespace forecourt {

void BotInfoUI::Awake() {
    if (auto* button = GetComponent<UIButton>()) button->onClick.Add(this, &BotInfoUI::BtnClick);
}

void BotInfoUI::BtnClick() {
    if (Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("BotInfoUI::BtnClick")) shift->BtnBot(numBot);
}

}  // namespace forecourt
