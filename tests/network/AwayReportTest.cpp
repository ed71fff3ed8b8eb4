// The "While you were away" panel: the boxes' own gains for the time since the map last ran, from
// moments set by hand, shown once per return and never for less than a minute.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "network/AwayReport.h"
#include "platform/services/Clock.h"

namespace forecourt {
namespace {

class AwayReportTest : public testing::MapFixture {
protected:
    AwayReportTest() { Clock::SetForTests([this] { return now; }); }
    ~AwayReportTest() override { Clock::Reset(); }

    // A first session: stations 0 and 1 with busy workers, station 2 owned without any; saved, then
    // the game closed with each box's last moment set back by hand.
    void PlayAndLeave(const std::vector<std::pair<int, double>>& secondsBack) {
        LoadMap(100000);
        station(1).Unlock();
        station(2).Unlock();
        for (int index : {0, 1}) {
            station(index).LevelUp();
            station(index).workplaces[0].LevelUp();
        }
        saveLoad().SaveGame();
        for (const auto& [index, seconds] : secondsBack)
            Settings::SetString(MapMoneyBox::kTimeKey + std::to_string(index), now.AddSeconds(-seconds).ToStoredMoment());
        Settings::Save();
        RestartEngine();
        Clock::SetForTests([this] { return now; });
    }
    AwayReport& report() { return *GameObject::Find("MapOverlay/MapUI/MapDialogs")->GetComponent<AwayReport>(); }
    bool PanelShown() { return report().panel->activeSelf(); }

    DateTime now = DateTime(2027, 1, 2, 12, 0, 0, DateTimeKind::Local);
};

TEST_F(AwayReportTest, AnHourAwayListsEachBoxsOwnGainAndWhetherItIsFull) {
    // Station 1's box holds 4000: its hour at 20% efficiency fills it.
    Settings::SetFloat(std::string(MapMoneyBox::kMoneyKey) + "1", 3950.0f);
    PlayAndLeave({{0, 3720.0}, {1, 3720.0}, {2, 3720.0}});
    LoadMap();
    Step();
    ASSERT_TRUE(PanelShown());
    const auto& lines = report().shownLines();
    ASSERT_EQ(lines.size(), 2u) << "the station without workers gained nothing";
    const MapMoneyBox& box0 = *marker(0).moneyBoxComponent();
    EXPECT_EQ(lines[0].station, "Harbour Road");
    EXPECT_EQ(lines[0].gained, static_cast<int>(box0.currentMoney)) << "the box's own amount, which started empty";
    EXPECT_NEAR(lines[0].gained, 3720.0 * box0.IncomeRate(station(0).workplaces[0].efficiency), 1.0);
    EXPECT_FALSE(lines[0].full);
    EXPECT_EQ(lines[1].station, "Old Mill");
    EXPECT_EQ(lines[1].gained, 4000 - 3950);
    EXPECT_TRUE(lines[1].full);
    EXPECT_EQ(AwayReport::AwayText(lines[0].away), "1 h 2 min");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Away 1 h 2 min: the money boxes gained " +
                                                   std::to_string(lines[0].gained + lines[1].gained)));
    // The money still waits in the boxes.
    EXPECT_EQ(wallet().currency, 100000);
    EXPECT_GT(box0.currentMoney, 0.0f);

    Tap("MapDialogs/AwayPanel/Panel/BtnClose");
    EXPECT_FALSE(PanelShown());
    Step(3);
    EXPECT_FALSE(PanelShown()) << "once per return";
}

TEST_F(AwayReportTest, LessThanAMinuteAwayShowsNothing) {
    PlayAndLeave({{0, 50.0}, {1, 50.0}});
    LoadMap();
    Step();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(log().Contains(LogLevel::Info, "Away "));
}

TEST_F(AwayReportTest, AReturnFromTheBackgroundIsReportedOnceItsBoxesHaveCaughtUp) {
    PlayAndLeave({});
    LoadMap();
    Step();
    ASSERT_FALSE(PanelShown());
    now = now.AddSeconds(2 * 3600.0 + 5 * 60.0);  // two hours in the background
    engine().DispatchApplicationPause(true);
    engine().DispatchApplicationPause(false);
    Step();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(AwayReport::AwayText(report().shownLines().at(0).away), "2 h 5 min");
    report().BtnClose();
    engine().DispatchApplicationPause(true);
    engine().DispatchApplicationPause(false);  // back at once
    Step();
    EXPECT_FALSE(PanelShown());
}

TEST_F(AwayReportTest, AwayTimesReadInMinutesHoursAndDays) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59.0, "0 min"}, {61.0, "1 min"}, {3720.0, "1 h 2 min"}, {86400.0 + 3 * 3600.0 + 59.0, "1 d 3 h"}};
    for (const auto& c : cases) EXPECT_EQ(AwayReport::AwayText(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
}  // namespace forecourt
