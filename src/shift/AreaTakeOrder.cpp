/*
 * Turns the trigger events of one pump's zone into order handling. OnTriggerStay sorts visitors by
 * tag, and the pump's state is read afresh on each event, so the button follows the pump while the
 * player stands still. A pump with an attendant assigned is closed to the player here.
 */
#include "shift/AreaTakeOrder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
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
    // The shift is checked here because PlayerStays dereferences Game3d::Instance without a check
    // of its own.
    if (!pump || !enabled() || !Game3d::Instance) return;
    GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(shift_tags::kPlayer)) {
        PlayerStays(*pump);
    } else if (visitor.CompareTag(shift_tags::kBot)) {
        if (auto* attendant = visitor.GetComponent<Bot_FillingWorker>()) BotStays(*pump, *attendant);
    }
}

void AreaTakeOrder::PlayerStays(HoseFuel& pump) {
    Game3d& shift = *Game3d::Instance;
    // With an attendant on the pump, the player is not given it as the current hose.
    if (pump.bot) {
        SetShown(shift.BtnOpenWindowTakeOrderUI, false);
        return;
    }
    // Set before the state is tested, so the pump becomes the player's current one even when no
    // order is waiting.
    if (FillingWorker::Instance) FillingWorker::Instance->SetCurHose(&pump);
    if (!pump.CFC || pump.state != StateHoseFuel::WaitTakingOrder) {
        SetShown(shift.BtnOpenWindowTakeOrderUI, false);
        return;
    }
    // While the window shows, the button keeps whatever it shows now.
    const bool windowShows = shift.windowTakeOrder && shift.windowTakeOrder->activeSelf();
    if (!windowShows) SetShown(shift.BtnOpenWindowTakeOrderUI, true);
}

void AreaTakeOrder::BotStays(HoseFuel& pump, Bot_FillingWorker& attendant) {
    // An attendant crossing the zone of another pump must not take that pump's order.
    if (pump.bot == &attendant && pump.state == StateHoseFuel::WaitTakingOrder) attendant.BtnTakeOrderCar_Bot();
}

void AreaTakeOrder::OnTriggerExit(Collider& other) {
    HoseFuel* pump = hoseFuel.get();
    // When an attendant works the pump, the player's leaving changes neither the current hose nor
    // the button.
    if (!pump || !Game3d::Instance || !other.gameObject().CompareTag(shift_tags::kPlayer) || pump->bot) return;
    if (FillingWorker::Instance) FillingWorker::Instance->SetCurHose(nullptr);
    SetShown(Game3d::Instance->BtnOpenWindowTakeOrderUI, false);
}

}  // namespace forecourt
