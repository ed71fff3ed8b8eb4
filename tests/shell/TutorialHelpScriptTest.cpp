// The first shift's tutorial on the real shift scene: shown once, one hint per step of the
// player's pump, one car at a time on the main road while it runs, and attendants' pumps left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "shell/TutorialHelpScript.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/CarFuelController.h"
#include "shift/ShiftFixture.h"
#include "traffic/WaypointRoute.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

constexpr int kRoadLimit = 3;  // the main route's own limit in the shift scene

class TutorialTest : public testing::ShiftFixture {
protected:
    TutorialHelpScript& tutorial() { return *TutorialHelpScript::Instance; }
    std::string hint() { return tutorial().label ? tutorial().label->text : std::string("(no label)"); }
    int roadLimit() { return ShiftPart<WaypointRoute>().itemPerRoute; }
    bool panelShown() {
        GameObject* panel = GameObject::Find("ShiftScreen/Tutorial");
        return panel && panel->activeInHierarchy();
    }
    std::string settingsFile() {
        std::ifstream in(std::filesystem::path(dataDir().path()) / "settings");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opens the shift, road running, at a station whose workplaces in `busy` have attendants.
    void OpenStaffed(std::initializer_list<int> busy) {
        LoadShift(false, true);
        auto stations = std::make_shared<GasStationList>(1);
        GasStation& station = stations->front();
        station.workplaces.resize(4);
        for (WorkPlace& place : station.workplaces) place.slotType = TypeOfWorkPlace::Free;
        for (int i : busy) {
            station.workplaces[static_cast<std::size_t>(i)].slotType = TypeOfWorkPlace::Busy;
            station.workplaces[static_cast<std::size_t>(i)].level = 1;
        }
        NetworkOfGasStation& network = GameObject::Create("Network").AddComponent<NetworkOfGasStation>();
        network.LoadGasStation(stations);
        network.SelectCurrentGasStation(0);
        Frames(1);
    }
    // The first pump with a car at it, and when it got there, within `seconds` of game time.
    std::pair<HoseFuel*, double> FirstCarAtAPump(double seconds) {
        for (int frame = 1; frame <= static_cast<int>(seconds * 64); ++frame) {
            Frames(1);
            for (const Ref<HoseFuel>& p : game().hoseFuels_All())
                if (p->state != StateHoseFuel::WaitCar) return {p.get(), frame * kFrame};
        }
        return {nullptr, seconds};
    }
    // Fills pump `at` until its tank is full: the pump then waits for the hose to come out.
    void FillUp(HoseFuel& at) {
        for (int i = 0; i < 64 * 10 && at.state == StateHoseFuel::Filling; ++i) Frames(1);
        ASSERT_EQ(at.state, StateHoseFuel::WaitHoseOut);
    }
};

TEST_F(TutorialTest, TheFirstShiftShowsItOnceAndRemembersThatAtOnce) {
    EXPECT_FALSE(Settings::HasKey(TutorialHelpScript::kNeedTutorialKey));
    LoadShift();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(hint(), "Cars pull up at your pumps. Wait for the first one to stop.");
    EXPECT_EQ(roadLimit(), 1) << "one car at a time while the tutorial runs";
    // The fallback passed here is 1, so reading 0 proves that a value was stored.
    EXPECT_EQ(Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 1), 0);
    EXPECT_NE(settingsFile().find("IsNeedTutorial=0"), std::string::npos)
        << "written at once, not with the next save:\n" << settingsFile();

    // The player leaves this shift before the first car: the next start shows nothing.
    RestartEngine();
    LoadShift();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(tutorial().enabled());
    EXPECT_TRUE(tutorial().isTutorialActive) << "set whatever the stored value";
    EXPECT_EQ(roadLimit(), kRoadLimit);
    // Whatever the label holds after the restart is the reference: the check is that serving a car
    // leaves it alone, not that it has a certain text.
    const std::string before = hint();
    UpToPayment(pump(0));
    EXPECT_EQ(hint(), before) << "pump steps change nothing";
}

TEST_F(TutorialTest, OneServedCarWalksThroughTheSevenHints) {
    LoadShift();
    HoseFuel& at = pump(0);
    ASSERT_EQ(tutorial().texts.size(), 7u);
    CarArrives(at);
    EXPECT_EQ(hint(), "Walk to the pump and tap the order button.");
    at.GenerateOrder(true);
    at.OrderAccepted();
    EXPECT_EQ(hint(), "Good. Now put the hose in the car.");
    at.HoseIn();
    EXPECT_EQ(hint(), "Go to the cash desk and settle the order.");
    PayAtCashDesk(at);
    EXPECT_EQ(hint(), "The tank is filling. Wait until it is full.");
    FillUp(at);
    EXPECT_EQ(hint(), "Full! Take the hose out.");
    // The sixth hint still belongs to the running tutorial. The limit is checked here, just before
    // HoseOut, so that the change three lines down can be pinned to that step.
    EXPECT_EQ(roadLimit(), 1);
    at.HoseOut();
    EXPECT_EQ(hint(), "Well done. Serve as many cars as you can before the shift ends.");
    EXPECT_EQ(roadLimit(), kRoadLimit) << "the road's own limit is back with the last hint";
    EXPECT_FALSE(tutorial().enabled());
    EXPECT_TRUE(tutorial().tween_Close->enabled()) << "the panel slides out";

    // The panel is deleted ten seconds of game time later.
    Frames(64 * 9);
    EXPECT_NE(GameObject::Find("ShiftScreen/Tutorial"), nullptr);
    Frames(64 * 1 + 2);
    EXPECT_EQ(GameObject::Find("ShiftScreen/Tutorial"), nullptr);
}

TEST_F(TutorialTest, WhileItRunsTheMainRoadBringsOneCarAtATimeAndThePassingRoadsTheirOwn) {
    LoadShift(true, true);
    std::size_t mostOnMain = 0, mostPassing = 0;
    // Forty samples, one per second of game time. For each kind of road the highest count seen on
    // a single route is kept, not the sum over routes.
    for (int second = 0; second < 40; ++second) {
        Frames(64);
        for (WaypointRoute* route : engine().FindObjectsOfType<WaypointRoute>()) {
            std::size_t& most = route->isNeedDestroyCar ? mostPassing : mostOnMain;
            most = std::max(most, route->CarsOnRoute());
        }
    }
    EXPECT_TRUE(tutorial().enabled()) << "nobody served the car, so the tutorial still runs";
    // Equality checks both directions: 0 would mean that no car came at all, 2 that the limit was
    // not kept.
    EXPECT_EQ(mostOnMain, 1u);
    EXPECT_EQ(mostPassing, 2u);
}

TEST_F(TutorialTest, ThreeHintsEndAtTheSecondStep) {
    LoadShift(false);
    // The texts are replaced before the first frame is run, and the label then starts with the new
    // first one.
    tutorial().texts = {"first", "second", "third"};
    Frames(1);
    EXPECT_EQ(hint(), "first");
    EXPECT_EQ(roadLimit(), 1);

    HoseFuel& at = pump(0);
    CarArrives(at);
    EXPECT_EQ(hint(), "second");
    EXPECT_TRUE(tutorial().enabled());
    at.GenerateOrder(true);
    at.OrderAccepted();
    // The number counts from zero. The arrival moves it from 0 to 1 and the accepted order from 1
    // to 2, the last of three texts, so the tutorial ends here although the car is not served yet.
    EXPECT_EQ(tutorial().currentTextNum, 2);
    EXPECT_EQ(hint(), "third");
    EXPECT_FALSE(tutorial().enabled());
    EXPECT_EQ(roadLimit(), kRoadLimit);

    at.HoseIn();
    EXPECT_EQ(tutorial().currentTextNum, 2) << "steps after the end change nothing";
    EXPECT_EQ(hint(), "third");
}

TEST_F(TutorialTest, AnAttendantsPumpDoesNotMoveTheHintsOn) {
    LoadShift();
    HoseFuel& staffed = pump(1);
    staffed.bot = *game().workplaces.at(1).bot;
    CarArrives(staffed);
    staffed.GenerateOrder(false);
    staffed.OrderAccepted();
    staffed.HoseIn();
    staffed.StartPoutGas();
    FillUp(staffed);
    staffed.HoseOut();
    EXPECT_EQ(tutorial().currentTextNum, 0) << "the player was told to wait for a car, and still is";
    EXPECT_EQ(roadLimit(), 1);

    CarArrives(pump(0));
    EXPECT_EQ(hint(), "Walk to the pump and tap the order button.");
}

// A newcomer once waited 18-20 s with nothing to do, and a station with attendants sent the
// tutorial's car to one of them, so the hints never moved on and the road stayed at one car.
TEST_F(TutorialTest, TheFirstCarStandsAtAFreePumpWithinEightSeconds) {
    struct Case {
        std::uint64_t seed;
        std::initializer_list<int> busy;
    };
    // Pumps 0 and 3 serve the left filler side, 1 and 2 the right; with 0, 1 and 2 staffed only a
    // left-side car has a free pump.
    const Case cases[] = {{1, {}}, {2, {}}, {3, {0, 1}}, {4, {0, 1}}, {5, {0, 1, 2}}, {6, {0, 1, 2}}, {7, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.busy.size()) + " staffed");
        RestartEngine(c.seed);
        Settings::DeleteKey(TutorialHelpScript::kNeedTutorialKey);
        OpenStaffed(c.busy);
        ASSERT_TRUE(tutorial().enabled());
        const auto [at, when] = FirstCarAtAPump(8.0);
        ASSERT_NE(at, nullptr) << "no car at a pump after 8 s";
        EXPECT_FALSE(at->bot) << "the hints follow the player's own pump";
        EXPECT_EQ(hint(), "Walk to the pump and tap the order button.");
        EXPECT_EQ(ShiftPart<WaypointRoute>().carsSpawned, 1);
        EXPECT_FALSE(log().Contains(LogLevel::Error, "before its turn"));
    }
}

TEST_F(TutorialTest, WithEveryPumpStaffedItEndsAtOnce) {
    OpenStaffed({0, 1, 2, 3});
    EXPECT_FALSE(tutorial().enabled());
    EXPECT_EQ(roadLimit(), kRoadLimit) << "the road's own traffic from the start";
    EXPECT_EQ(Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 1), 0);
}

// Only the first shift sends its car straight in: a later shift's first car comes from the far
// end of the road, as every car does.
TEST_F(TutorialTest, ALaterShiftKeepsTheRoadsOwnFirstCar) {
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    OpenStaffed({});
    WaypointRoute& road = ShiftPart<WaypointRoute>();
    for (int frame = 0; frame < 64 * 4 && road.carsSpawned == 0; ++frame) Frames(1);
    ASSERT_EQ(road.carsSpawned, 1) << "the first car within the road's 0-3 s";
    ASSERT_EQ(road.itemList.size(), 1u);
    const Vector3 at = road.itemList.front()->transform().position();
    EXPECT_NEAR(at.x, road.spawnPoints.front().position.x, 1.0f);
    EXPECT_NEAR(at.z, road.spawnPoints.front().position.z, 0.5f);
    EXPECT_EQ(FirstCarAtAPump(8.0).first, nullptr) << "from there it takes longer";
}

}  // namespace
}  // namespace forecourt
