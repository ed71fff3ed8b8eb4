// The cash desk on the real shift scene: its zone, the panel and its tickets in pump order, what a
// ticket pays (once), and attendants paying at the desk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/FloatText.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"
#include "shift/OrderInKassa.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// The tests drive the desk as a person would: the player stands in its zone, the panel opens
// through its button, and tickets are clicked through the UI hit test. Results are then read from
// the pump's state, the score and the wallet. The score is compared from zero after a load, but
// the wallet only by its change, so no test depends on the currency held at the start.
class KassaTest : public testing::PlayerFixture {
protected:
    // The tickets the panel lists now, in the list's order.
    std::vector<OrderInKassa*> Tickets() {
        std::vector<OrderInKassa*> tickets;
        for (Transform* child : game().ordersGrid->transform().children()) {
            GameObject& ticket = child->gameObject();
            // A ticket already hidden or marked for destruction can still be a child of the grid,
            // so it is skipped. Counts are therefore right straight after a tap, without waiting
            // for the object to go.
            if (ticket.activeSelf() && !ticket.destroyRequested()) tickets.push_back(ticket.GetComponent<OrderInKassa>());
        }
        return tickets;
    }
    // Needs the desk button to be showing once the player stands there. A failed assertion leaves
    // only this helper, so callers check the ticket count before they index the list.
    void OpenPanel() {
        StandAtDesk();
        ASSERT_TRUE(Tap(game().BtnKassaBtnUI));
        Frames(2);  // the grid lays the tickets out in its next update
    }
    bool TapTicket(OrderInKassa& ticket) { return UIInputRouter::ClickObject(ticket.gameObject()); }
    int score() { return game().currentScore; }
    int wallet() { return RewardedVideoController::Instance->currency; }
};

TEST_F(KassaTest, DeskButtonShowsWhileThePlayerHasAnOrderToPay) {
    LoadShift();
    StandAtDesk();
    EXPECT_FALSE(Shown(game().BtnKassaBtnUI)) << "nothing to pay yet";
    WalkAway();
    PlayerUpToPayment(1);
    StandAtDesk();
    EXPECT_TRUE(Shown(game().BtnKassaBtnUI));
    WalkAway();
    EXPECT_FALSE(Shown(game().BtnKassaBtnUI));

    // Open, the panel hides the button, but the zone shows it again on its next step.
    StandAtDesk();
    ASSERT_TRUE(Tap(game().BtnKassaBtnUI));
    EXPECT_TRUE(Shown(game().kassaUI));
    EXPECT_FALSE(StickShown());
    // The checks above run before any further step, which is why they still see what the tap
    // itself did.
    Frames(4);
    EXPECT_TRUE(Shown(game().BtnKassaBtnUI));
}

TEST_F(KassaTest, TicketsInPumpOrderAndTheLastOneClosesThePanel) {
    LoadShift();
    // Pump 2 is made ready before pump 0, so a list in order of readiness would fail the checks
    // below.
    PlayerUpToPayment(2);
    PlayerUpToPayment(0);
    HoseFuel& withAttendant = pump(3);
    UpToPayment(withAttendant);
    GiveBot(withAttendant);
    OpenPanel();
    std::vector<OrderInKassa*> tickets = Tickets();
    ASSERT_EQ(tickets.size(), 2u) << "a pump with an attendant never gets a ticket";
    EXPECT_EQ(tickets[0]->hoseFuel.get(), &pump(0));
    EXPECT_EQ(tickets[1]->hoseFuel.get(), &pump(2));
    const Order& first = pump(0).currentOrder;
    EXPECT_EQ(tickets[0]->order_orderNumUI->text, first.orderNum);
    EXPECT_EQ(tickets[0]->order_LitersUI->text, FloatToText(first.liters));
    EXPECT_EQ(tickets[0]->order_GasName->text, first.gasName);
    EXPECT_EQ(tickets[0]->order_CostUI->text, FloatToText(first.cost));

    const int walletBefore = wallet();
    ASSERT_TRUE(TapTicket(*tickets[1]));
    EXPECT_EQ(pump(2).state, State::Filling);
    EXPECT_EQ(score(), SaturatingTruncate(pump(2).currentOrder.cost));
    EXPECT_TRUE(Shown(game().kassaUI)) << "one ticket left";
    // Lets the grid place the remaining ticket again before it is tapped.
    Frames(2);
    ASSERT_EQ(Tickets().size(), 1u);
    ASSERT_TRUE(TapTicket(*Tickets()[0]));
    EXPECT_FALSE(Shown(game().kassaUI)) << "the last ticket closes the panel";
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(pump(0).state, State::Filling);
    // Each cost is cut before adding, as each ticket pays on its own: 41.99 and 0.99 would give 41
    // + 0 = 41, while cutting their sum, 42.98, would give 42.
    const int paid = SaturatingTruncate(pump(0).currentOrder.cost) + SaturatingTruncate(pump(2).currentOrder.cost);
    EXPECT_EQ(score(), paid);
    EXPECT_EQ(wallet(), walletBefore + paid);
    EXPECT_EQ(signAlpha(), 0.5f) << "closing recomputed the flag";
    EXPECT_FALSE(ShiftPart<Kassa>().isKassaEnable);
}

TEST_F(KassaTest, ATicketPaysItsCostCutToAWholeNumber) {
    struct Case {
        float cost;
        int paid;
    };
    // 41.99 tells cutting from rounding, which would pay 42. At 0.99 the ticket is still accepted
    // but adds nothing.
    const Case cases[] = {{41.99f, 41}, {42.0f, 42}, {29.0f, 29}, {0.99f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // A new engine for each case brings the score back to zero, so it can be compared with the
        // paid amount directly.
        RestartEngine();
        LoadShift();
        PlayerUpToPayment(1);
        // Set before the panel opens, so the ticket's text and the payment both come from this
        // cost.
        pump(1).currentOrder.cost = c.cost;
        const int walletBefore = wallet();
        OpenPanel();
        ASSERT_EQ(Tickets().size(), 1u);
        EXPECT_EQ(Tickets()[0]->order_CostUI->text, FloatToText(c.cost));
        ASSERT_TRUE(TapTicket(*Tickets()[0]));
        EXPECT_EQ(score(), c.paid);
        EXPECT_EQ(wallet(), walletBefore + c.paid);
    }
}

TEST_F(KassaTest, AnOrderIsBookedOnce) {
    // The list is not refreshed while open: by the time a ticket is pressed its order may be
    // settled another way, handed to an attendant, or replaced by the pump's next order.
    struct Case {
        const char* what;
        std::function<void(HoseFuel&)> change;
        // The state the change leaves the pump in, which the late tap must not alter.
        State after;
    };
    const Case cases[] = {
        {"paid another way", [this](HoseFuel&) { game().GiveAllCarGas(); }, State::Filling},
        {"attendant switched on", [this](HoseFuel& p) { GiveBot(p); }, State::WaitStartPourGas},
        {"the pump's next order waits now",
         [this](HoseFuel& p) {
             game().GiveAllCarGas();
             // Time for the filling to end before the hose comes out. The next car then brings the
             // pump back to the same waiting state, so the state alone cannot tell the old
             // ticket's order from the new one.
             Frames(200);
             p.HoseOut();
             UpToPayment(p);
         },
         State::WaitStartPourGas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadShift();
        PlayerUpToPayment(0);
        OpenPanel();
        ASSERT_EQ(Tickets().size(), 1u);
        // Taken before the change and tapped after it, so the tap reaches the ticket of the
        // earlier order.
        OrderInKassa& ticket = *Tickets()[0];
        HoseFuel& p = pump(0);
        c.change(p);
        // Read after the change, so the comparison covers only what the tap adds.
        const int scoreBefore = score();
        const int walletBefore = wallet();
        ASSERT_TRUE(TapTicket(ticket));
        EXPECT_EQ(p.state, c.after);
        EXPECT_EQ(score(), scoreBefore) << "nothing booked";
        EXPECT_EQ(wallet(), walletBefore);
        EXPECT_FALSE(Shown(game().kassaUI)) << "the ticket went away all the same";
    }
}

TEST_F(KassaTest, AnEmptyPanelClosesToADimSign) {
    LoadShift();
    PlayerUpToPayment(1);
    // Settles the order away from the desk. The sign stays lit and the desk button can still be
    // tapped, until closing the panel dims the one and hides the other.
    game().GiveAllCarGas();
    OpenPanel();
    EXPECT_TRUE(Tickets().empty());
    EXPECT_EQ(signAlpha(), 1.0f);
    ASSERT_TRUE(Tap(Ref<GameObject>(game().kassaUI->transform().Find("BtnCloseKassa")->gameObject())));
    EXPECT_FALSE(Shown(game().kassaUI));
    EXPECT_EQ(signAlpha(), 0.5f);
    EXPECT_FALSE(Shown(game().BtnKassaBtnUI));
}

TEST_F(KassaTest, OnlyThePumpsWorkingAttendantPaysAtTheDesk) {
    struct Case {
        const char* what;
        bool working;
        State after;
        bool scored;
    };
    const Case cases[] = {{"working attendant", true, State::Filling, true},
                          {"switched off: the player's ticket pays it", false, State::WaitStartPourGas, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadShift();
        HoseFuel& p = pump(2);
        UpToPayment(p);
        Bot_FillingWorker& bot = GiveBot(p);
        // Clears only the pump's link to the attendant. The attendant still names this pump, so
        // the case shows that its own link is not enough to pay.
        if (!c.working) p.bot.reset();
        // The body and collider let the desk's trigger zone notice the attendant, and being
        // kinematic keeps gravity from moving it out.
        bot.gameObject().AddComponent<Rigidbody>().isKinematic = true;
        bot.gameObject().AddComponent<SphereCollider>().SetRadius(0.3f);
        bot.transform().SetPosition(ShiftPart<Kassa>().transform().position());
        Frames(4);
        EXPECT_EQ(p.state, c.after);
        EXPECT_EQ(score(), c.scored ? SaturatingTruncate(p.currentOrder.cost) : 0);
    }
}

}  // namespace
}  // namespace forecourt
