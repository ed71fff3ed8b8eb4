// The next goal over a table of networks: the cheapest step that moves the network on, its words,
// and the station that a tap on the line opens.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "network/NextGoal.h"
#include "network/NextGoalLine.h"
#include "platform/core/Settings.h"
#include "shell/TutorialHelpScript.h"

namespace forecourt {
namespace {

// Worker level k costs 100 k at station 0 and three times that per station index after it.
int Prices(int level, int index) { return 100 * level * (index == 0 ? 1 : 3 * index); }

// Upgrades cost 500 per level at station 0 and 1500 per level and index elsewhere: at level 2,
// station 0 asks 1000 and station 1 asks 3000. A station that is not owned is locked, and price is
// what buying it costs.
GasStation Station(int index, bool owned, int level, std::vector<WorkPlace> workplaces = {}, int price = 0) {
    GasStation g;
    g.name = "S" + std::to_string(index);
    g.index = index;
    g.isLocked = !owned;
    g.level = level;
    g.maxLevel = 3;
    g.price = price;
    g.priceUpgrade = level * (index == 0 ? 500 : 1500 * index);
    // Leaving the workplaces out gives two default ones. These must offer no step of their own:
    // the new game case expects the 500 of an upgrade, where a hire at station 0 would cost 100.
    g.workplaces = workplaces.empty() ? std::vector<WorkPlace>(2) : std::move(workplaces);
    return g;
}

WorkPlace Worker(TypeOfWorkPlace state, int level, int maxLevel, const char* name = nullptr) {
    WorkPlace w;
    w.slotType = state;
    w.level = level;
    w.maxLevel = maxLevel;
    if (name) w.workerName = name;
    return w;
}

// Upgrades and purchases carry their price in the station, while hiring and training are priced by
// the function passed in. Training Sami from level 1 to 2 at station 0 is Prices(2, 0) = 200,
// below the 1000 of the next station level; hiring at station 1 is Prices(1, 1) = 300, below its
// upgrade for 3000.
TEST(NextGoalTest, TheCheapestStepOverATableOfNetworks) {
    const WorkPlace locked = Worker(TypeOfWorkPlace::Locked, 0, 1);
    const struct {
        const char* what;
        GasStationList network;
        const char* step;  // empty: no goal
        int price;
    } cases[] = {
        {"a new game: the first level", {Station(0, true, 1), Station(1, false, 1, {}, 4000)}, "Upgrade S0 to level 2", 500},
        {"a free workplace is cheaper than the next level",
         {Station(0, true, 2, {Worker(TypeOfWorkPlace::Free, 0, 2), locked}), Station(1, false, 1, {}, 4000)},
         "Hire a worker at S0", 100},
        {"training a worker below the station's level",
         {Station(0, true, 2, {Worker(TypeOfWorkPlace::Busy, 1, 2, "Sami"), locked})}, "Train Sami at S0 to level 2", 200},
        {"a worker at the station's level has nothing to train",
         {Station(0, true, 2, {Worker(TypeOfWorkPlace::Busy, 2, 2, "Sami"), locked}), Station(1, false, 1, {}, 4000)},
         "Upgrade S0 to level 3", 1000},
        {"a cheaper station to buy",
         {Station(0, true, 3, {Worker(TypeOfWorkPlace::Busy, 3, 3), Worker(TypeOfWorkPlace::Busy, 3, 3)}),
          Station(1, false, 1, {}, 400)},
         "Buy S1", 400},
        {"a free workplace of a dearer station",
         {Station(0, true, 3, {Worker(TypeOfWorkPlace::Busy, 3, 3), Worker(TypeOfWorkPlace::Busy, 3, 3)}),
          Station(1, true, 2, {Worker(TypeOfWorkPlace::Free, 0, 2), locked})},
         "Hire a worker at S1", 300},
        {"everything at its top", {Station(0, true, 3, {Worker(TypeOfWorkPlace::Busy, 3, 3), Worker(TypeOfWorkPlace::Busy, 3, 3)})},
         "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<NextGoal> goal = NextGoal::Cheapest(c.network, Prices);
        // An empty step stands for an expected empty optional, so the case ends here, before the
        // checks that read the goal.
        if (std::string(c.step).empty()) {
            EXPECT_FALSE(goal.has_value());
            continue;
        }
        // ASSERT leaves the whole test, because the lines after it read through the optional and
        // need a value in it.
        ASSERT_TRUE(goal.has_value());
        EXPECT_EQ(goal->step, c.step);
        EXPECT_EQ(goal->price, c.price);
    }
}

TEST(NextGoalTest, ATieOfPriceGoesToTheStepThatEarnsSoonest) {
    // Hiring at station 1 costs 300, as does buying station 2.
    const GasStationList network{Station(0, true, 3, {Worker(TypeOfWorkPlace::Busy, 3, 3), Worker(TypeOfWorkPlace::Busy, 3, 3)}),
                                 Station(1, true, 2, {Worker(TypeOfWorkPlace::Free, 0, 2), Worker(TypeOfWorkPlace::Locked, 0, 2)}),
                                 Station(2, false, 1, {}, 300)};
    // Station 0 is at its top and the upgrade of station 1 costs 3000, so two steps share the
    // lowest price and the tie rule decides.
    const std::optional<NextGoal> goal = NextGoal::Cheapest(network, Prices);
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->step, "Hire a worker at S1");
    // The amount given to Text is put into words: 120 coins do not cover 300, and the goal is
    // named all the same.
    EXPECT_EQ(goal->Text(120), "Hire a worker at S1: 300 coins, you have 120");
}

class NextGoalLineTest : public testing::MapFixture {};

TEST_F(NextGoalLineTest, BeforeTheFirstShiftTheLinePointsAtItNotAtTheShop) {
    LoadMap(500);
    Step();
    // The label is looked up once and read again after a later frame, so the line has to change
    // the text of this label rather than replace it.
    const auto* text = GameObject::Find("MapOverlay/MapUI/MapHud/NextGoal")->GetComponentInChildren<UILabel>();
    EXPECT_EQ(text->text, "Play your first shift at Harbour Road") << "the starting coins are enough for an upgrade";
    Tap("MapHud/NextGoal");
    EXPECT_EQ(selection().indexOfCurrentGasStation, 0);
    EXPECT_TRUE(panel().gasStationMainInfo->activeSelf()) << "the information, with its Start shift";
    // The tutorial stores 0 as the first shift starts.
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    Step();
    EXPECT_EQ(text->text, "Upgrade Harbour Road to level 2: 500 coins, you have 500");
}

TEST_F(NextGoalLineTest, TheLineNamesTheGoalAndATapOpensItsStation) {
    LoadMap(320);
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    Step();
    const auto* text = GameObject::Find("MapOverlay/MapUI/MapHud/NextGoal")->GetComponentInChildren<UILabel>();
    EXPECT_EQ(text->text, "Upgrade Harbour Road to level 2: 500 coins, you have 320");
    // Another station is selected first, so that the 0 checked below comes from the tap and not
    // from the selection that stood before.
    Select(2);
    Tap("MapHud/NextGoal");
    EXPECT_EQ(selection().indexOfCurrentGasStation, 0);
    EXPECT_TRUE(panel().gasStationMainInfo->activeSelf());
    Tap("MapHud/NextGoal");
    EXPECT_EQ(selection().indexOfCurrentGasStation, 0) << "a second tap keeps it open";
}

// The congratulations and the line name one goal, before the first shift and after it.
TEST_F(NextGoalLineTest, BuyingAStationNamesTheSameNextGoalAsTheLine) {
    LoadMap(100000);
    const auto line = [] { return GameObject::Find("MapOverlay/MapUI/MapHud/NextGoal")->GetComponentInChildren<UILabel>()->text; };
    const auto buy = [&](int index) {
        // Closes what an earlier purchase left open. A congratulations window still active from
        // the last call would let the check below pass without a new one. The first call has no
        // purchase behind it, so closing has to work then too.
        transactions().CloseEndOfTransaction();
        Select(index);
        transactions().OpenBuyGasStationDialogWindow();
        Pay();
        Step();
        EXPECT_TRUE(transactions().congratulations->activeSelf());
        return transactions().congratulations->transform().Find("Text")->gameObject().GetComponent<UILabel>()->text;
    };
    EXPECT_EQ(buy(1), "Next: Play your first shift at Harbour Road");
    EXPECT_EQ(line(), "Play your first shift at Harbour Road");

    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    // Worked out before the purchase, while the wallet still holds the coins; afterwards the price
    // would be taken off twice.
    const std::string balance = std::to_string(wallet().currency - station(2).price);
    EXPECT_EQ(buy(2), "Next: Upgrade Harbour Road to level 2, 500 coins (you have " + balance + ")")
        << "not the bought station's own next step, which costs more";
    EXPECT_EQ(line(), "Upgrade Harbour Road to level 2: 500 coins, you have " + balance);
}

}  // namespace
}  // namespace forecourt
