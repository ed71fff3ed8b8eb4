// The stored record for each kind: what a report writes, what stays in memory, the label texts.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/ui/UILabel.h"
#include "rewards/BestScore.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

constexpr const char* kKey = BestScore::kRecordKey;
// Put in the store after the keeper has read it, so a report that writes nothing leaves it.
constexpr int kUntouched = -777;

class BestScoreTest : public testing::EngineFixture {
protected:
    // Builds a keeper with its three labels and runs one frame. The stored value is written first
    // because the keeper takes its record from the store when it is created; nullopt leaves the
    // key as it was, so callers that need it missing call DeleteAll beforehand.
    BestScore& MakeKeeper(ScoreType type, std::optional<int> stored) {
        if (stored) Settings::SetInt(kKey, *stored);
        BestScore* keeper = nullptr;
        {
            // The score type and labels are set inside the scope, ahead of the Step that gives the
            // keeper its first frame.
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create("BestScore");
            keeper = &object.AddComponent<BestScore>();
            keeper->scoreType = type;
            best_ = &GameObject::Create("Best", object).AddComponent<UILabel>();
            current_ = &GameObject::Create("Current", object).AddComponent<UILabel>();
            endGame_ = &GameObject::Create("EndGame", object).AddComponent<UILabel>();
            keeper->bestScoreLabel = *best_;
            keeper->currentScoreLabel = *current_;
            keeper->endGameScoreLabel = *endGame_;
        }
        Step();
        return *keeper;
    }

    // These point at the children of the newest keeper and are good only until that keeper is
    // destroyed; the next MakeKeeper sets them again.
    UILabel* best_ = nullptr;
    UILabel* current_ = nullptr;
    UILabel* endGame_ = nullptr;
};

TEST_F(BestScoreTest, EachReportAgainstTheRecordReadAtCreation) {
    struct Report {
        int value;
        int storedAfter;  // kUntouched: nothing written
    };
    struct Case {
        const char* what;
        ScoreType type;
        std::optional<int> stored;
        std::vector<Report> reports;
        int inMemoryAfter;
    };
    // High scores and times are compared with the record read at creation, not with the last
    // report: with 30 stored, 50 and then 40 both write, and memory stays at 30. A time record of
    // 0 counts as none, so 90 and then 500 both write. Only the total moves in memory: 100, 110,
    // 110, 135.
    const Case cases[] = {
        {"highest: equal rewrites, smaller writes nothing", ScoreType::BestScore, 30,
         {{30, 30}, {20, kUntouched}}, 30},
        {"highest: both reports above the old record write, the last stays", ScoreType::BestScore, 30,
         {{50, 50}, {40, 40}}, 30},
        {"time: any first report while the record is 0", ScoreType::BestTime, std::nullopt,
         {{90, 90}, {500, 500}}, 0},
        {"time: equal or lower only", ScoreType::BestTime, 60, {{61, kUntouched}, {60, 60}, {45, 45}}, 60},
        {"total: every report adds and writes", ScoreType::TotalScore, 100,
         {{10, 110}, {0, 110}, {25, 135}}, 135},
        {"total: saturates at the top instead of wrapping", ScoreType::TotalScore, INT_MAX - 5,
         {{10, INT_MAX}, {1, INT_MAX}}, INT_MAX},
        {"total: and at the bottom", ScoreType::TotalScore, INT_MIN + 1, {{-5, INT_MIN}}, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::DeleteAll();
        BestScore& keeper = MakeKeeper(c.type, c.stored);
        EXPECT_EQ(BestScore::Instance, &keeper);
        for (const Report& r : c.reports) {
            SCOPED_TRACE(r.value);
            // The marker replaces the stored value before each report, so a skipped write shows as
            // -777. It also shows that a total is summed in memory: 110 comes back though the
            // store held -777.
            Settings::SetInt(kKey, kUntouched);
            keeper.SaveRecords(r.value);
            EXPECT_EQ(Settings::GetInt(kKey), r.storedAfter);
        }
        EXPECT_EQ(keeper.bestScore, c.inMemoryAfter);
        // The object is destroyed and a frame run before Instance is checked, so the next case
        // starts with no keeper registered.
        Destroy(keeper.gameObject());
        Step();
        EXPECT_EQ(BestScore::Instance, nullptr);
    }
}

TEST_F(BestScoreTest, RecordLabelShownBeforeTheFirstFrame) {
    struct Case {
        ScoreType type;
        std::optional<int> stored;
        const char* text;
    };
    // Times are minutes and seconds with no hours: 754 is 12 * 60 + 34, and 6000 is 100 full
    // minutes. A missing time shows dashes, while a missing total shows 0. The same 754 as a high
    // score stays a plain number.
    const Case cases[] = {
        {ScoreType::BestTime, std::nullopt, "--:--"}, {ScoreType::BestTime, 754, "12:34"},
        {ScoreType::BestTime, 6000, "100:00"},        {ScoreType::TotalScore, std::nullopt, "0"},
        {ScoreType::TotalScore, 4321, "4321"},        {ScoreType::BestScore, 754, "754"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings::DeleteAll();
        BestScore& keeper = MakeKeeper(c.type, c.stored);
        EXPECT_EQ(best_->text, c.text);
        Destroy(keeper.gameObject());
        Step();
    }
}

TEST_F(BestScoreTest, CurrentScoreAndResultLine) {
    BestScore& total = MakeKeeper(ScoreType::TotalScore, std::nullopt);
    total.UpdateCurrentScore(42, 0);
    EXPECT_EQ(current_->text, "42");
    EXPECT_EQ(endGame_->text, "SCORE: 42");
    // A second argument other than 0 takes over the result line, so it reads 99 rather than 42.
    total.UpdateCurrentScore(42, 99);
    EXPECT_EQ(endGame_->text, "SCORE: 99");
    Destroy(total.gameObject());
    Step();

    BestScore& time = MakeKeeper(ScoreType::BestTime, std::nullopt);
    // The new keeper has new labels, so this marks the fresh one: a time keeper writes only the
    // result line and must leave this text alone.
    current_->text = "before";
    time.UpdateCurrentScore(754, 0);
    EXPECT_EQ(endGame_->text, "Your time: 12:34");
    EXPECT_EQ(current_->text, "before");
}

}  // namespace
}  // namespace forecourt
