// The autopilot plays the player on the real shift scene: it walks to the pumps and the desk and
// serves cars by tapping the same buttons a person taps.
#include <gtest/gtest.h>

#include "shift/PlayerAutopilot.h"
#include "shift/ViewSwitcher.h"
#include "PlayerFixture.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

class PlayerAutopilotTest : public testing::PlayerFixture {
protected:
    PlayerAutopilotTest() { RequestAutopilot(); }
    PlayerAutopilot& autopilot() { return *player().GetComponent<PlayerAutopilot>(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f)); }
};

TEST_F(PlayerAutopilotTest, ServesTheCarsOfThePlayersPumpsAndLeavesTheAttendantsOneAlone) {
    LoadShift();
    ASSERT_NE(player().GetComponent<PlayerAutopilot>(), nullptr);
    EXPECT_TRUE(player().GetComponent<ViewSwitcher>()->spectator) << "the autopilot is watched from the overview";
    // Cars already stand at three pumps; the attendant works the second.
    CarArrives(pump(0));
    CarArrives(pump(3));
    CarArrives(pump(1));
    GiveBot(pump(1));
    Seconds(60.0f);
    EXPECT_EQ(pump(0).state, State::WaitCar);
    EXPECT_EQ(pump(3).state, State::WaitCar);
    EXPECT_EQ(pump(0).carsServed + pump(3).carsServed, 2);
    EXPECT_EQ(pump(1).state, State::WaitTakingOrder) << "the attendant's pump is not the player's";
    EXPECT_EQ(game().currentScore, SaturatingTruncate(pump(0).currentOrder.cost) + SaturatingTruncate(pump(3).currentOrder.cost));
    // Order, take order, hose in, hose out at each pump; desk button and tickets at the desk.
    EXPECT_GE(autopilot().buttonsPressed(), 2 * 4 + 2);
    EXPECT_FALSE(Shown(game().kassaUI));
    EXPECT_FALSE(Shown(game().windowTakeOrder));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(PlayerAutopilotTest, KeepsServingAsCarsKeepComing) {
    LoadShift();
    int arrived = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) {
            if (pump(i).state != State::WaitCar) continue;
            CarArrives(pump(i));
            ++arrived;
        }
        Seconds(45.0f);
    }
    int served = 0;
    for (int i = 0; i < 4; ++i) served += pump(i).carsServed;
    EXPECT_EQ(served, arrived);
    EXPECT_GE(served, 8);
}

}  // namespace
}  // namespace forecourt
