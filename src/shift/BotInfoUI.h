#pragma once
// The on/off button of one automated attendant on the shift screen. Its picture (a UISprite on
// the same object) says whether the attendant works; the shift controller swaps it.
#include "platform/core/Component.h"

namespace forecourt {

class BotInfoUI : public Component {
public:
    // The attendant's index in Game3d::bots.
    int numBot = 0;

    // Binds the click of the button on the same object.
    void Awake() override;
    void BtnClick();
};

}  // namespace forecourt
