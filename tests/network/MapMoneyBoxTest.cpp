// Money boxes: earning while away and frame by frame, the cap, collecting, and stored values that
// cannot be trusted (a clock set back, damaged amounts and moments).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "network/MapMoneyBox.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/services/Clock.h"
#include "platform/ui/UILabel.h"
#include "rewards/BestScore.h"
#include "rewards/RewardedVideoController.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// The tests run one money box against a clock that stands still until a test moves it, so time
// away is an exact difference from this moment. Workers, the stored amount and the stored moment
// must be in place before SetUp, which reads them and pays for the absence; Step then fills the
// box frame by frame. At the fixture's fuel price of 2, efficiency 50 earns 0.75 per second.
const DateTime kNow(2025, 3, 1, 12, 0, 0, DateTimeKind::Local);

class MapMoneyBoxTest : public testing::EngineFixture {
protected:
    MapMoneyBoxTest() {
        // The function reads the member at each call, so a test moves time by assigning to now.
        Clock::SetForTests([this] { return now; });
        // Station 1 is the one under test, which keeps its index apart from the default entry at
        // 0. It is owned and has three workplaces, none of them busy until Hire is called.
        stations->resize(2);
        (*stations)[1].index = 1;
        (*stations)[1].isLocked = false;
        (*stations)[1].workplaces.resize(3);
        // The box gets its capacity, its child objects and its label before Initialization,
        // because set-up already switches the objects and writes the text.
        GameObject& marker = GameObject::Create("Marker");
        box = &marker.AddComponent<MapMoneyBox>();
        box->avgFuelPrice = 2.0f;
        box->maxMoney = 5000.0f;
        box->moneyBox = GameObject::Create("Box", marker);
        box->moneyMaxIndicator = GameObject::Create("Full", marker);
        box->coinAnimations = GameObject::Create("Coins", marker);
        box->moneyLabel = GameObject::Create("Amount", marker).AddComponent<UILabel>();
        wallet = &GameObject::Create("Wallet").AddComponent<RewardedVideoController>();
    }
    // The clock function holds a pointer to this fixture, so it must be dropped before the fixture
    // goes.
    ~MapMoneyBoxTest() override { Clock::Reset(); }

    // Sets just the slot type and the efficiency, which are enough for the workplace to earn.
    void Hire(int workplace, float efficiency) {
        WorkPlace& w = (*stations)[1].workplaces[static_cast<std::size_t>(workplace)];
        w.slotType = TypeOfWorkPlace::Busy;
        w.efficiency = efficiency;
    }
    void StoreMoment(const DateTime& moment) {
        Settings::SetString("MoneyBoxLastTime_GasStation_1", moment.ToStoredMoment());
    }
    // The parameter keeps this from overriding googletest's own SetUp, so the framework does not
    // run it. Each test calls it when its stored values are ready, and a second call plays a
    // resume.
    void SetUp(int station = 1) { box->Initialization(GasStationRef(stations, station)); }
    // The fallback of -1 tells a missing key from a stored amount of 0.
    float Stored() const { return Settings::GetFloat("MoneyBoxCurrentMoney_GasStation_1", -1.0f); }

    DateTime now = kNow;
    SharedGasStationList stations = std::make_shared<GasStationList>();
    MapMoneyBox* box = nullptr;
    RewardedVideoController* wallet = nullptr;
};

TEST_F(MapMoneyBoxTest, AnHourAwayAtEfficiency50AndPrice2Earns2700) {
    Hire(0, 50.0f);
    // One hour is 3600 seconds, and 3600 * 0.75 = 2700. That is below the capacity of 5000, so the
    // coins run and the full sign stays off.
    StoreMoment(kNow - TimeSpan::FromHours(1));
    SetUp();
    EXPECT_FLOAT_EQ(box->IncomeRate(50.0f), 0.75f);
    EXPECT_FLOAT_EQ(box->currentMoney, 2700.0f);
    EXPECT_FLOAT_EQ(Stored(), 2700.0f);
    EXPECT_EQ(box->moneyLabel->text, "2700");
    EXPECT_TRUE(box->moneyBox->activeSelf());
    EXPECT_TRUE(box->coinAnimations->activeSelf());
    EXPECT_FALSE(box->moneyMaxIndicator->activeSelf());
    EXPECT_TRUE(box->isOnline);
}

TEST_F(MapMoneyBoxTest, EachBusyWorkerCountsTheTimeWithItsOwnEfficiency) {
    Hire(0, 50.0f);
    Hire(2, 20.0f);  // workplace 1 stays free and earns nothing
    StoreMoment(kNow - TimeSpan::FromHours(1));
    SetUp();
    // Efficiency 20 earns 0.3 per second, or 1080 in an hour. The sum of 3780 stays under the
    // capacity, so no part of it is cut off.
    EXPECT_FLOAT_EQ(box->currentMoney, 2700.0f + 1080.0f);
}

TEST_F(MapMoneyBoxTest, AFullBoxStopsAtItsCapacityUntilCollected) {
    Hire(0, 50.0f);
    // The hour would bring 2700, so the 700 above this capacity are lost and not kept for later.
    box->maxMoney = 2000.0f;
    StoreMoment(kNow - TimeSpan::FromHours(1));
    SetUp();
    EXPECT_FLOAT_EQ(box->currentMoney, 2000.0f);
    EXPECT_TRUE(box->moneyMaxIndicator->activeSelf());
    EXPECT_FALSE(box->coinAnimations->activeSelf());
    Step(60);
    EXPECT_FLOAT_EQ(box->currentMoney, 2000.0f) << "a full box earns nothing";

    wallet->currency = 0;
    box->CollectMoney();
    EXPECT_EQ(wallet->currency, 2000);
    EXPECT_FALSE(box->moneyMaxIndicator->activeSelf());
    EXPECT_TRUE(box->coinAnimations->activeSelf());
    // Sixty frames are one second of game time, which shows that collecting starts the filling
    // again without a new set-up.
    Step(60);
    EXPECT_NEAR(box->currentMoney, 0.75f, 0.01f) << "one second of filling again";
}

TEST_F(MapMoneyBoxTest, CollectingPaysTheWholePartOnly) {
    Hire(0, 50.0f);
    SetUp();
    {
        Engine::BuildScope scope(engine());
        GameObject::Create("BestScore").AddComponent<BestScore>();  // keeps the running total
    }
    // The wallet takes whole units: 12 are paid, and the remaining 0.9 is dropped with the box set
    // to 0, not carried into the next filling.
    box->currentMoney = 12.9f;
    wallet->currency = 100;
    box->CollectMoney();
    EXPECT_EQ(wallet->currency, 112);
    EXPECT_EQ(Settings::GetInt(BestScore::kRecordKey), 12) << "the collected amount joins the total";
    EXPECT_EQ(box->currentMoney, 0.0f);
    EXPECT_EQ(Stored(), 0.0f);
    EXPECT_EQ(box->moneyLabel->text, "0");
}

TEST_F(MapMoneyBoxTest, FillsFrameByFrameAndRecordsTheMoment) {
    Hire(0, 50.0f);
    SetUp();
    EXPECT_FLOAT_EQ(box->currentMoney, 0.0f) << "first launch: no stored moment, nothing added";
    now = kNow + TimeSpan::FromSeconds(5);
    Step(120);  // two seconds of game time
    EXPECT_NEAR(box->currentMoney, 1.5f, 0.01f);
    // The moment stored beside the amount is the one it has counted up to, two seconds on; the
    // other three seconds of the clock wait for the next set-up.
    DateTime stored;
    ASSERT_TRUE(DateTime::TryParseStoredMoment(Settings::GetString("MoneyBoxLastTime_GasStation_1"), stored));
    EXPECT_NEAR((stored.ToLocalTime() - kNow).TotalSeconds(), 2.0, 1e-3);
    SetUp();
    EXPECT_NEAR(box->currentMoney, 3.75f, 0.01f);
}

// Esc or a lost focus on the map sets the time scale to 0, and the engine cuts a frame longer than
// a third of a second short: the wall-clock time those frames did not count is still earned, at
// the next set-up. Ten seconds on the clock earn 7.5 whatever the frames made of them.
TEST_F(MapMoneyBoxTest, TimeTheFramesDidNotCountIsEarnedAtTheNextSetUp) {
    struct Case {
        const char* what;
        float timeScale;
        int frames;
        double dt;
    };
    const Case cases[] = {
        {"running", 1.0f, 500, 0.02},
        {"paused", 0.0f, 500, 0.02},
        {"one frame of ten seconds, cut to a third", 1.0f, 1, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = kNow;
        Time::SetTimeScale(1.0f);
        Hire(0, 50.0f);
        Settings::SetFloat("MoneyBoxCurrentMoney_GasStation_1", 0.0f);
        StoreMoment(kNow);
        SetUp();
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) {
            now = now + TimeSpan::FromSeconds(c.dt);
            Step(1, c.dt);
        }
        Time::SetTimeScale(1.0f);
        SetUp();
        EXPECT_NEAR(box->currentMoney, 7.5f, 0.01f);
    }
}

// A kill keeps what the store last flushed (the boxes' pairs go at most once a minute): the next
// start must count on from that pair, neither losing earnings nor paying them twice.
TEST_F(MapMoneyBoxTest, AKillAfterAnyFlushLosesNoEarningsAndPaysNoneTwice) {
    // The flush right after a set-up is a purchase's (a hire sets the box up, then saves).
    for (const int flushAfterSecond : {0, 1, 29}) {
        SCOPED_TRACE(flushAfterSecond);
        for (const auto& entry : std::filesystem::directory_iterator(dataDir().path())) std::filesystem::remove_all(entry);
        RestartEngine();
        now = kNow;
        GameObject& marker = GameObject::Create("Marker");
        box = &marker.AddComponent<MapMoneyBox>();
        box->avgFuelPrice = 2.0f;
        box->maxMoney = 5000.0f;
        Hire(0, 50.0f);
        StoreMoment(kNow - TimeSpan::FromHours(1));
        SetUp();
        ASSERT_FLOAT_EQ(box->currentMoney, 2700.0f);
        for (int second = 0; second < 30; ++second) {
            if (second == flushAfterSecond) Settings::Save();  // the store's last flush before the kill
            for (int frame = 0; frame < 50; ++frame) {
                now = now + TimeSpan::FromSeconds(0.02);
                Step(1, 0.02);
            }
        }
        RestartEngine();  // the kill: no quit save
        now = kNow + TimeSpan::FromSeconds(100);
        GameObject& again = GameObject::Create("Marker");
        box = &again.AddComponent<MapMoneyBox>();
        box->avgFuelPrice = 2.0f;
        box->maxMoney = 5000.0f;
        SetUp();
        // Within the rounding of single-precision frame increments on an amount of 2700.
        EXPECT_NEAR(box->currentMoney, 2700.0f + 0.75f * 100.0f, 0.5f);
    }
}

TEST_F(MapMoneyBoxTest, ALockedStationKeepsItsBoxHiddenAndStill) {
    (*stations)[1].isLocked = true;
    // With a busy worker and an hour away an open station would gain 2700, so an unchanged 7 shows
    // that the lock stops both the absence pay and the frames. The stored amount is still read and
    // shown.
    Hire(0, 50.0f);
    Settings::SetFloat("MoneyBoxCurrentMoney_GasStation_1", 7.0f);
    StoreMoment(kNow - TimeSpan::FromHours(1));
    SetUp();
    EXPECT_FALSE(box->isEnable);
    EXPECT_FALSE(box->moneyBox->activeSelf());
    EXPECT_EQ(box->moneyLabel->text, "7");
    Step(60);
    EXPECT_EQ(box->currentMoney, 7.0f);
}

TEST_F(MapMoneyBoxTest, TimeNeverRunsBackwards) {
    Hire(0, 50.0f);
    Settings::SetFloat("MoneyBoxCurrentMoney_GasStation_1", 100.0f);
    // The clock was set back a day: the stored moment lies ahead of now.
    StoreMoment(kNow + TimeSpan::FromDays(1));
    SetUp();
    // Counted as minus one day, the absence would take 86400 * 0.75 = 64800 out of the box. It
    // counts as zero instead, and the stored 100 can still be collected.
    EXPECT_FLOAT_EQ(box->currentMoney, 100.0f);
    EXPECT_EQ(box->elapsedAtLastSetUp().Ticks(), 0);
    wallet->currency = 0;
    box->CollectMoney();
    EXPECT_EQ(wallet->currency, 100);
}

TEST_F(MapMoneyBoxTest, EqualMomentsAreNoTimeEvenAfterAnEarlierAbsence) {
    Hire(0, 50.0f);
    StoreMoment(kNow - TimeSpan::FromHours(1));
    SetUp();
    ASSERT_FLOAT_EQ(box->currentMoney, 2700.0f);
    // A resume with the moment not yet rewritten by a frame, but now equal to it.
    StoreMoment(kNow);
    // The elapsed time has to be worked out afresh at each set-up. Were the earlier hour still
    // held, it would be paid twice and the box would end at its capacity of 5000.
    SetUp();
    EXPECT_FLOAT_EQ(box->currentMoney, 2700.0f) << "the previous hour is not added again";
}

TEST_F(MapMoneyBoxTest, StoredValuesThatCannotBeTrusted) {
    struct Case {
        const char* what;
        float storedAmount;
        float expected;
    };
    // An amount that is not finite, is negative or does not fit an int becomes 0, while one that
    // is merely too large is cut to the capacity: 9000 gives 5000, but 1.0e30 gives 0.
    const Case cases[] = {
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"infinite", std::numeric_limits<float>::infinity(), 0.0f},
        {"negative", -500.0f, 0.0f},
        {"beyond any int", 1.0e30f, 0.0f},
        {"above the capacity", 9000.0f, 5000.0f},
        {"a sound amount", 42.5f, 42.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::SetFloat("MoneyBoxCurrentMoney_GasStation_1", c.storedAmount);
        // With the moment equal to now and no worker hired, the result comes from the stored
        // amount alone.
        StoreMoment(kNow);
        SetUp();
        EXPECT_FLOAT_EQ(box->currentMoney, c.expected);
        EXPECT_GE(box->currentMoney, 0.0f);
    }
}

TEST_F(MapMoneyBoxTest, AnUnreadableMomentCountsAsAbsent) {
    Hire(0, 50.0f);
    Settings::SetString("MoneyBoxLastTime_GasStation_1", "yesterday");
    SetUp();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "stored moment 'yesterday' is unreadable"));
    EXPECT_TRUE(box->isOnline) << "the set-up goes on from now";
    EXPECT_FLOAT_EQ(box->currentMoney, 0.0f);
    // The next frames replace the unreadable text with a proper moment, so the following set-up
    // can count time again.
    Step(2);
    EXPECT_EQ(Settings::GetString("MoneyBoxLastTime_GasStation_1"), kNow.ToStoredMoment());
}

TEST_F(MapMoneyBoxTest, AResumeBeforeTheBoxHasAStationIsSkipped) {
    log().Clear();
    // SetUp was not called, so the box has no station yet. A key ending in -1 would mean that the
    // resume had written an amount for a station that does not exist.
    box->OnApplicationPause(false);
    EXPECT_FALSE(box->isEnable);
    EXPECT_FALSE(Settings::HasKey("MoneyBoxCurrentMoney_GasStation_-1"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace forecourt
