// The player attendant on the real shift scene: the order zone's button, the order window, the
// hose buttons, the cash-desk sign, and presses that come when they no longer apply.
#include <gtest/gtest.h>

#include "platform/movement/InputAxes.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/services/FloatText.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// Puts cars at pumps, moves the player in and out of the pump zones and presses the on-screen
// buttons, then checks the pump's state, what is visible and what was logged. LoadShift comes
// first in each test, and the steps after it share one live scene, so their order matters.
// Standing at a pump makes it the attendant's curHose, which the hose buttons act on, while an
// open order window keeps the pump it was opened for. Some steps drive a pump or call a handler
// directly, to reach a moment without playing through all that leads to it.
class FillingWorkerTest : public testing::PlayerFixture {};

TEST_F(FillingWorkerTest, OrderZoneOffersTheOrderButtonOnlyForTheCarThatWaitsForItsOrder) {
    struct Case {
        const char* what;
        bool car;
        State state;
        bool attendant;
        bool shown;
    };
    const Case cases[] = {
        {"no car", false, State::WaitCar, false, false},
        {"car waits for its order", true, State::WaitTakingOrder, false, true},
        {"order already taken", true, State::WaitHoseIn, false, false},
        {"an attendant works the pump", true, State::WaitTakingOrder, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each row, so no car, bot or pump state carries over from the row
        // before.
        RestartEngine();
        LoadShift();
        HoseFuel& p = pump(1);
        if (c.car) CarArrives(p);
        // Written after the car's arrival, which sets a state of its own. The "order already
        // taken" row gets to WaitHoseIn this way without any order being made.
        p.state = c.state;
        if (c.attendant) GiveBot(p);
        StandAtPump(1);
        EXPECT_EQ(Shown(game().BtnOpenWindowTakeOrderUI), c.shown);
        EXPECT_EQ(attendant().curHose.get(), c.attendant ? nullptr : &p) << "a pump with an attendant is not the player's";
        WalkAway();
        EXPECT_FALSE(Shown(game().BtnOpenWindowTakeOrderUI));
        EXPECT_EQ(attendant().curHose.get(), nullptr);
    }
}

TEST_F(FillingWorkerTest, OneCarServedThroughTheButtons) {
    LoadShift();
    HoseFuel& p = pump(2);
    CarFuelController& car = CarArrives(p);
    StandAtPump(2);
    // Read before the tap, because opening the window is what uses up the next order number.
    const int numberBefore = game().randomNumberOrder;
    ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    EXPECT_TRUE(Shown(game().windowTakeOrder));
    EXPECT_FALSE(Shown(game().BtnOpenWindowTakeOrderUI));
    EXPECT_FALSE(StickShown()) << "the window keeps the player at the pump";
    EXPECT_EQ(game().randomNumberOrder, numberBefore + 1);
    EXPECT_EQ(game().order_orderNumUI->text, p.currentOrder.orderNum);
    EXPECT_EQ(game().order_LitersUI->text, FloatToText(p.currentOrder.liters));
    EXPECT_EQ(game().order_GasName->text, p.currentOrder.gasName);
    EXPECT_EQ(game().order_CostUI->text, FloatToText(p.currentOrder.cost));
    // The player still stands in the zone, so these frames give it the chance to offer the button
    // again. It must stay hidden for as long as the window shows.
    Frames(4);
    EXPECT_FALSE(Shown(game().BtnOpenWindowTakeOrderUI)) << "hidden while the window shows, though the player stays";

    ASSERT_TRUE(Tap(Ref<GameObject>(TakeOrderButton())));
    EXPECT_FALSE(Shown(game().windowTakeOrder));
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(p.state, State::WaitHoseIn);
    Frames(4);
    EXPECT_FALSE(Shown(game().BtnOpenWindowTakeOrderUI)) << "no second order for this car";
    ASSERT_TRUE(Shown(game().BtnHoseInUI));
    // The sign is dim at 0.5 while no pump of the player's waits for payment. Putting the hose in
    // below makes one wait, and the sign goes to 1.0.
    EXPECT_EQ(signAlpha(), 0.5f);

    ASSERT_TRUE(Tap(game().BtnHoseInUI));
    EXPECT_EQ(p.state, State::WaitStartPourGas);
    EXPECT_EQ(signAlpha(), 1.0f);
    EXPECT_TRUE(ShiftPart<Kassa>().isKassaEnable);
    // Filling starts with the payment and not with the hose, so without this call the pump would
    // stay in WaitStartPourGas and the frames below would fill nothing.
    PayAtCashDesk(p);
    Frames(200);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    ASSERT_TRUE(Shown(game().BtnHoseOutUI));
    ASSERT_TRUE(Tap(game().BtnHoseOutUI));
    EXPECT_EQ(p.state, State::WaitCar);
    // The pump is already back in WaitCar here, so the car is checked through the reference kept
    // from its arrival.
    EXPECT_TRUE(car.isFullFuel);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(FillingWorkerTest, LeavingThePumpZoneHidesEveryButtonOfThatPump) {
    LoadShift();
    HoseFuel& p = pump(0);
    CarArrives(p);
    // Takes the order without the window, which leaves the pump in WaitHoseIn, the state in which
    // the hose-in button is offered.
    p.GenerateOrder(false);
    p.OrderAccepted();
    StandAtPump(0);
    ASSERT_TRUE(Shown(game().BtnHoseInUI));
    WalkAway();
    EXPECT_FALSE(Shown(game().BtnHoseInUI));
    EXPECT_FALSE(Shown(game().BtnHoseOutUI));
    EXPECT_FALSE(Shown(game().BtnOpenWindowTakeOrderUI));
    EXPECT_EQ(attendant().curHose.get(), nullptr);
}

TEST_F(FillingWorkerTest, MoveKeysHoldStillWhileTheOrderWindowIsOpen) {
    LoadShift();
    CarArrives(pump(3));
    StandAtPump(3);
    ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    InputAxes& axes = engine().System<InputAxes>();
    int keys = 0;
    // Set once and held for the rest of the test. The walk after the window closes therefore comes
    // from the same press, with no new one needed.
    axes.Set(InputAxes::kVertical, 1.0f, &keys);  // W held down
    const Vector3 before = player().transform().position();
    Frames(30);
    EXPECT_EQ(player().transform().position(), before);
    EXPECT_EQ(attendant().curHose.get(), &pump(3));

    ASSERT_TRUE(Tap(Ref<GameObject>(TakeOrderButton())));
    Frames(30);
    EXPECT_GT(glm::length(player().transform().position() - before), 1.0f) << "walks again once the window closes";
    // Releases under the same address the value was set with, while that local variable still
    // exists.
    axes.Release(&keys);
}

// The three cases share one scene and leave their pumps changed, so each uses pumps of its own: 0
// with 1, then 2, then 3.
TEST_F(FillingWorkerTest, PressesThatNoLongerApplyChangeNothing) {
    // Each case opens the order window at pump 0, changes the world under it, then takes the order.
    LoadShift();
    HoseFuel& p0 = pump(0);
    CarArrives(p0);
    StandAtPump(0);
    ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    // Into another pump's zone, one that is filling: the window still belongs to pump 0.
    HoseFuel& p1 = pump(1);
    UpToPayment(p1);
    PayAtCashDesk(p1);
    // The check after the press needs this pump still in Filling, so its tank must not fill up
    // during the frames and the tap in between.
    p1.maxFuel = 50.0f;
    // Sets the position directly, since the move keys do nothing while the window is open.
    player().transform().SetPosition(PumpSpot(1));
    Frames(4);
    ASSERT_EQ(attendant().curHose.get(), &p1);
    ASSERT_TRUE(Tap(Ref<GameObject>(TakeOrderButton())));
    EXPECT_EQ(p1.state, State::Filling) << "a filling pump is not sent back for a second order";
    EXPECT_EQ(p0.state, State::WaitHoseIn);

    // Out of every zone with the window open: the take-order press has its own pump, no crash.
    HoseFuel& p2 = pump(2);
    CarArrives(p2);
    StandAtPump(2);
    ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    player().transform().SetPosition(shift_layout::kPlayerStart);
    Frames(4);
    // Proves that the press below has no current pump to fall back on, so p2 can only be reached
    // through the window.
    ASSERT_EQ(attendant().curHose.get(), nullptr);
    ASSERT_TRUE(Tap(Ref<GameObject>(TakeOrderButton())));
    EXPECT_EQ(p2.state, State::WaitHoseIn);

    // The pump's attendant is switched on while the window is open: the press only closes it.
    HoseFuel& p3 = pump(3);
    CarArrives(p3);
    StandAtPump(3);
    ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    GiveBot(p3);
    ASSERT_TRUE(Tap(Ref<GameObject>(TakeOrderButton())));
    // The order is left untaken, for the pump's attendant to take.
    EXPECT_EQ(p3.state, State::WaitTakingOrder);
    EXPECT_FALSE(Shown(game().windowTakeOrder));
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(FillingWorkerTest, ASecondHoseOutPressDoesNotReleaseTheNextCar) {
    LoadShift();
    HoseFuel& p = pump(1);
    UpToPayment(p);
    PayAtCashDesk(p);
    Frames(200);
    // The next car has to be queued before the first is released, so that it can take the pump
    // between the two presses.
    CarFuelController& next = MakeCar();
    p.AddCarInQueue(next);
    StandAtPump(1);
    ASSERT_TRUE(Shown(game().BtnHoseOutUI));
    GameObject& button = *game().BtnHoseOutUI;
    // No frame runs from this click to the second press, so the zone has no chance to update the
    // buttons or the current pump in between.
    ASSERT_TRUE(UIInputRouter::ClickObject(button));
    EXPECT_FALSE(button.activeSelf()) << "hidden with the press, not a physics step later";
    p.CarDrove(next);
    // The same button pressed again before the zone runs (as a second tap in one frame would).
    attendant().BtnHoseOut();
    // Had the second press counted, the pump would have let the next car go unserved, as a
    // hose-out ends in WaitCar with the car marked full.
    EXPECT_EQ(p.state, State::WaitTakingOrder);
    EXPECT_EQ(p.CFC.get(), &next);
    EXPECT_FALSE(next.isFullFuel);
}

TEST_F(FillingWorkerTest, HandlersActOnlyOnAPumpThePlayerMayWork) {
    LoadShift();
    FillingWorker& worker = attendant();
    // No current pump at all: every handler is a no-op.
    worker.BtnOpenWindowTakeOrder();
    worker.BtnTakeOrderCar();
    worker.BtnHoseIn();
    worker.BtnHoseOut();
    EXPECT_FALSE(Shown(game().windowTakeOrder));
    EXPECT_FALSE(worker.isNeedGoInKassa);

    HoseFuel& p = pump(0);
    CarArrives(p);
    p.GenerateOrder(false);
    p.OrderAccepted();
    // Makes the pump current without the player standing there, so the handlers are tested apart
    // from the zone.
    worker.SetCurHose(&p);
    // From here one condition changes at a time: first the right state but a bot on the pump, then
    // no bot but the wrong press for the state, and last a press that meets both.
    GiveBot(p);
    worker.BtnHoseIn();
    EXPECT_EQ(p.state, State::WaitHoseIn) << "the attendant's pump";
    EXPECT_FALSE(worker.isNeedGoInKassa);
    p.bot.reset();
    worker.BtnHoseOut();
    EXPECT_EQ(p.state, State::WaitHoseIn) << "hose out only once the tank is full";
    worker.BtnHoseIn();
    EXPECT_EQ(p.state, State::WaitStartPourGas);
    EXPECT_TRUE(worker.isNeedGoInKassa);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(FillingWorkerTest, SignFollowsTheFlagOnlyAtItsMoments) {
    LoadShift();
    EXPECT_EQ(signAlpha(), 0.5f) << "dimmed from the start";
    EXPECT_FALSE(ShiftPart<Kassa>().isKassaEnable);
    PlayerUpToPayment(0);
    EXPECT_EQ(signAlpha(), 1.0f);
    // Paid another way: the sign stays lit until the flag is next recomputed.
    game().GiveAllCarGas();
    // Time alone must not update the sign; the flag is worked out again only when something asks
    // for it.
    Frames(4);
    EXPECT_EQ(signAlpha(), 1.0f);
    EXPECT_TRUE(ShiftPart<Kassa>().isKassaEnable);
    attendant().Check_isNeedGoInKassa();
    EXPECT_EQ(signAlpha(), 0.5f);
    EXPECT_FALSE(ShiftPart<Kassa>().isKassaEnable);

    // A pump with an attendant does not count; one of the player's does.
    HoseFuel& p2 = pump(2);
    // This pump waits for payment throughout the checks below, so the flag turns on the bot alone.
    UpToPayment(p2);
    GiveBot(p2);
    attendant().Check_isNeedGoInKassa();
    EXPECT_FALSE(attendant().isNeedGoInKassa);
    p2.bot.reset();
    attendant().Check_isNeedGoInKassa();
    EXPECT_TRUE(attendant().isNeedGoInKassa);
    EXPECT_EQ(signAlpha(), 1.0f);
}

TEST_F(FillingWorkerTest, SpeedsOfThePlayer) {
    LoadShift();
    FirstPersonController& walker = *attendant().FPS;
    // Walking and running speeds are equal, so running gains nothing. Exact comparison works
    // because 4, 6 and 3.5 have exact float values.
    EXPECT_EQ(walker.walkSpeed, 4.0f) << "set when the shift opens";
    EXPECT_EQ(walker.runSpeed, 4.0f);
    attendant().SetLevel(2);
    EXPECT_EQ(walker.walkSpeed, 6.0f);
    attendant().SetSpeed(3.5f);
    EXPECT_EQ(walker.runSpeed, 3.5f);
}

TEST_F(FillingWorkerTest, TheViewKeySwitchesBetweenThePlayersEyesAndTheOverview) {
    LoadShift();
    Camera* eyes = player().transform().Find("PlayerEyes")->gameObject().GetComponent<Camera>();
    Camera* overview = GameObject::Find("OverviewCamera")->GetComponent<Camera>();
    GameObject& figure = player().transform().Find("Figure")->gameObject();
    EXPECT_TRUE(eyes->enabled());
    EXPECT_FALSE(overview->enabled());
    EXPECT_FALSE(figure.activeSelf()) << "the player does not see their own body";
    EXPECT_EQ(Camera::main(), eyes);

    InputAxes& axes = engine().System<InputAxes>();
    int key = 0;
    const auto tap = [&] {
        axes.Set(InputAxes::kToggleView, 1.0f, &key);
        Frames(3);  // held for a while: one switch per press
        // The axis has to return to 0 for a frame, or the next tap would look like the same press
        // still being held.
        axes.Set(InputAxes::kToggleView, 0.0f, &key);
        Frames(1);
    };
    tap();
    EXPECT_FALSE(eyes->enabled());
    EXPECT_TRUE(overview->enabled());
    EXPECT_TRUE(figure.activeSelf());
    tap();
    EXPECT_TRUE(eyes->enabled());
    EXPECT_FALSE(overview->enabled());
    axes.Release(&key);
}

}  // namespace
}  // namespace forecourt
