// One pump through its cycle on the real shift scene: the steps and their indicators, filling by
// game time, the orders it makes, the hose, the sounds, and what its zone offers the player and
// its attendant.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Settings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/FloatText.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/GasTypes.h"
#include "shift/OrderArithmetic.h"
#include "shift/ShiftTags.h"
#include "ShiftFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// Drives one pump by calling its steps in turn: a car arrives, an order is made and accepted, the
// hose goes in, payment starts the gas, and the hose comes out. State changes show at the call
// itself, while indicators, sounds and zone effects need frames to pass, so the tests run frames
// before reading them.
class HoseFuelTest : public testing::ShiftFixture {
protected:
    // What the pump shows above itself and on the screen, in the order of the four indicators.
    std::vector<bool> Indicators(HoseFuel& p) {
        return {p.WaitingTakeOrder_Obj->activeSelf(), p.WaitingHoseIn_Obj->activeSelf(), p.WaitingHoseOut_Obj->activeSelf(),
                p.Filling_Obj->activeSelf()};
    }
    int score() { return game().currentScore; }
    int wallet() { return RewardedVideoController::Instance->currency; }

    // An attendant object as the shift scene tags it, working `p`.
    Bot_FillingWorker& GiveBot(HoseFuel& p) {
        GameObject& object = GameObject::Create("Bot");
        // The zone tells its visitors apart by tag, so without this one the pump would not take
        // the object for an attendant.
        object.tag = shift_tags::kBot;
        Bot_FillingWorker& attendant = object.AddComponent<Bot_FillingWorker>();
        p.bot = attendant;
        return attendant;
    }

    // Enough frames for the zone to see a visitor stay (the first step only tells it arrived).
    void PhysicsSteps() { Frames(4); }

    // A small body standing in the middle of the pump's zone, tagged as given.
    GameObject& StandInZone(HoseFuel& p, const char* tag) {
        GameObject& visitor = GameObject::Create(tag);
        visitor.tag = tag;
        // Kinematic, so that gravity and contacts do not move the visitor out of the zone while
        // the frames run.
        visitor.AddComponent<Rigidbody>().isKinematic = true;
        visitor.AddComponent<SphereCollider>().SetRadius(0.3f);
        // The centre is given in the pump's own space and turned into a world position, so the
        // helper works for a pump at any place and angle.
        visitor.transform().SetPosition(p.transform().TransformPoint(shift_layout::kStopZoneCenter));
        return visitor;
    }
};

// ---------------------------------------------------------------- the cycle

TEST_F(HoseFuelTest, FullCycleWithItsIndicators) {
    LoadShift();
    HoseFuel& p = pump(0);
    ASSERT_EQ(p.state, State::WaitCar);
    // The indicators follow the state in the pump's frame update, so one frame has to pass after a
    // step before they are read.
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, false, false, false}));

    CarFuelController& car = CarArrives(p);
    EXPECT_EQ(p.state, State::WaitTakingOrder);
    EXPECT_EQ(p.CFC.get(), &car);
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{true, false, false, false}));

    p.GenerateOrder(true);
    p.OrderAccepted();
    EXPECT_EQ(p.state, State::WaitHoseIn);
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, true, false, false}));

    // Fuel left over from an earlier car. Putting the hose in must reset it, or the new car would
    // start partly filled.
    p.curFuel = 7.0f;
    p.HoseIn();
    EXPECT_EQ(p.state, State::WaitStartPourGas);
    EXPECT_EQ(p.curFuel, 0.0f);
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, false, false, false})) << "payment has no indicator at the pump";

    PayAtCashDesk(p);
    EXPECT_EQ(p.state, State::Filling);
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, false, false, true}));
    // The bar shows the filled share of the order. After one frame that is 0.3125 litres, so an
    // order of 30 litres shows about 0.0104.
    EXPECT_FLOAT_EQ(p.filligImage->fillAmount(), p.curFuel / p.maxFuel);

    // Enough for the largest order: 200 frames give 62.5 litres and no order exceeds 50.
    Frames(200);
    EXPECT_EQ(p.state, State::WaitHoseOut);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, false, true, false}));
    ASSERT_EQ(p.carsInQueue.size(), 1u) << "the car stays queued until its hose is out";

    p.HoseOut();
    EXPECT_EQ(p.state, State::WaitCar);
    // The pump must let go of the served car as well as take it off the queue, so that the next
    // arrival starts from a clean state.
    EXPECT_FALSE(p.CFC);
    EXPECT_TRUE(p.carsInQueue.empty());
    EXPECT_TRUE(car.isFullFuel);
    Frames(1);
    EXPECT_EQ(Indicators(p), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(HoseFuelTest, FillingTakesLitresOverRateOfGameTime) {
    struct Case {
        float liters;
        int frames;  // of 1/64 s, at 20 L/s
    };
    // One frame gives 20/64 = 0.3125 litres. 30 litres take exactly 96 frames, while 25.12 litres
    // come to 80.384 frames and so need 81, which brings in 25.3125.
    const Case cases[] = {{30.0f, 96}, {20.0f, 64}, {50.0f, 160}, {25.12f, 81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liters);
        RestartEngine();
        LoadShift();
        HoseFuel& p = pump(1);
        UpToPayment(p);
        // Making an order sets this amount, so the test replaces it afterwards, and before the
        // payment starts the gas.
        p.maxFuel = c.liters;
        PayAtCashDesk(p);
        // One frame short of full: for 30 litres, 95 frames give 29.6875, and the pump must still
        // be filling.
        Frames(c.frames - 1);
        EXPECT_EQ(p.state, State::Filling);
        EXPECT_TRUE(p.Filling_Obj->activeSelf());
        Frames(1);
        EXPECT_EQ(p.state, State::WaitHoseOut);
        // The full frame still shows the bar, perhaps past full; the next one hides it.
        EXPECT_TRUE(p.Filling_Obj->activeSelf());
        EXPECT_GE(p.curFuel / p.maxFuel, 1.0f);
        // The fuel may run past the order but the bar stops at one: 25.3125 of 25.12 litres would
        // be 1.0077.
        EXPECT_EQ(p.filligImage->fillAmount(), 1.0f);
        Frames(1);
        EXPECT_FALSE(p.Filling_Obj->activeSelf());
    }
}

TEST_F(HoseFuelTest, NoFillingWhileTimeStandsStill) {
    LoadShift();
    HoseFuel& p = pump(2);
    UpToPayment(p);
    PayAtCashDesk(p);
    Time::SetTimeScale(0.0f);
    // Frames go on while the time scale is zero. A pump that counted frames instead of game time
    // would be full long before the 500th.
    Frames(500);
    EXPECT_EQ(p.curFuel, 0.0f);
    EXPECT_EQ(p.state, State::Filling);
    Time::SetTimeScale(1.0f);
    Frames(10);
    // 0.3125 and its multiples are exact in binary, so the sum of ten frames can be compared for
    // equality.
    EXPECT_EQ(p.curFuel, 10 * 0.3125f);
}

TEST_F(HoseFuelTest, StartPoutGasOutsideItsStateDoesNothing) {
    std::vector<std::string>& sounds = RecordSounds();
    LoadShift();
    HoseFuel& p = pump(0);
    Bot_FillingWorker& attendant = GiveBot(p);
    // With a multiplier of one, the score to expect is simply the cost cut to a whole number.
    attendant.moneyMultiplier = 1.0f;

    // Calls the start in a state where it must be ignored, then lets two frames pass, because a
    // filling started by mistake would show its fuel and its sound in the frames after the call.
    auto expectIgnored = [&](State expected) {
        SCOPED_TRACE(static_cast<int>(expected));
        const int scoreBefore = score();
        const float fuelBefore = p.curFuel;
        sounds.clear();
        p.StartPoutGas();
        Frames(2);
        EXPECT_EQ(p.state, expected);
        EXPECT_EQ(score(), scoreBefore);
        // A pump that is already filling goes on at its usual rate, two frames or 0.625 litres.
        // More would mean a second flow, less a restart.
        EXPECT_EQ(p.curFuel, expected == State::Filling ? fuelBefore + 2 * 0.3125f : fuelBefore);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "filling"), 0);
    };
    expectIgnored(State::WaitCar);
    CarArrives(p);
    expectIgnored(State::WaitTakingOrder);
    p.GenerateOrder(false);
    p.OrderAccepted();
    expectIgnored(State::WaitHoseIn);
    p.HoseIn();
    // 50 litres take 160 frames, so the pump is still filling during the few frames of the checks
    // below.
    p.maxFuel = 50.0f;
    p.StartPoutGas();
    // The filling sound comes a frame after the start. Letting it play here keeps it out of the
    // next check, which clears the list and then expects no such sound.
    Frames(1);
    ASSERT_EQ(p.state, State::Filling);
    const int paidOnce = score();
    EXPECT_EQ(paidOnce, SaturatingTruncate(p.currentOrder.cost));
    expectIgnored(State::Filling);
    EXPECT_EQ(score(), paidOnce) << "an attendant lingering at the desk pays once";
    Frames(200);
    expectIgnored(State::WaitHoseOut);
}

TEST_F(HoseFuelTest, AnAttendantsOrderIsScoredWhenPaid) {
    struct Case {
        float cost;
        float multiplier;
        int scored;
    };
    // The multiplier is applied before the cut: 40.69 times 1.5 is 61.035 and scores 61, while
    // cutting first would give 60. A multiplier of zero scores nothing.
    const Case cases[] = {{41.99f, 1.0f, 41}, {92.5f, 1.0f, 92}, {40.69f, 1.5f, 61}, {15.8f, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        RestartEngine();
        LoadShift();
        HoseFuel& p = pump(3);
        GiveBot(p).moneyMultiplier = c.multiplier;
        CarArrives(p);
        p.GenerateOrder(false);
        p.OrderAccepted();
        p.HoseIn();
        // Replaced as late as possible, after the order has been made and the hose put in, so that
        // the payment uses exactly this cost.
        p.currentOrder.cost = c.cost;
        const int walletBefore = wallet();
        p.StartPoutGas();
        // Read with no frame in between: the score and the wallet are booked within the call that
        // starts the gas.
        EXPECT_EQ(score(), c.scored);
        EXPECT_EQ(wallet(), walletBefore + c.scored);
        EXPECT_EQ(game().scoreLabel->text, std::to_string(c.scored));
    }
}

TEST_F(HoseFuelTest, APlayersOrderIsNotScoredByThePump) {
    LoadShift();
    HoseFuel& p = pump(0);
    UpToPayment(p);
    // Starts the gas directly, without a ticket, to show that a pump with no attendant books
    // nothing itself.
    p.StartPoutGas();
    EXPECT_EQ(p.state, State::Filling);
    EXPECT_EQ(score(), 0) << "the cash-desk ticket books it";
}

// A car out of turn, or a second arrival of the car being served, would start a second service
// of one pump (a second order and payment for one car).
TEST_F(HoseFuelTest, OnlyTheHeadOfTheQueueArrivesAndOnlyWhileThePumpWaitsForACar) {
    LoadShift();
    HoseFuel& p = pump(1);
    CarFuelController& head = MakeCar();
    CarFuelController& second = MakeCar();
    p.AddCarInQueue(head);
    p.AddCarInQueue(second);

    // The second car reports first. The pump must compare it with the head of the queue and take
    // no car at all, rather than serve whichever one calls.
    p.CarDrove(second);
    EXPECT_EQ(p.state, State::WaitCar) << "out of turn";
    EXPECT_FALSE(p.CFC);

    p.CarDrove(head);
    ASSERT_EQ(p.state, State::WaitTakingOrder);
    p.GenerateOrder(true);
    p.OrderAccepted();
    // The same car reports again when its order is already accepted. Going back to waiting for an
    // order would let one car be ordered for and paid for twice.
    p.CarDrove(head);
    EXPECT_EQ(p.state, State::WaitHoseIn) << "the served car driving in again changes nothing";

    p.HoseIn();
    p.StartPoutGas();
    Frames(200);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    p.HoseOut();
    EXPECT_FALSE(log().Contains(LogLevel::Error, "not first in its queue"));
    EXPECT_TRUE(head.isFullFuel);
    EXPECT_FALSE(second.isFullFuel);
    ASSERT_EQ(p.CarsQueued(), 1u);
    // The queue must lose its front car and no other, so the car behind moves up.
    EXPECT_EQ(p.carsInQueue.front().get(), &second) << "the served car left the queue";
    // A waiting car does not start service by itself. The pump goes back to waiting for a car, and
    // the next one has to report its own arrival.
    EXPECT_EQ(p.state, State::WaitCar);
}

// A step called in another state (a stale button, an attendant's late call) must change nothing:
// above all, a hose out with no car at the pump once took the next queued car off the queue, set
// it driving and counted it served.
TEST_F(HoseFuelTest, StepsCalledOutOfTurnChangeNothing) {
    LoadShift();
    HoseFuel& p = pump(2);
    CarFuelController& waiting = MakeCar();
    p.AddCarInQueue(waiting);

    // Notes the served car and the queue length before the call and compares them after it. No
    // frame runs in between, so any difference comes from the step itself. No car has been
    // finished yet, hence the fixed count of zero served.
    const auto expectUnchanged = [&](State at, const char* step, auto call) {
        SCOPED_TRACE(std::string(step) + " in state " + std::to_string(static_cast<int>(at)));
        const CarFuelController* served = p.CFC.get();
        const std::size_t queued = p.CarsQueued();
        call();
        EXPECT_EQ(p.state, at);
        EXPECT_EQ(p.CFC.get(), served);
        EXPECT_EQ(p.CarsQueued(), queued);
        EXPECT_EQ(p.carsServed, 0);
        EXPECT_FALSE(waiting.isFullFuel);
    };
    // Held as std::function because each lambda has a type of its own, while the loops below need
    // pairs of one common type.
    const std::function<void()> orderAccepted = [&] { p.OrderAccepted(); };
    const std::function<void()> hoseIn = [&] { p.HoseIn(); };
    const std::function<void()> hoseOut = [&] { p.HoseOut(); };

    // A car is queued but has not pulled up: no step but its arrival applies.
    expectUnchanged(State::WaitCar, "order accepted", orderAccepted);
    expectUnchanged(State::WaitCar, "hose in", hoseIn);
    expectUnchanged(State::WaitCar, "hose out", hoseOut);

    p.CarDrove(waiting);
    ASSERT_EQ(p.state, State::WaitTakingOrder);
    // Accepting the order is left out here because it is the step that applies in this state. The
    // other groups likewise leave out the step that would move the pump on.
    expectUnchanged(State::WaitTakingOrder, "hose in", hoseIn);
    expectUnchanged(State::WaitTakingOrder, "hose out", hoseOut);
    p.GenerateOrder(true);
    p.OrderAccepted();
    ASSERT_EQ(p.state, State::WaitHoseIn);
    expectUnchanged(State::WaitHoseIn, "order accepted", orderAccepted);
    expectUnchanged(State::WaitHoseIn, "hose out", hoseOut);
    p.HoseIn();
    ASSERT_EQ(p.state, State::WaitStartPourGas);
    // Payment is the way out of this state, so all three steps must be refused.
    for (const auto& [name, call] : {std::pair{"order accepted", orderAccepted}, {"hose in", hoseIn}, {"hose out", hoseOut}})
        expectUnchanged(State::WaitStartPourGas, name, call);
    // No frame passes before the next loop ends, so the pump cannot finish filling between the
    // calls.
    p.StartPoutGas();
    for (const auto& [name, call] : {std::pair{"order accepted", orderAccepted}, {"hose in", hoseIn}, {"hose out", hoseOut}})
        expectUnchanged(State::Filling, name, call);
    Frames(200);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    expectUnchanged(State::WaitHoseOut, "order accepted", orderAccepted);
    expectUnchanged(State::WaitHoseOut, "hose in", hoseIn);

    // The very call refused in the earlier states now takes effect, which shows that the refusals
    // came from the state and not from a step that does nothing.
    p.HoseOut();
    EXPECT_EQ(p.state, State::WaitCar);
    EXPECT_TRUE(waiting.isFullFuel);
    EXPECT_EQ(p.carsServed, 1);
    EXPECT_EQ(p.CarsQueued(), 0u);
}

// ---------------------------------------------------------------- orders

TEST_F(HoseFuelTest, OrderNumbersRunOnFromTheDrawnStart) {
    LoadShift();
    // Read before any order is made. The counter goes up before it is used, so the first order
    // gets the drawn number plus one.
    const int drawn = game().randomNumberOrder;
    EXPECT_GE(drawn, 1917);
    EXPECT_LE(drawn, 9499);
    // The four orders take drawn + 1 to drawn + 4. Pump 0 orders twice, first and third, and keeps
    // its later number, drawn + 3. One counter serves all pumps, whichever value the argument has.
    pump(0).GenerateOrder(true);
    pump(2).GenerateOrder(false);
    pump(0).GenerateOrder(true);
    pump(3).GenerateOrder(false);
    EXPECT_EQ(pump(0).currentOrder.orderNum, "# " + std::to_string(drawn + 3));
    EXPECT_EQ(pump(2).currentOrder.orderNum, "# " + std::to_string(drawn + 2));
    EXPECT_EQ(pump(3).currentOrder.orderNum, "# " + std::to_string(drawn + 4));
    EXPECT_EQ(game().randomNumberOrder, drawn + 4);
}

TEST_F(HoseFuelTest, FirstOrderNumberOfAShiftLiesIn1918To9500) {
    std::set<int> seen;
    // Fixed seeds make the thirty shifts repeatable, and each one draws its own start.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RestartEngine(seed);
        LoadShift();
        pump(0).GenerateOrder(true);
        // Skips the number sign and the space, two characters, before reading the digits.
        const int number = std::stoi(pump(0).currentOrder.orderNum.substr(2));
        EXPECT_GE(number, 1918);
        EXPECT_LE(number, 9500);
        seen.insert(number);
    }
    // A few equal numbers among thirty draws are allowed. A fixed start would leave one number in
    // the set.
    EXPECT_GT(seen.size(), 25u) << "drawn, not fixed";
}

TEST_F(HoseFuelTest, OrdersFollowTheLocationsGradesAndRounding) {
    for (int location = 0; location < 3; ++location) {
        SCOPED_TRACE(location);
        // Gives each location a seed of its own, 11 to 13, so the three runs do not draw the same
        // orders.
        RestartEngine(static_cast<std::uint64_t>(location) + 11);
        Settings::SetInt(Game3d::kLocationNumKey, location);
        LoadShift();
        HoseFuel& p = pump(0);
        const GasTypes& table = ShiftPart<GasTypes>();
        const std::vector<int>& columns = table.numbersForScene[static_cast<std::size_t>(location)].numbers;
        std::set<int> columnsSeen;
        // Both start outside the range of 20 to 50 litres on the far side, so the first order
        // replaces them.
        float least = 100.0f, most = 0.0f;
        for (int i = 0; i < 400; ++i) {
            // The argument alternates so that both kinds of order are held to the same rules.
            p.GenerateOrder(i % 2 == 0);
            const Order& order = p.currentOrder;
            ASSERT_GE(p.currentColumn, 0);
            ASSERT_LT(p.currentColumn, 3);
            columnsSeen.insert(p.currentColumn);
            const GasTypes::GasType& grade = table.gasTypes[static_cast<std::size_t>(columns[static_cast<std::size_t>(p.currentColumn)])];
            EXPECT_EQ(order.gasName, grade.gasName);
            // The amount ordered is also the amount at which the pump stops. If the two differed,
            // the car would get more or less than it pays for.
            EXPECT_EQ(order.liters, p.maxFuel);
            EXPECT_GE(order.liters, 20.0f);
            EXPECT_LE(order.liters, 50.0f);
            EXPECT_EQ(order.liters, RoundToHundredths(order.liters)) << "two decimals at most";
            // Worked out again from the rounded litres and the grade's price, so the cost fits the
            // amount that the order shows.
            EXPECT_EQ(order.cost, OrderCost(order.liters, grade.costForLiter));
            EXPECT_EQ(order.cost, RoundToHundredths(order.cost));
            const std::string litres = FloatToText(order.liters);
            // Without a point the amount is whole. Otherwise the digits after it are counted:
            // 25.12 has five characters with the point at index 2, and 5 - 2 - 1 leaves 2.
            const auto point = litres.find('.');
            EXPECT_TRUE(point == std::string::npos || litres.size() - point - 1 <= 2) << litres;
            least = std::min(least, order.liters);
            most = std::max(most, order.liters);
        }
        // 400 orders are plenty to meet all three columns and to come within a litre of both ends
        // of the range, so a draw stuck on part of it would show here.
        EXPECT_EQ(columnsSeen.size(), 3u);
        EXPECT_LT(least, 21.0f);
        EXPECT_GT(most, 49.0f);
    }
}

TEST_F(HoseFuelTest, SameGradeAndLitresSameCost) {
    LoadShift();
    // The exact float can serve as a key because litres are rounded to hundredths, so equal
    // amounts are equal values.
    std::map<std::pair<std::string, float>, float> costs;
    int repeats = 0;
    for (int i = 0; i < 4000; ++i) {
        pump(i % 4).GenerateOrder(true);
        const Order& order = pump(i % 4).currentOrder;
        // When the key is already there, emplace keeps the old cost and hands back that entry,
        // which is then compared with the new one.
        const auto [known, added] = costs.emplace(std::make_pair(order.gasName, order.liters), order.cost);
        if (!added) {
            ++repeats;
            EXPECT_EQ(known->second, order.cost);
        }
    }
    // Makes sure the comparison above has really run. Without repeated pairs the test would pass
    // and prove nothing.
    EXPECT_GT(repeats, 100);
}

// ---------------------------------------------------------------- hose and sounds

TEST_F(HoseFuelTest, TheHoseGoesToTheCarAndBack) {
    LoadShift();
    HoseFuel& p = pump(0);
    CarFuelController& car = CarArrives(p);
    p.GenerateOrder(true);
    p.OrderAccepted();
    // The order picks the column, and the column picks the hose, so this can be read only after
    // the order has been made.
    HoseFuel::Hose& hose = p.hoses[static_cast<std::size_t>(p.currentColumn)];
    Transform& nozzle = hose.hoseEndTr->transform();
    // The tween's positions are local to this parent, so the world position of the car's point has
    // to be converted into its space before the two are compared.
    Transform& body = *nozzle.parent();
    const Vector3 rest = hose.startPos;
    // Copied now, because the point changes its parent when the hose goes in and is gone by the
    // time the hose returns.
    const Vector3 pointWorld = car.pointForHose->transform().position();
    // Keeps the object itself at hand for the checks right after the hose goes in. It must not be
    // used once the point has been removed.
    GameObject& point = *car.pointForHose;

    p.HoseIn();
    EXPECT_EQ(point.transform().parent(), &body) << "the point now rides with the hose";
    // The change of parent must keep the world position, or the point would jump away from the
    // car.
    EXPECT_LT(glm::distance(point.transform().position(), pointWorld), 1e-4f);
    EXPECT_EQ(hose.tweenPos->from, rest);
    EXPECT_LT(glm::distance(hose.tweenPos->to, body.InverseTransformPoint(pointWorld)), 1e-4f);
    EXPECT_TRUE(hose.tweenPos->enabled());
    EXPECT_TRUE(hose.tweenRot->enabled());
    // Only the hose of the ordered grade may move. The others stay at rest.
    for (const HoseFuel::Hose& other : p.hoses)
        if (&other != &hose) {
            EXPECT_FALSE(other.tweenPos->enabled());
        }

    Frames(40);  // past the tween's 0.45 s
    EXPECT_LT(glm::distance(nozzle.localPosition(), hose.tweenPos->to), 1e-4f);
    EXPECT_TRUE(car.pointForHose) << "still there before a second";
    // 40 and 30 frames make 70, about 1.09 s, which is just past the second after which the point
    // goes.
    Frames(30);
    EXPECT_FALSE(car.pointForHose) << "the hose point is used once";

    p.StartPoutGas();
    Frames(200);
    p.HoseOut();
    // The way back starts where the hose was put in, although the point itself no longer exists,
    // and ends at the rest position noted at the start.
    EXPECT_LT(glm::distance(hose.tweenPos->from, body.InverseTransformPoint(pointWorld)), 1e-4f);
    EXPECT_EQ(hose.tweenPos->to, rest);
    Frames(40);
    EXPECT_LT(glm::distance(nozzle.localPosition(), rest), 1e-4f);
    EXPECT_LT(glm::distance(ToEulerDegrees(nozzle.localRotation()), ToEulerDegrees(hose.startRot)), 1e-3f);
}

TEST_F(HoseFuelTest, SoundsFollowTheStepsAfterTheirWaits) {
    std::vector<std::string>& sounds = RecordSounds();
    LoadShift();
    HoseFuel& p = pump(2);
    CarArrives(p);
    p.GenerateOrder(true);
    p.OrderAccepted();
    p.HoseIn();
    // The sound waits for a time between 19 and 20 frames, so one frame separates silence from
    // sound. A shorter or longer wait fails one of the two checks.
    Frames(19);  // 0.297 s
    EXPECT_TRUE(sounds.empty());
    Frames(1);  // 0.3125 s
    EXPECT_EQ(sounds, (std::vector<std::string>{"hose_in"}));

    // 20 litres take 64 frames, counted out below as 1 + 62 + 1, so the frame in which the tank
    // becomes full is known exactly.
    p.maxFuel = 20.0f;
    p.StartPoutGas();
    // The call itself plays nothing. The filling sound starts with the next frame.
    EXPECT_EQ(sounds.size(), 1u);
    Frames(1);
    EXPECT_EQ(sounds.back(), "filling");
    EXPECT_TRUE(p.sound_Filling->isActiveAndEnabled());
    Frames(62);
    ASSERT_EQ(p.state, State::Filling);
    Frames(1);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    sounds.clear();
    // The closing sound has the same wait, counted from the frame in which the tank became full.
    Frames(19);
    EXPECT_TRUE(sounds.empty());
    Frames(1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"filling_end"}));

    sounds.clear();
    p.HoseOut();
    // Stops time right after the hose comes out, so the whole wait is still ahead. It must run its
    // full 20 frames once time goes on.
    Time::SetTimeScale(0.0f);
    Frames(100);
    EXPECT_TRUE(sounds.empty()) << "the wait stands still with the time";
    Time::SetTimeScale(1.0f);
    Frames(20);
    EXPECT_EQ(sounds, (std::vector<std::string>{"hose_out"}));
}

// ---------------------------------------------------------------- the pump's zone

TEST_F(HoseFuelTest, ThePlayerInTheZoneSeesTheHoseButtonThatApplies) {
    LoadShift();
    HoseFuel& p = pump(0);
    StandInZone(p, shift_tags::kPlayer);
    // Runs the physics first, because the zone sets the buttons while a visitor stays in it, and
    // then reads both: hose in, hose out.
    auto buttons = [&] {
        PhysicsSteps();
        return std::vector<bool>{game().BtnHoseInUI->activeSelf(), game().BtnHoseOutUI->activeSelf()};
    };
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false}));
    CarArrives(p);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false}));
    p.GenerateOrder(true);
    p.OrderAccepted();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false}));
    p.HoseIn();
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false}));
    p.StartPoutGas();
    // While the gas flows neither button applies, so the player cannot pull the hose out early.
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false}));
    Frames(200);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, true}));
}

TEST_F(HoseFuelTest, LeavingTheZoneHidesTheHoseButtons) {
    LoadShift();
    HoseFuel& p = pump(0);
    CarArrives(p);
    p.GenerateOrder(true);
    p.OrderAccepted();
    GameObject& player = StandInZone(p, shift_tags::kPlayer);
    PhysicsSteps();
    ASSERT_TRUE(game().BtnHoseInUI->activeSelf());
    // Far outside the zone. Once the player has left, the zone no longer updates the buttons for
    // that visit, so leaving must hide them itself.
    player.transform().SetPosition(Vector3(0.0f, 1.0f, -40.0f));
    PhysicsSteps();
    EXPECT_FALSE(game().BtnHoseInUI->activeSelf());
}

TEST_F(HoseFuelTest, WithAnAttendantThePlayerSeesNoHoseButtonInAnyState) {
    LoadShift();
    HoseFuel& p = pump(3);
    GiveBot(p);
    StandInZone(p, shift_tags::kPlayer);
    // Shown by another pump's zone a moment ago; this zone hides them on every step.
    game().BtnHoseInUI->SetActive(true);
    game().BtnHoseOutUI->SetActive(true);
    auto nothingShown = [&](const char* when) {
        SCOPED_TRACE(when);
        PhysicsSteps();
        EXPECT_FALSE(game().BtnHoseInUI->activeSelf());
        EXPECT_FALSE(game().BtnHoseOutUI->activeSelf());
    };
    // The attended pump is checked without a car and then in the two states where a player alone
    // would see a button.
    nothingShown("no car");
    CarArrives(p);
    p.GenerateOrder(false);
    p.OrderAccepted();
    nothingShown("waiting for the hose");
    p.HoseIn();
    p.StartPoutGas();
    Frames(200);
    nothingShown("waiting for the hose to come out");
}

TEST_F(HoseFuelTest, OnlyItsOwnAttendantIsToldItsPump) {
    LoadShift();
    HoseFuel& own = pump(0);
    HoseFuel& other = pump(1);
    Bot_FillingWorker& ownBot = GiveBot(own);
    Bot_FillingWorker& otherBot = GiveBot(other);
    GameObject& ownVisitor = StandInZone(own, shift_tags::kBot);
    // The visitor has the right tag and an attendant component, but not the one the pump holds.
    // The tag alone must not be enough.
    ownVisitor.AddComponent<Bot_FillingWorker>();
    // The visitor's attendant component is not the pump's: nothing happens.
    PhysicsSteps();
    EXPECT_FALSE(ownBot.curHose);

    // The attendant is moved into the zone before it gets its body and collider, so it is already
    // in place at the first physics step that sees it.
    ownBot.transform().SetPosition(own.transform().TransformPoint(shift_layout::kStopZoneCenter));
    ownBot.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    ownBot.gameObject().AddComponent<SphereCollider>().SetRadius(0.3f);
    PhysicsSteps();
    EXPECT_EQ(ownBot.curHose.get(), &own);
    // The attendant of the neighbouring pump must not hear of this visit.
    EXPECT_FALSE(otherBot.curHose);

    ownBot.transform().SetPosition(Vector3(0.0f, 1.0f, -40.0f));
    PhysicsSteps();
    // Leaving clears the link, so the attendant does not go on working a pump it no longer stands
    // at.
    EXPECT_FALSE(ownBot.curHose);
}

}  // namespace
}  // namespace forecourt
