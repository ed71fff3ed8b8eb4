// The shift controller on the real shift scene: opening and ending, the clock, the score and the
// wallet, the pump for an arriving car, the status icons and the gas buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/NetworkOfGasStation.h"
#include "platform/core/Settings.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "shell/Select3d.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/GasTypes.h"
#include "ShiftFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// Adds short readings to the shift fixture so that a test can compare what the screen shows with
// what the controller holds. The icon of a workplace and the expected picture for a state are both
// sprite names, so a status check is a comparison of two strings.
class Game3dTest : public testing::ShiftFixture {
protected:
    // Tests that score read this before the first amount and compare the difference, so they do
    // not depend on the opening balance.
    int wallet() { return RewardedVideoController::Instance->currency; }
    bool resultShown() { return Select3d::Instance->endGameContainer->activeSelf(); }
    std::string icon(int i) { return game().workplaces.at(static_cast<std::size_t>(i)).hoseInfoSpriteUI->spriteName; }
    // The table is indexed by the number of the state, so its order has to match the order of the
    // enum. A state without an entry throws here instead of reading past the end.
    std::string picture(State state) { return game().infoSprites.at(static_cast<std::size_t>(state)); }

    // Links one way: the pump learns its attendant, while nothing is set on the attendant's side.
    // That is enough for the pump to count as attended.
    Bot_FillingWorker& GiveBot(HoseFuel& p) {
        GameObject& object = GameObject::Create("Bot");
        Bot_FillingWorker& attendant = object.AddComponent<Bot_FillingWorker>();
        p.bot = attendant;
        return attendant;
    }
};

// ---------------------------------------------------------------- opening and ending

TEST_F(Game3dTest, TimeStandsStillBeforeOpenAndAfterGameOver) {
    // Loading with false stops before the first frame, so the checks below see the shift while
    // time still stands. The single frame after them opens it.
    LoadShift(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(game().isStarted);
    EXPECT_TRUE(Application::screenNeverSleeps());
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(game().isStarted);
    EXPECT_EQ(game().scoreLabel->text, "0");
    EXPECT_EQ(game().timerLabel->text, "05:00");
    EXPECT_FALSE(resultShown());

    // A score other than zero, so that the result labels must have been filled in by the end of
    // the shift to pass.
    game().AddScore(42);
    game().GameOver();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(game().isStarted);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(Select3d::Instance->resultScoreLabel->text, "42");
    EXPECT_EQ(Select3d::Instance->resultEarnedLabel->text, "42");
}

TEST_F(Game3dTest, TheClockCountsDownGameTimeAndEndsTheShiftAtZero) {
    LoadShift();
    Frames(64);  // one second
    // 64 frames of 1/64 s take one second from 300. A frame is a power of two, so the subtraction
    // leaves no rounding error and exact equality holds.
    EXPECT_EQ(game().timeInSeconds, 299.0f);
    EXPECT_EQ(game().timerLabel->text, "04:59");

    game().timeInSeconds = 0.5f;
    // 31 frames take 0.484375 s from the half second and leave 0.015625 s. The label already reads
    // zero, yet the shift must go on until the next frame brings the time to exactly 0.
    Frames(31);
    EXPECT_TRUE(game().isStarted);
    EXPECT_EQ(game().timerLabel->text, "00:00");
    Frames(1);
    EXPECT_FALSE(game().isStarted);
    EXPECT_EQ(game().timeInSeconds, 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(resultShown());

    Frames(100);
    EXPECT_EQ(game().timeInSeconds, 0.0f) << "the clock stops with the shift";
    EXPECT_EQ(game().timerLabel->text, "00:00");
}

TEST_F(Game3dTest, UpdateTimeShowsMinutesAndSeconds) {
    LoadShift();
    struct Case {
        float seconds;
        const char* text;
        int minutes;
        int secondsPart;
    };
    // Parts of a second are cut, not rounded: 59.9 shows 59, and 125.7 is two minutes and 5.7
    // seconds, shown as 02:05. Below zero the cut goes toward zero as well, so -65.5 splits into
    // -1 minute and -5 seconds.
    const Case cases[] = {{59.9f, "00:59", 0, 59}, {600.0f, "10:00", 10, 0}, {125.7f, "02:05", 2, 5},
                          {0.0f, "00:00", 0, 0},   {300.0f, "05:00", 5, 0},  {6000.0f, "100:00", 100, 0},
                          // A negative field keeps two digits after its sign.
                          {-5.0f, "00:-05", 0, -5}, {-65.5f, "-01:-05", -1, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        game().timeInSeconds = c.seconds;
        // Called directly, with no frame in between, so the clock shows the time just set and not
        // one that has run down by a frame.
        game().UpdateTime();
        EXPECT_EQ(game().timerLabel->text, c.text);
        EXPECT_EQ(game().minutes, c.minutes);
        EXPECT_EQ(game().seconds, c.secondsPart);
        // Whatever else wrote into the label or the fields, the next tick shows the clock again.
        game().timerLabel->text = "--:--";
        game().seconds = c.secondsPart + 1;
        game().UpdateTime();
        EXPECT_EQ(game().timerLabel->text, c.text);
    }
}

TEST_F(Game3dTest, LocationComesFromTheSettings) {
    struct Case {
        const char* what;
        int stored;  // -1: no key
        int location;
        bool warned;
    };
    // A missing key gives location 0 silently, while a stored number that has no grades, 7 or -3,
    // also gives 0 but leaves a warning. The number -1 cannot be tested as a stored value here,
    // because it marks the missing key.
    const Case cases[] = {{"no key", -1, 0, false}, {"the desert", 2, 2, false}, {"a number without grades", 7, 0, true},
                          {"a negative number", -3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        log().Clear();
        // Written after the restart and before the load, because the shift takes its location from
        // the settings as it is loaded.
        if (c.stored != -1) Settings::SetInt(Game3d::kLocationNumKey, c.stored);
        LoadShift();
        EXPECT_EQ(game().locationNum, c.location);
        EXPECT_EQ(log().Contains(LogLevel::Warning, "LocationNum"), c.warned);
        pump(0).GenerateOrder(false);
        // Two lookups lead to the grade: the location's row gives a grade index for each pump
        // column, and that index selects the entry in the common grade table. The column is the
        // one the order has just picked.
        const auto& columns = ShiftPart<GasTypes>().numbersForScene[static_cast<std::size_t>(c.location)].numbers;
        const auto& grade = ShiftPart<GasTypes>().gasTypes[static_cast<std::size_t>(columns[static_cast<std::size_t>(pump(0).currentColumn)])];
        EXPECT_EQ(pump(0).currentOrder.gasName, grade.gasName);
    }
}

TEST_F(Game3dTest, OnlyBusyWorkplacesGetTheirAttendants) {
    LoadShift(false);
    // The station must be loaded and selected before the first frame, since that frame hands out
    // the attendants. Hence the load without a frame above.
    auto stations = std::make_shared<GasStationList>(1);
    GasStation& station = stations->front();
    station.workplaces.resize(4);
    // Slot 0 is set free explicitly, while slots 2 and 3 keep the values that resize gives them.
    // All three must end up without an attendant.
    station.workplaces[0].slotType = TypeOfWorkPlace::Free;
    station.workplaces[1].slotType = TypeOfWorkPlace::Busy;
    station.workplaces[1].level = 3;
    NetworkOfGasStation& network = GameObject::Create("Network").AddComponent<NetworkOfGasStation>();
    network.LoadGasStation(stations);
    network.SelectCurrentGasStation(0);
    Frames(1);

    ASSERT_EQ(game().bots().size(), 4u);
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(game().bots()[static_cast<std::size_t>(i)]->gameObject().activeSelf());
        EXPECT_FALSE(game().botInfoSpritesUI()[static_cast<std::size_t>(i)]->gameObject().activeSelf());
    }
    Bot_FillingWorker& working = *game().bots()[1];
    EXPECT_TRUE(working.gameObject().activeSelf());
    EXPECT_TRUE(game().botInfoSpritesUI()[1]->gameObject().activeSelf());
    // The attendant and its pump must point at each other, and both must have the index of the
    // busy slot, here 1.
    EXPECT_EQ(working.hoseFuelForThisBot.get(), &pump(1));
    EXPECT_EQ(working.smokingPoint.get(), game().smokingPoints()[1].get());
    // The station's level 3 arrives as 2, one lower.
    EXPECT_EQ(working.botLevel, 2);
    EXPECT_TRUE(working.isBotActive);
    EXPECT_EQ(pump(1).bot.get(), &working);
}

TEST_F(Game3dTest, WithoutAStationToPlayNoAttendantWorks) {
    // No station network is created in this test, and the shift must still open without one.
    LoadShift();
    EXPECT_TRUE(game().isStarted);
    for (const auto& attendant : game().bots()) EXPECT_FALSE(attendant->gameObject().activeSelf());
}

// ---------------------------------------------------------------- score and wallet

TEST_F(Game3dTest, EachScoredAmountGoesToTheWalletAtOnce) {
    LoadShift();
    const int start = wallet();
    game().AddScore(41);
    EXPECT_EQ(wallet(), start + 41);
    // An amount of zero must change neither the score nor the wallet: 41 + 0 + 17 gives 58.
    game().AddScore(0);
    game().AddScore(17);
    EXPECT_EQ(game().currentScore, 58);
    EXPECT_EQ(game().scoreLabel->text, "58");
    EXPECT_EQ(wallet(), start + 58);
    // The balance is checked in three places, in memory, in the stored settings and on the label,
    // because an amount that reached just one of them would be lost or shown wrongly.
    EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), start + 58);
    EXPECT_EQ(RewardedVideoController::Instance->currencyLabel->text, std::to_string(start + 58));
}

TEST_F(Game3dTest, APaidTicketScoresItsCostCutToAWholeNumber) {
    LoadShift();
    HoseFuel& p = pump(0);
    UpToPayment(p);
    // Set after the order has been made, since making an order writes its own cost. 41.99 must
    // score 41, where rounding would give 42.
    p.currentOrder.cost = 41.99f;
    PayAtCashDesk(p);
    EXPECT_EQ(game().currentScore, 41);
}

// ---------------------------------------------------------------- the pump for a car

TEST_F(Game3dTest, ACarGoesToThePumpOnItsSideWithTheShortestQueue) {
    struct Case {
        const char* what;
        DirectionCar side;
        int firstQueue;
        int secondQueue;
        int chosen;  // index in the side's array
    };
    // A tie goes to the pump that comes first in the side's array. The limit shows in the last two
    // cases: with queues of 120 and 99 the first pump is returned although the second is shorter,
    // and at 98 the second one wins.
    const Case cases[] = {
        {"2 and 1 cars: the second", DirectionCar::Left, 2, 1, 1},
        {"1 and 1: the first", DirectionCar::Left, 1, 1, 0},
        {"both empty: the first", DirectionCar::Right, 0, 0, 0},
        {"0 and 3: the first", DirectionCar::Right, 0, 3, 0},
        {"99 or more never beats the first", DirectionCar::Left, 120, 99, 0},
        {"but 98 does", DirectionCar::Left, 120, 98, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadShift();
        const auto& side = c.side == DirectionCar::Left ? game().hoseFuels_Left() : game().hoseFuels_Right();
        // Queueing a car is enough to be counted. None of these cars has to pull up at the pump.
        for (int i = 0; i < c.firstQueue; ++i) side[0]->AddCarInQueue(MakeCar());
        for (int i = 0; i < c.secondQueue; ++i) side[1]->AddCarInQueue(MakeCar());
        EXPECT_EQ(game().GetHoseFuel(c.side), side[static_cast<std::size_t>(c.chosen)].get());
    }
}

TEST_F(Game3dTest, APumpKeepsCountingItsCarUntilTheHoseIsOut) {
    LoadShift();
    HoseFuel& first = *game().hoseFuels_Right()[0];
    HoseFuel& second = *game().hoseFuels_Right()[1];
    UpToPayment(first);
    PayAtCashDesk(first);
    // 200 frames are 3.125 s, or 62.5 litres at 20 litres a second, more than the largest order of
    // 50, so the tank is full whatever was drawn.
    Frames(200);
    ASSERT_EQ(first.state, State::WaitHoseOut);
    // The first pump still counts its served car, so it is one against zero. Once the hose is out
    // both queues are empty and the tie goes back to the first pump.
    EXPECT_EQ(game().GetHoseFuel(DirectionCar::Right), &second);
    first.HoseOut();
    EXPECT_EQ(game().GetHoseFuel(DirectionCar::Right), &first);
}

TEST_F(Game3dTest, NoPumpForAnUnknownSide) {
    LoadShift();
    // The value names neither side. The answer is a null pointer, so a caller has to check it
    // before use.
    EXPECT_EQ(game().GetHoseFuel(static_cast<DirectionCar>(2)), nullptr);
    // The sides are changed after the scene has loaded, so the search must read them at the time
    // of the call.
    for (Game3d::Workplace& here : game().workplaces) here.filler = DirectionCar::Right;  // no pump on the left
    EXPECT_EQ(game().GetHoseFuel(DirectionCar::Left), nullptr);
}

// ---------------------------------------------------------------- status icons

TEST_F(Game3dTest, StatusIconsRefreshOnTheFirstFrameThenEveryHalfSecondUntilGameOver) {
    LoadShift(false);
    // A name that is no picture of a state, so the check passes only if the first frame really
    // writes the icon.
    game().hoseInfoSpritesUI()[2]->spriteName = "unset";
    Frames(1);
    EXPECT_EQ(icon(2), picture(State::WaitCar));

    CarArrives(pump(2));
    // 31 frames are just short of the half second, so the icon still shows the old state although
    // the pump has already moved on.
    Frames(31);
    EXPECT_EQ(icon(2), picture(State::WaitCar));
    Frames(1);  // 0.5 s of game time after the last refresh
    EXPECT_EQ(icon(2), picture(State::WaitTakingOrder));
    EXPECT_EQ(icon(0), picture(State::WaitCar));

    pump(2).OrderAccepted();
    // The half second is counted afresh from the last refresh, so the next change again takes 32
    // frames to appear.
    Frames(31);
    EXPECT_EQ(icon(2), picture(State::WaitTakingOrder));
    Frames(1);
    EXPECT_EQ(icon(2), picture(State::WaitHoseIn));

    pump(2).HoseIn();
    Frames(32);
    EXPECT_EQ(icon(2), picture(State::WaitStartPourGas));

    game().GameOver();
    pump(2).StartPoutGas();
    Time::SetTimeScale(1.0f);  // even with time running, a finished shift shows no more changes
    Frames(64);
    EXPECT_EQ(icon(2), picture(State::WaitStartPourGas));
}

// ---------------------------------------------------------------- gas buttons

TEST_F(Game3dTest, BtnGiveGasNeedsAnAttendant) {
    LoadShift();
    // The pump is ready to be paid for, so the missing attendant is the one reason left to refuse.
    // The refusal must leave both the state and the score alone.
    UpToPayment(pump(0));
    game().BtnGiveGas(0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "has no attendant"));
    EXPECT_EQ(pump(0).state, State::WaitStartPourGas);
    EXPECT_EQ(game().currentScore, 0);

    log().Clear();
    game().BtnGiveGas(7);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "there is no pump")) << "no such pump, so no attendant either";

    log().Clear();
    // The good case comes after the log is cleared, so the error count at the end covers this call
    // alone. The attendant's order is scored as soon as the gas starts, as its cost cut to a whole
    // number.
    GiveBot(pump(1));
    UpToPayment(pump(1));
    game().BtnGiveGas(1);
    EXPECT_EQ(pump(1).state, State::Filling);
    EXPECT_EQ(game().currentScore, SaturatingTruncate(pump(1).currentOrder.cost));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(Game3dTest, GiveAllCarGasStartsThePlayersWaitingPumps) {
    LoadShift();
    // The four pumps cover the cases: 0 and 2 wait for payment without an attendant, 3 waits for
    // payment with one, and 1 is still at its order.
    UpToPayment(pump(0));
    UpToPayment(pump(2));
    GiveBot(pump(3));
    UpToPayment(pump(3));
    CarArrives(pump(1));
    game().GiveAllCarGas();
    EXPECT_EQ(pump(0).state, State::Filling);
    EXPECT_EQ(pump(2).state, State::Filling);
    EXPECT_EQ(pump(3).state, State::WaitStartPourGas) << "an attendant's pump is left to it";
    EXPECT_EQ(pump(1).state, State::WaitTakingOrder);
    // Starting the gas books nothing for the player's pumps. Their money comes with the cash-desk
    // ticket, and scoring here too would count it twice.
    EXPECT_EQ(game().currentScore, 0);
}

}  // namespace
}  // namespace forecourt
