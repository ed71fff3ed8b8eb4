#pragma once
// The cash-desk zone in front of the kiosk. The player standing there is offered the button that
// opens the cash-desk panel while an order of theirs waits to be paid; an attendant standing there
// pays its own pump's order, which starts the filling.
//
// Only the attendant that works its pump right now pays there: one that was switched off has
// handed the order to the player, whose ticket books it, so paying it here as well would book it
// twice or start a filling the player has not paid.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class Bot_FillingWorker;
class Collider;

class Kassa : public Component {
public:
    static constexpr const char* kPartName = "cash desk (Kassa)";

    // Whether the player has an order to pay: a copy of FillingWorker's flag.
    bool isKassaEnable = false;
    // An attendant pays only this close to the zone object's spot (in x and in z): at the counter,
    // where it walks to. The zone itself is as wide as the player needs to find it.
    Vector2 attendantReach{1e9f, 1e9f};

    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void HashState(StateHasher& hash) const override;

private:
    void BotStays(Bot_FillingWorker& attendant) const;
};

}  // namespace forecourt
