// Where the guidance points: through the first shift's tutorial on the real scene, one target per
// hint; after it, the oldest step waiting among the pumps without an attendant; the option hides
// it all, and a target behind the player is pointed at from the screen's edge.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Settings.h"
#include "platform/render/WorldText.h"
#include "shell/GameOptions.h"
#include "shell/TutorialHelpScript.h"
#include "shift/GuidanceMarkers.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;
using Target = GuidanceTarget;
using View = GuidanceMarkers::PumpView;

View Waiting(State state, float since, bool forPlayer = true) { return {forPlayer, true, static_cast<int>(state), since}; }
const View kIdle{true, false, static_cast<int>(State::WaitCar), 0.0f};

TEST(GuidanceChoiceTest, AfterTheTutorialTheOldestWaitingStepOfAPumpWithoutAnAttendant) {
    struct Case {
        const char* why;
        std::vector<View> pumps;
        Target expected;
    };
    const Case cases[] = {
        {"nothing to do", {kIdle, kIdle, kIdle, kIdle}, Target::None()},
        {"a filling pump needs nobody", {Waiting(State::Filling, 1.0f), kIdle}, Target::None()},
        {"the oldest of two orders", {Waiting(State::WaitTakingOrder, 9.0f), Waiting(State::WaitHoseOut, 4.0f)}, Target::Pump(1)},
        {"an order to settle is the desk's", {Waiting(State::WaitHoseIn, 9.0f), Waiting(State::WaitStartPourGas, 2.0f)},
         Target::Desk()},
        {"an attendant's pump is not the player's",
         {Waiting(State::WaitTakingOrder, 1.0f, false), Waiting(State::WaitHoseIn, 5.0f)}, Target::Pump(1)},
        {"a tie goes to the first pump", {kIdle, Waiting(State::WaitHoseIn, 3.0f), Waiting(State::WaitHoseOut, 3.0f)},
         Target::Pump(1)},
    };
    for (const Case& c : cases) EXPECT_EQ(GuidanceMarkers::Choose(c.pumps, -1), c.expected) << c.why;
}

TEST(GuidanceChoiceTest, TheTutorialsHintComesBeforeTheOldestStep) {
    // Pump 0 has waited longest for its order, but the hint asks for the desk of pump 2's order.
    const std::vector<View> pumps{Waiting(State::WaitTakingOrder, 1.0f), kIdle, Waiting(State::WaitStartPourGas, 5.0f)};
    EXPECT_EQ(GuidanceMarkers::Choose(pumps, 3), Target::Desk());
    // A hint with no pump at its step falls back to the oldest step.
    EXPECT_EQ(GuidanceMarkers::Choose(pumps, 5), Target::Pump(0));
    // The farewell hint asks for nothing of its own.
    EXPECT_EQ(GuidanceMarkers::Choose(pumps, 6), Target::Pump(0));
}

class GuidanceMarkersTest : public testing::PlayerFixture {
protected:
    GuidanceMarkers& guidance() { return ShiftPart<GuidanceMarkers>(); }
    Target After(int frames = 2) {
        Frames(frames);
        return guidance().target();
    }
    bool MarkerShown() { return guidance().marker && guidance().marker->activeSelf(); }
};

TEST_F(GuidanceMarkersTest, TheTargetFollowsEachHintOfTheFirstShift) {
    LoadShift();
    ASSERT_GE(TutorialHelpScript::Instance->runningHint(), 0) << "a first start runs the tutorial";
    EXPECT_EQ(After(), Target::None()) << "no car on its way yet";
    EXPECT_FALSE(MarkerShown());

    HoseFuel& p = pump(2);
    CarFuelController& car = MakeCar();
    p.AddCarInQueue(car);
    EXPECT_EQ(After(), Target::Pump(2)) << "hint 1: the pump the car pulls up at";
    p.CarDrove(car);
    ASSERT_EQ(TutorialHelpScript::Instance->runningHint(), 1);
    EXPECT_EQ(After(), Target::Pump(2)) << "hint 2: its order";
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(guidance().markerText->text, "3");
    p.GenerateOrder(true);
    p.OrderAccepted();
    EXPECT_EQ(After(), Target::Pump(2)) << "hint 3: the hose in";
    p.HoseIn();
    EXPECT_EQ(After(), Target::Desk()) << "hint 4: the desk";
    EXPECT_EQ(guidance().markerText->text, GuidanceMarkers::kDeskCaption);
    PayAtCashDesk(p);
    EXPECT_EQ(After(), Target::Pump(2)) << "hint 5: back to the filling pump";
    for (int i = 0; i < 64 * 10 && p.state != State::WaitHoseOut; ++i) Frames(1);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    EXPECT_EQ(After(), Target::Pump(2)) << "hint 6: the hose out";
    p.HoseOut();
    EXPECT_EQ(TutorialHelpScript::Instance->runningHint(), -1) << "the last hint ends the tutorial";
    EXPECT_EQ(After(), Target::None()) << "after it: nothing waits";
    EXPECT_FALSE(MarkerShown());

    // After the tutorial the oldest step leads, whichever pump it is at.
    CarArrives(pump(1));
    Frames(8);
    CarArrives(pump(0));
    EXPECT_EQ(After(), Target::Pump(1));
    UpToPayment(pump(0));
    EXPECT_EQ(After(), Target::Pump(1)) << "a newer step does not take the lead";
}

TEST_F(GuidanceMarkersTest, TheOptionHidesTheMarkerAndTheEdgeArrowPointsBehind) {
    LoadShift();
    CarArrives(pump(0));
    Frames(2);
    ASSERT_EQ(guidance().target(), Target::Pump(0));
    EXPECT_TRUE(MarkerShown());

    // Looking away from the pump, the way shows at the screen's edge.
    player().transform().SetPosition(PumpSpot(0) + Vector3(0.0f, 0.0f, 8.0f));
    player().transform().SetEulerAngles(Vector3(0.0f, 0.0f, 0.0f));  // facing away, +z
    Frames(2);
    EXPECT_TRUE(guidance().edgeArrowShown());
    player().transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));  // facing it
    Frames(2);
    EXPECT_FALSE(guidance().edgeArrowShown()) << "in view, the marker itself shows the way";

    game_options::Set(engine().settings(), OptionId::GuidanceMarkers, 0);
    player().transform().SetEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(guidance().edgeArrowShown());
    game_options::Set(engine().settings(), OptionId::GuidanceMarkers, 1);
    Frames(2);
    EXPECT_TRUE(MarkerShown());
}

}  // namespace
}  // namespace forecourt
