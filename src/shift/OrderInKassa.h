#pragma once
// One ticket on the cash-desk panel: an order of the player that waits to be paid. Pressing it
// pays the order, which starts its pump filling, and takes the ticket off the panel.
//
// The list is built when the panel opens and is not refreshed while it is open, so a ticket can
// outlive what it stands for: its order may have been paid another way, or the pump's attendant
// switched on (the attendant then pays it). Such a ticket only goes away when pressed; an order's
// amount is booked exactly once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shift/Order.h"

namespace forecourt {

class HoseFuel;
class UILabel;

class OrderInKassa : public Component {
public:
    Ref<UILabel> order_orderNumUI;
    Ref<UILabel> order_LitersUI;
    Ref<UILabel> order_GasName;
    Ref<UILabel> order_CostUI;
    Ref<HoseFuel> hoseFuel;
    Order order;

    void WrieInOrder(const Order& _order, HoseFuel& _hoseFuel);
    void BtnClick();

    // The four fields of an order as the order window and the tickets show them.
    static void WriteOrderLabels(const Order& _order, UILabel* number, UILabel* liters, UILabel* gasName, UILabel* cost);

private:
    // The pump still waits for payment of this very order, and it is the player's to pay.
    bool StillPayable() const;
};

}  // namespace forecourt
