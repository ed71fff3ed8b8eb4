/*
 * Turns a visitor's stay in a pump's zone into taking an order. The visitor's tag decides the
 * path: a player gets the pump as the current one and, when an order is due, the button, while an
 * attendant takes the order directly. The pump's state is read again on each stay call, so a
 * change is noticed while the visitor stands there. Leaving undoes what the player's stay set up.
 */
#include "shift/AreaTakeOrder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"
#include "shift/ShownObject.h"

namespace forecourt {

void AreaTakeOrder::Start() {
    hoseFuel = GetComponentInParent<HoseFuel>();
    if (hoseFuel) return;
    Log::Error(objectName() + ": an order zone with no pump above it; it stays off");
    SetEnabled(false);
}

void AreaTakeOrder::OnTriggerStay(Collider& other) {
    HoseFuel* pump = hoseFuel.get();
    // A zone without the controller (a test scene's) takes no orders, the attendants' neither.
    Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    if (!pump || !enabled() || !shift) return;
    GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(shift_tags::kPlayer)) {
        PlayerStays(*shift, *pump);
    } else if (visitor.CompareTag(shift_tags::kBot)) {
        if (auto* attendant = visitor.GetComponent<Bot_FillingWorker>()) BotStays(*pump, *attendant);
    }
}

void AreaTakeOrder::PlayerStays(Game3d& shift, HoseFuel& pump) {
    // A staffed pump is not made the player's current one; the button is hidden in case it was
    // still showing.
    if (pump.bot) {
        SetShown(shift.BtnOpenWindowTakeOrderUI, false);
        return;
    }
    // Set before the state is looked at, so the pump is the player's current one at its other
    // steps too, not just while an order is due.
    if (FillingWorker* attendant = ShiftContext::Of(*this).Find<FillingWorker>()) attendant->SetCurHose(&pump);
    if (!pump.CFC || pump.state != StateHoseFuel::WaitTakingOrder) {
        SetShown(shift.BtnOpenWindowTakeOrderUI, false);
        return;
    }
    // While the window shows, the button keeps whatever it shows now.
    const bool windowShows = shift.windowTakeOrder && shift.windowTakeOrder->activeSelf();
    if (!windowShows) SetShown(shift.BtnOpenWindowTakeOrderUI, true);
}

void AreaTakeOrder::BotStays(HoseFuel& pump, Bot_FillingWorker& attendant) {
    // An attendant who merely passes through another's zone takes nothing there.
    if (pump.bot == &attendant && pump.state == StateHoseFuel::WaitTakingOrder) attendant.BtnTakeOrderCar_Bot();
}

void AreaTakeOrder::OnTriggerExit(Collider& other) {
    HoseFuel* pump = hoseFuel.get();
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    // A staffed pump's zone did not set the current pump, so leaving it must not clear the one set
    // elsewhere.
    if (!pump || !shift || !other.gameObject().CompareTag(shift_tags::kPlayer) || pump->bot) return;
    if (FillingWorker* attendant = parts.Find<FillingWorker>()) attendant->SetCurHose(nullptr);
    SetShown(shift->BtnOpenWindowTakeOrderUI, false);
}

}  // namespace forecourt
