/*
 * Fills a ticket from a pump's order and settles it on a press. WrieInOrder keeps a copy of the
 * order and a link to the pump, and BtnClick later compares the two through StillPayable. A
 * payable press starts the pump, removes the ticket, tidies the list and then books the amount; an
 * outdated ticket is only removed and the list tidied.
 */
#include "shift/OrderInKassa.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/services/FloatText.h"
#include "platform/services/Log.h"
#include "platform/ui/UICenterOnClick.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "rewards/CurrencyArithmetic.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "shift/HoseFuel.h"
#include "shift/Till.h"

namespace forecourt {

namespace {

void SetText(UILabel* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void OrderInKassa::WriteOrderLabels(const Order& _order, UILabel* number, UILabel* liters, UILabel* gasName,
                                    UILabel* cost) {
    SetText(number, _order.orderNum);
    SetText(liters, FloatToText(_order.liters));
    SetText(gasName, _order.gasName);
    SetText(cost, FloatToText(_order.cost));
}

void OrderInKassa::WrieInOrder(const Order& _order, HoseFuel& _hoseFuel) {
    order = _order;
    hoseFuel = _hoseFuel;
    WriteOrderLabels(order, order_orderNumUI.get(), order_LitersUI.get(), order_GasName.get(), order_CostUI.get());
}

bool OrderInKassa::StillPayable() const {
    const HoseFuel* pump = hoseFuel.get();
    // The number matters when the pump has moved on to a newer order that also waits for payment:
    // the state fits, but the number differs, so this ticket can't pay it.
    return pump && !pump->bot && pump->state == StateHoseFuel::WaitStartPourGas &&
           pump->currentOrder.orderNum == order.orderNum;
}

void OrderInKassa::BtnClick() {
    if (gameObject().destroyRequested()) return;
    // Read before StartPoutGas, which moves the pump to Filling; asked afterwards, StillPayable
    // would say no and nothing would be booked.
    const bool payable = StillPayable();
    if (payable) hoseFuel->StartPoutGas();

    gameObject().SetActive(false);
    Destroy(gameObject());
    // The ticket's own work is done; a list without the controller has no panel to tidy.
    Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    if (!shift) return;
    if (GameObject* list = shift->ordersGrid.get()) {
        if (auto* grid = list->GetComponent<UIGrid>()) grid->SetEnabled(true);
        if (auto* centre = list->GetComponent<UICenterOnClick>()) centre->OnClick();
    }
    shift->CheckIsLastOrderInKassa();
    if (!payable) return;
    const int amount = SaturatingTruncate(order.cost);
    Log::Info("Order " + order.orderNum + " settled at the cash desk: " + FloatToText(order.cost) + ", paid " +
              std::to_string(amount));
    shift->AddScore(amount);
    Till::RingForSettledOrder(*this);
}

}  // namespace forecourt
