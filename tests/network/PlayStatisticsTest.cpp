// The statistics file: what a shift and a money box add to it, its round trip through the data
// folder, its bounds, and a damaged file set aside for empty statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MapFixture.h"
#include "network/PlayStatistics.h"
#include "network/StatisticsScreen.h"
#include "platform/services/Clock.h"

namespace forecourt {
namespace {

// The days in the statistics come from the clock, which reads now_ here, so a test moves to
// another day by assigning now_.
class PlayStatisticsTest : public testing::MapFixture {
protected:
    PlayStatisticsTest() { Clock::SetForTests([this] { return now_; }); }
    // The clock's function holds the address of this fixture, so it is taken out before the
    // fixture goes; a later reading of the clock would otherwise reach a destroyed object.
    ~PlayStatisticsTest() override { Clock::Reset(); }
    std::filesystem::path File() const { return dataDir() / PlayStatistics::kFileName; }
    std::vector<std::filesystem::path> SetAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir().path()))
            if (entry.path().filename().string().rfind("statistics.unreadable-", 0) == 0) found.push_back(entry.path());
        return found;
    }
    // The day stays empty because AddShift fills it in from the clock, as the record read back
    // with 2027-01-04 shows.
    static ShiftStatistic Shift(const char* station, int score) {
        return {"", station, "City", score, 12, 3, {{"Priya", 4}, {"Attendant 2", 2}}};
    }
    DateTime now_{2027, 1, 4, 9, 0, 0, DateTimeKind::Local};
};

TEST_F(PlayStatisticsTest, ShiftsAndCollectionsAreWrittenAndReadBackWhole) {
    LoadMap(0);
    PlayStatistics& stats = PlayStatistics::Current();
    // The day's wallet is 1400 after this and 250 after the collection below: a day keeps its last
    // balance, not a sum or the highest.
    stats.AddShift(Shift("Harbour Road", 900), 1400);
    station(0).LevelUp();
    marker(0).moneyBoxComponent()->currentMoney = 250.0f;
    marker(0).moneyBoxComponent()->CollectMoney();  // the map's own collection adds to the day
    now_ = DateTime(2027, 1, 5, 9, 0, 0, DateTimeKind::Local);
    // Station 3 is the only one to collect on this day, so the stations before it are filled up
    // with zeros: {0, 0, 0, 40}.
    stats.AddCollected(3, 40, 1690);

    // Another engine on the folder reads what the first one wrote.
    PlayStatistics::Unload();
    RestartEngine();
    const PlayStatistics& read = PlayStatistics::Current();
    ASSERT_EQ(read.shifts.size(), 1u);
    EXPECT_EQ(read.shifts[0], (ShiftStatistic{"2027-01-04", "Harbour Road", "City", 900, 12, 3, {{"Priya", 4}, {"Attendant 2", 2}}}));
    ASSERT_EQ(read.days.size(), 2u);
    EXPECT_EQ(read.days[0], (DayStatistic{"2027-01-04", 250, {250}})) << "the wallet after the collection";
    EXPECT_EQ(read.days[1], (DayStatistic{"2027-01-05", 1690, {0, 0, 0, 40}}));
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(PlayStatisticsTest, AYearOfDaysAndAHundredShiftsAreKeptTheOldestDropped) {
    PlayStatistics stats;  // not the folder's: the bounds without 400 writes
    // Day 0 is 1 January 2027, so the last one, day 399, lies 365 + 34 days on, at 4 February
    // 2028. Of the scores 0 to 399 the last hundred stay, which puts 300 at the front.
    for (int i = 0; i < 400; ++i) {
        now_ = DateTime(2027, 1, 1, 12, 0, 0, DateTimeKind::Local) + TimeSpan::FromDays(i);
        stats.AddShift(Shift("S", i), i);
    }
    EXPECT_EQ(stats.shifts.size(), PlayStatistics::kMaxShifts);
    EXPECT_EQ(stats.shifts.front().score, 300);
    EXPECT_EQ(stats.days.size(), PlayStatistics::kMaxDays);
    EXPECT_EQ(stats.days.back().day, "2028-02-04");
    // A longer file than that (written by hand) is cut to the same bounds when read.
    std::string error;
    std::string text = stats.Serialize();
    // Five shifts over the bound, in the file's own form: eight fields parted by tabs, of which
    // the last, the workers, is empty but still counts. Their day has to survive, so the cut must
    // fall on the front of the list.
    for (int i = 0; i < 5; ++i) text += "shift\t2028-02-05\tS\tCity\t1\t1\t0\t\n";
    const std::optional<PlayStatistics> read = PlayStatistics::Parse(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->shifts.size(), PlayStatistics::kMaxShifts);
    EXPECT_EQ(read->shifts.back().day, "2028-02-05");
}

TEST_F(PlayStatisticsTest, ADamagedFileIsSetAsideAndPlayGoesOnWithEmptyStatistics) {
    const struct {
        const char* what;
        const char* text;
        const char* error;
    } cases[] = {
        {"another file's content", "<GasStation/>\n", "line 1: not a statistics file"},
        {"a cut-off shift", "forecourt statistics 1\nshift\t2027-01-04\tHarbour Road\tCity\t900\n", "line 2: a shift needs 8 fields"},
        {"a word for a number", "forecourt statistics 1\nday\t2027-01-04\tlots\t1,2\n", "line 2: wallet must be a whole number"},
        {"a negative collection", "forecourt statistics 1\nday\t2027-01-04\t5\t1,-2\n", "line 2: collected coins '-2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(PlayStatistics::Parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;

        // Removes what the case before set aside, so that the count of one below belongs to this
        // case alone.
        for (const auto& aside : SetAside()) std::filesystem::remove(aside);
        ASSERT_TRUE(WriteFileSafely(File(), c.text).ok);
        PlayStatistics::Unload();
        // The first Current() after Unload reads the file, and that is when a damaged one is moved
        // away, so SetAside() is asked only after this call.
        PlayStatistics& stats = PlayStatistics::Current();
        EXPECT_TRUE(stats.shifts.empty());
        EXPECT_TRUE(stats.days.empty());
        ASSERT_EQ(SetAside().size(), 1u) << "the damaged file is kept, out of the way";
        EXPECT_EQ(ReadWholeFile(SetAside()[0]).value_or(""), c.text);
        // The next shift starts a new file.
        stats.AddShift(Shift("Harbour Road", 5), 5);
        std::string reread;
        EXPECT_TRUE(PlayStatistics::Parse(ReadWholeFile(File()).value_or(""), reread)) << reread;
    }
}

TEST_F(PlayStatisticsTest, AFileThatCannotBeReadIsLeftAsItIs) {
    // A folder where the file should be: reading fails, which says nothing about any content.
    std::filesystem::create_directory(File());
    // The file inside makes the folder more than an empty one that could be quietly removed, and
    // shows afterwards that nothing was cleared to make room for the write.
    std::ofstream(File() / "kept") << "x";
    PlayStatistics::Unload();
    PlayStatistics::Current().AddShift(Shift("Harbour Road", 5), 5);
    EXPECT_EQ(PlayStatistics::Current().shifts.size(), 1u) << "the screen still shows this run";
    EXPECT_TRUE(SetAside().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(std::filesystem::exists(File() / "kept"));
}

}  // namespace
}  // namespace forecourt

namespace forecourt {
namespace {

class StatisticsScreenTest : public testing::MapFixture {
protected:
    // Finds the component by its path in the map, so the map has to be loaded before the first
    // call.
    StatisticsScreen& screen() { return *GameObject::Find("MapOverlay/MapUI/MapDialogs")->GetComponent<StatisticsScreen>(); }
    // A label counts as hidden when it is null, switched off itself or under a parent that is
    // switched off.
    bool Shown(const Ref<UILabel>& label) { return label && label->gameObject().activeInHierarchy(); }
};

TEST_F(StatisticsScreenTest, TheTopBarButtonShowsTheNewestShiftsFirstAndTheStationsCollections) {
    LoadMap(0);
    Tap("MapHud/TopBar/StatisticsSlot/BtnStatistics");
    ASSERT_TRUE(screen().isShown());
    EXPECT_TRUE(Shown(screen().shiftsEmpty)) << "an empty list says so";
    EXPECT_FALSE(Shown(screen().shiftRows[0]));
    EXPECT_TRUE(Shown(screen().chartEmpty));
    Tap("MapDialogs/StatisticsScreen/Panel/BtnClose");
    EXPECT_FALSE(screen().isShown());

    // The records are added while the screen is closed, so the second opening has to take them up;
    // rows filled once at loading would still be empty.
    PlayStatistics& stats = PlayStatistics::Current();
    stats.AddShift({"", "Harbour Road", "City", 900, 12, 3, {{"Priya", 4}}}, 900);
    stats.AddShift({"", "Old Mill", "Highway", 450, 7, 1, {}}, 1350);
    stats.AddCollected(1, 80, 1430);
    Tap("MapHud/TopBar/StatisticsSlot/BtnStatistics");
    // Five characters from position 5 drop the year: a text that begins with 2027-01-04 leaves
    // 01-04, the form the rows use.
    const std::string today = DateTime::Now().ToString().substr(5, 5);
    EXPECT_EQ(screen().shiftRows[0]->text, today + "  Old Mill (Highway): 450, 7 served, 1 left");
    EXPECT_EQ(screen().shiftRows[1]->text, today + "  Harbour Road (City): 900, 12 served, 3 left; Priya 4");
    EXPECT_FALSE(Shown(screen().shiftRows[2]));
    EXPECT_FALSE(Shown(screen().shiftsEmpty));
    EXPECT_EQ(screen().stationRows[0].name->text, "Harbour Road");
    EXPECT_EQ(screen().stationRows[1].total->text, "80");
    EXPECT_EQ(screen().stationRows[1].bars.back()->height(), screen().barMaxHeight) << "today's bar, the highest";
    EXPECT_EQ(screen().stationRows[0].bars.back()->height(), 1);
    EXPECT_EQ(screen().chartHigh->text, "1430");
    EXPECT_FALSE(Shown(screen().chartEmpty));
}

}  // namespace
}  // namespace forecourt
