/*
 * Passes a click on the button to the shift controller, together with this attendant's index.
 */
#include "shift/BotInfoUI.h"

#include "platform/ui/UIButton.h"
#include "shift/Game3d.h"

namespace forecourt {

void BotInfoUI::Awake() {
    if (auto* button = GetComponent<UIButton>()) button->onClick.Add(this, &BotInfoUI::BtnClick);
}

void BotInfoUI::BtnClick() {
    if (Game3d::Instance) Game3d::Instance->BtnBot(numBot);
}

}  // namespace forecourt
