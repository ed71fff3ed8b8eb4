#pragma once
// The cash-desk zone in front of the kiosk. The player standing there is offered the button that
// opens the cash-desk panel while an order of theirs waits to be paid; an attendant standing there
// pays its own pump's order, which starts the filling.
//
// Only the attendant that works its pump right now pays there: one that was switched off has
// handed the order to the player, whose ticket books it, so paying it here as well would book it
// twice or start a filling the player has not paid.
#include "platform/core/Component.h"

namespace forecourt {

class Bot_FillingWorker;
class Collider;

class Kassa : public Component {
public:
    static Kassa* Instance;

    // Whether the player has an order to pay: a copy of FillingWorker's flag.
    bool isKassaEnable = false;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static void BotStays(Bot_FillingWorker& attendant);
};

}  // namespace forecourt
