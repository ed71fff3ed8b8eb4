// The first shift's tutorial on the real shift scene: shown once, one hint per step of the
// player's pump, one car at a time on the main road while it runs, and attendants' pumps left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "shell/TutorialHelpScript.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/ShiftFixture.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {
namespace {

constexpr int kRoadLimit = 3;  // the main route's own limit in the shift scene

class TutorialTest : public testing::ShiftFixture {
protected:
    TutorialHelpScript& tutorial() { return *TutorialHelpScript::Instance; }
    // The label is checked first, so a tutorial without one gives a readable mismatch in the test
    // output instead of a null access.
    std::string hint() { return tutorial().label ? tutorial().label->text : std::string("(no label)"); }
    int roadLimit() { return WaypointRoute::Instance->itemPerRoute; }
    // A panel that was deleted and one that is merely switched off both count as not shown. The
    // test of the deletion therefore calls Find itself, because it has to tell the two apart.
    bool panelShown() {
        GameObject* panel = GameObject::Find("ShiftScreen/Tutorial");
        return panel && panel->activeInHierarchy();
    }
    // Reads the file from disk instead of asking Settings, so it shows what has really been
    // written and not just what is held in memory.
    std::string settingsFile() {
        std::ifstream in(std::filesystem::path(dataDir().path()) / "settings");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Fills pump `at` until its tank is full: the pump then waits for the hose to come out.
    void FillUp(HoseFuel& at) {
        // The bound is 640 frames, ten seconds at the 64 frames per second these tests count with,
        // so a pump that never fills ends in a failed assertion and not in an endless loop. That
        // assertion leaves this helper only; the calling test goes on.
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
    // Having an attendant set is what makes this pump a staffed one for the test. It is set before
    // the car arrives, so that no step of the service counts as the player's.
    staffed.bot = *game().bots.at(1);
    CarArrives(staffed);
    staffed.GenerateOrder(false);
    staffed.OrderAccepted();
    staffed.HoseIn();
    staffed.StartPoutGas();
    FillUp(staffed);
    staffed.HoseOut();
    EXPECT_EQ(tutorial().currentTextNum, 0) << "the player was told to wait for a car, and still is";
    EXPECT_EQ(roadLimit(), 1);

    // Pump 0 has no attendant set by this test, so the same arrival now moves the hints on. This
    // shows that the tutorial was still listening during the staffed service.
    CarArrives(pump(0));
    EXPECT_EQ(hint(), "Walk to the pump and tap the order button.");
}

}  // namespace
}  // namespace forecourt
