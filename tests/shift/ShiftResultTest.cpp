// The result screen of a played shift: its counts are the pumps' and the attendants' own, the
// attendants go by the names their workers have on the map, and a car still queued at the end
// counts as left unserved.
#include <gtest/gtest.h>

#include "network/NetworkOfGasStation.h"
#include "platform/core/Settings.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UILabel.h"
#include "shell/Select3d.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/PlayerAutopilot.h"
#include "PlayerFixture.h"

namespace forecourt {
namespace {

class ShiftResultTest : public testing::PlayerFixture {
protected:
    ShiftResultTest() { RequestAutopilot(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f)); }

    // Workplace 1 busy with Ada, workplace 3 with Bo; pumps 0 and 2 are the player's.
    void StaffStation() {
        auto stations = std::make_shared<GasStationList>(1);
        GasStation& station = stations->front();
        station.workplaces.resize(4);
        for (const auto& [index, name] : {std::pair{1, "Ada"}, std::pair{3, "Bo"}}) {
            WorkPlace& w = station.workplaces[static_cast<std::size_t>(index)];
            w.slotType = TypeOfWorkPlace::Busy;
            w.level = 2;
            w.workerName = name;
        }
        NetworkOfGasStation& network = GameObject::Create("Network").AddComponent<NetworkOfGasStation>();
        network.LoadGasStation(stations);
        network.SelectCurrentGasStation(0);
    }
    std::string Shown(const Ref<UILabel>& label) const { return label ? label->text : "no label"; }
};

TEST_F(ShiftResultTest, TheResultCountsThePlayedShift) {
    LoadShift(false);
    StaffStation();
    Frames(1);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i)
            if (pump(i).state == StateHoseFuel::WaitCar) CarArrives(pump(i));
        Seconds(50.0f);
    }
    CarArrives(pump(0));
    CarArrives(pump(0));  // the second waits behind the first when the shift ends
    game().GameOver();

    int served = 0, queued = 0;
    for (int i = 0; i < 4; ++i) {
        served += pump(i).carsServed;
        queued += static_cast<int>(pump(i).CarsQueued());
    }
    const int ada = game().workplaces.at(1).bot->carsServed, bo = game().workplaces.at(3).bot->carsServed;
    ASSERT_GT(ada + bo, 0) << "the attendants worked";
    ASSERT_GT(served - ada - bo, 0) << "so did the player";
    const Select3d& screen = *Select3d::Instance;
    EXPECT_EQ(Shown(screen.resultServedLabel), std::to_string(served));
    EXPECT_EQ(Shown(screen.resultByPlayerLabel), std::to_string(served - ada - bo));
    EXPECT_EQ(Shown(screen.resultAttendantsLabel), "Ada " + std::to_string(ada) + ", Bo " + std::to_string(bo));
    EXPECT_EQ(Shown(screen.resultUnservedLabel), std::to_string(queued));
    EXPECT_GE(queued, 2);
    // The first shift with a score is a new best, kept for the next; the confetti bursts bigger.
    EXPECT_TRUE(screen.newBest());
    EXPECT_EQ(Settings::GetInt(Select3d::kBestShiftScoreKey, 0), game().currentScore);
    EXPECT_EQ(Shown(screen.resultBestLabel), std::to_string(game().currentScore) + "  New best!");
    EXPECT_TRUE(screen.confetti->activeSelf());
}

TEST_F(ShiftResultTest, NoConfettiForAShiftThatEarnedNothingAndTheBestStaysShown) {
    Settings::SetInt(Select3d::kBestShiftScoreKey, 250);
    LoadShift();
    Seconds(2.0f);
    game().GameOver();
    const Select3d& screen = *Select3d::Instance;
    EXPECT_EQ(Shown(screen.resultScoreLabel), "0");
    EXPECT_FALSE(screen.newBest());
    EXPECT_EQ(Shown(screen.resultBestLabel), "250");
    EXPECT_FALSE(screen.confetti->activeSelf());
    EXPECT_EQ(Shown(screen.resultAttendantsLabel), "none");
}

}  // namespace
}  // namespace forecourt
