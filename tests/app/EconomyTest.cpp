// The economy run's pieces: the simulated player's purchases on the real map over a table of
// networks, and the walls and the CSV of the report from hand-made timelines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/EconomyReport.h"
#include "app/EconomySimulation.h"
#include "network/MapFixture.h"

namespace forecourt {
namespace {

class EconomyPlayerTest : public testing::MapFixture {
protected:
    // The names of the purchases in the order they were made; rows for income are passed over.
    std::vector<std::string> Bought(const EconomyPlayer& player) {
        std::vector<std::string> steps;
        for (const EconomyRow& row : player.run.timeline)
            if (row.source == IncomeSource::Purchase) steps.push_back(row.event);
        return steps;
    }
};

// The balances sit on the edges of two prices. The first level costs 500, so 499 buys nothing; the
// hire it opens costs 300, so 799 leaves 299, one short, and 800 pays for both and leaves 0.
TEST_F(EconomyPlayerTest, BuysTheCheapestUsefulStepWhileTheWalletCoversIt) {
    const struct Case {
        const char* what;
        int balance;
        std::function<void(GasStationList&)> network;
        std::vector<std::string> bought;
        int left;
    } cases[] = {
        {"one short of the first level buys nothing", 499, [](GasStationList&) {}, {}, 499},
        {"the first level, then nothing is cheap enough", 799, [](GasStationList&) {},
         {"Upgrade Harbour Road to level 2"}, 299},
        {"the level opens a workplace, whose hire is next", 800, [](GasStationList&) {},
         {"Upgrade Harbour Road to level 2", "Hire a worker at Harbour Road"}, 0},
        {"a station with nothing left to buy: the next one is bought", 4000,
         [](GasStationList& s) {
             // No further level and every workplace locked: the first station offers nothing,
             // which leaves the next station as the cheapest step.
             s.at(0).maxLevel = 1;
             for (WorkPlace& w : s.at(0).workplaces) w.slotType = TypeOfWorkPlace::Locked;
         }, {"Buy Old Mill"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game each time: no saved game, no settings.
        std::filesystem::remove(SavePath());
        // The saved file goes before the new engine starts and the map loads, or a case would
        // begin with the stations and levels the case before had bought.
        RestartEngine();
        Settings::DeleteAll();
        LoadMap(c.balance);
        c.network(*network().gasStations);
        EconomyPlayer player(engine(), nullptr, nullptr, nullptr);
        EXPECT_EQ(player.BuyWhatItCanAfford(), static_cast<int>(c.bought.size()));
        EXPECT_EQ(Bought(player), c.bought);
        EXPECT_EQ(wallet().currency, c.left);
        // Bought through the map's own dialog: the saved game on disk has it.
        if (!c.bought.empty()) {
            EXPECT_EQ(SavedOnDisk().gasStation->at(0).level, station(0).level);
        }
    }
}

TEST_F(EconomyPlayerTest, APurchaseWaitsFromTheLastSittingWithAPurchase) {
    LoadMap(500);
    double hours = 0.0;
    // The clock is the test's own variable, captured by reference, so moving `hours` moves the
    // player's time.
    EconomyPlayer player(engine(), nullptr, nullptr, [&hours] { return hours; });
    player.BeginSitting();
    hours = 2.0;
    ASSERT_EQ(player.BuyWhatItCanAfford(), 1);  // level 2
    // A shift played from the same visit pays for the hire: the same sitting, no wait of its own.
    hours = 2.1;
    wallet().AddCurrency(300, RewardedVideoController::kNoItem);
    ASSERT_EQ(player.BuyWhatItCanAfford(), 1);
    player.BeginSitting();
    hours = 9.5;
    // The third purchase comes at hour 9.5 and the one before it at 2.1, so its wait is 7.4;
    // counted from the first purchase at 2.0 it would be 7.5.
    wallet().AddCurrency(700, RewardedVideoController::kNoItem);
    ASSERT_EQ(player.BuyWhatItCanAfford(), 1);
    std::vector<double> waits;
    for (const EconomyRow& row : player.run.timeline)
        if (row.waitHours) waits.push_back(*row.waitHours);
    ASSERT_EQ(waits.size(), 3u);
    EXPECT_DOUBLE_EQ(waits[0], 2.0);
    EXPECT_DOUBLE_EQ(waits[1], 0.0);
    EXPECT_DOUBLE_EQ(waits[2], 7.4);
}

// A row without a wait is made an income row, so the same helper also supplies the rows that are
// not purchases.
EconomyRow Purchase(const char* event, std::optional<double> wait) {
    EconomyRow row;
    row.source = wait ? IncomeSource::Purchase : IncomeSource::MoneyBox;
    row.event = event;
    row.waitHours = wait;
    return row;
}

TEST(EconomyReportTest, AWallIsAWaitOverThreeTimesTheOneBefore) {
    const std::vector<EconomyRow> timeline = {
        Purchase("first", 2.0),          // nothing before it to compare
        Purchase("same sitting", 0.0),   // waits nothing: neither a wall nor the measure
        Purchase("collect", std::nullopt),
        Purchase("exactly three times", 6.0),
        Purchase("past three times", 18.5),
        Purchase("shorter", 1.0),
        Purchase("together", 0.0),
        Purchase("after the spree", 3.5),
    };
    // 6.0 is exactly 3 x 2.0 and no wall; 18.5 is over 3 x 6.0 = 18 and is one; 3.5 is measured
    // against 1.0, past the zero wait between them. Purchases are numbered from 1 without the
    // income row, which makes the two walls numbers 4 and 7.
    const std::vector<EconomyWall> walls = FindWalls(timeline);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].purchase, 4);
    EXPECT_EQ(walls[0].event, "past three times");
    EXPECT_DOUBLE_EQ(walls[0].previousWaitHours, 6.0);
    EXPECT_EQ(walls[1].purchase, 7);
    EXPECT_EQ(walls[1].event, "after the spree");
    EXPECT_DOUBLE_EQ(walls[1].previousWaitHours, 1.0) << "measured against the last wait that took time";

    EconomyRun run;
    run.timeline = timeline;
    const std::string summary = EconomySummary(run);
    // The last column is the ratio of the two waits, 18.5 / 6.0 = 3.08, rounded to one decimal.
    EXPECT_NE(summary.find("| 4 | past three times | 18.5 | 6.0 | 3.1 |"), std::string::npos) << summary;
}

TEST(EconomyReportTest, TheCsvKeepsAnEventWithACommaOrAQuoteInItsOwnColumn) {
    // The event holds both a comma and quotes, so the field must be wrapped in quotes and each
    // inner quote doubled.
    EconomyRow row = Purchase("Buy \"Mill, Old\"", 1.5);
    row.amount = -4000;
    const std::string csv = EconomyCsv({row});
    // Cuts off the heading line, leaving the single row with its line break.
    const std::string line = csv.substr(csv.find('\n') + 1);
    EXPECT_EQ(line, "0.0000,0,0,0,0,0.00,purchase,-4000,1.5000,\"Buy \"\"Mill, Old\"\"\"\n");
}

}  // namespace
}  // namespace forecourt
