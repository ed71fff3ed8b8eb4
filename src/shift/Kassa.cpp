/*
 * Trigger events of the desk zone drive this code. While the player stays inside, the button
 * follows isKassaEnable on each stay event, and leaving hides it. An attendant's stay goes to
 * BotStays, which has it pay once it is near enough and its pump waits for payment.
 */
#include "shift/Kassa.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/StateHasher.h"
#include "platform/physics/Collider.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"

namespace forecourt {

void Kassa::Awake() { ShiftContext::Of(*this).Register(*this); }

void Kassa::OnTriggerStay(Collider& other) {
    GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(shift_tags::kPlayer)) {
        // A desk without the controller (a test's) has no button to offer.
        const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
        if (shift && shift->BtnKassaBtnUI) shift->BtnKassaBtnUI->SetActive(isKassaEnable);
    } else if (visitor.CompareTag(shift_tags::kBot)) {
        if (auto* attendant = visitor.GetComponent<Bot_FillingWorker>()) BotStays(*attendant);
    }
}

void Kassa::BotStays(Bot_FillingWorker& attendant) const {
    // The offset is in the zone's own space, so a turned zone turns the reach with it;
    // attendantReach.y is the limit along z.
    const Vector3 offset = transform().InverseTransformPoint(attendant.transform().position());
    if (std::abs(offset.x) > attendantReach.x || std::abs(offset.z) > attendantReach.y) return;
    // Stay events repeat while the attendant stands here; once its pump has left WaitStartPourGas,
    // this check stops further payments.
    const HoseFuel* pump = attendant.hoseFuelForThisBot.get();
    if (pump && pump->bot == &attendant && pump->state == StateHoseFuel::WaitStartPourGas) attendant.BtnTakeFood_Bot();
}

void Kassa::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(shift_tags::kPlayer) || !isKassaEnable) return;
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    if (shift && shift->BtnKassaBtnUI) shift->BtnKassaBtnUI->SetActive(false);
}

void Kassa::HashState(StateHasher& hash) const { hash.Plain(isKassaEnable); }

}  // namespace forecourt
