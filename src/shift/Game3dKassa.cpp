// The order window and the cash-desk panel of the shift controller.
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/UIGrid.h"
#include "shift/FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/OrderInKassa.h"
#include "shift/ShiftContext.h"
#include "shift/ShownObject.h"

namespace forecourt {

namespace {
// Tickets already pressed stay in the list until the end of the frame; they no longer count.
int LivingTickets(const GameObject& list) {
    int count = 0;
    for (const Transform* child : list.transform().children())
        if (!child->gameObject().destroyRequested()) ++count;
    return count;
}

}  // namespace

void Game3d::WrieInOrder(const Order& _order) {
    OrderInKassa::WriteOrderLabels(_order, order_orderNumUI.get(), order_LitersUI.get(), order_GasName.get(),
                                   order_CostUI.get());
}

void Game3d::BtnOpenKassa() {
    SetShown(kassaUI, true);
    UpdateKassa();
    SetShown(BtnKassaBtnUI, false);
    if (FillingWorker* player = ShiftContext::Of(*this).Find<FillingWorker>()) player->ShowJoystick(false);
}

void Game3d::UpdateKassa() {
    GameObject* list = ordersGrid.get();
    if (!list) return;
    for (Transform* child : list->transform().children()) {
        child->gameObject().SetActive(false);
        Destroy(child->gameObject());
    }
    for (const Ref<HoseFuel>& pumpRef : hoseFuels_All()) {
        HoseFuel* pump = pumpRef.get();
        if (!pump || pump->bot || pump->state != StateHoseFuel::WaitStartPourGas || !orderInKassaPrefab) continue;
        GameObject& ticket = Instantiate(orderInKassaPrefab, &list->transform());
        if (auto* entry = ticket.GetComponent<OrderInKassa>()) entry->WrieInOrder(pump->currentOrder, *pump);
    }
    if (auto* grid = list->GetComponent<UIGrid>()) grid->SetEnabled(true);
}

void Game3d::BtnCloseKassa() {
    SetShown(kassaUI, false);
    // Without the player attendant (a test's) nobody is held still or waits at the desk.
    FillingWorker* player = ShiftContext::Of(*this).Find<FillingWorker>();
    if (player) player->Check_isNeedGoInKassa();
    SetShown(BtnKassaBtnUI, player && player->isNeedGoInKassa);
    if (player) player->ShowJoystick(true);
}

void Game3d::CheckIsLastOrderInKassa() {
    const GameObject* list = ordersGrid.get();
    // A pressed ticket must have requested its destruction before this call, or it still counts.
    // With two tickets, the first press leaves 1 and the panel stays open; the second leaves 0 and
    // closes it.
    if (list && LivingTickets(*list) == 0) BtnCloseKassa();
}

}  // namespace forecourt
