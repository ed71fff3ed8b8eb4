// The rewards as the map builds them ("Rewards" scene): they build and start cleanly, and no
// control pays without its timer or its video.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/services/Resources.h"
#include "platform/ui/UIButton.h"
#include "rewards/CustomTimeBasedItem.h"
#include "rewards/LockItem.h"
#include "rewards/MapCasino.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"
#include "rewards/WheelTimeBasedItem.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class RewardsSceneTest : public testing::EngineFixture {
protected:
    // The installed data folder, as a real start would use it: the scene's sounds are files there.
    RewardsSceneTest() : previousRoot_(Resources::Root()) { Resources::SetRoot(Application::dataPath()); }
    ~RewardsSceneTest() override { Resources::SetRoot(previousRoot_); }

    void Load() {
        RegisterGameScenes();
        engine().scenes().LoadNow("Rewards", LoadSceneMode::Single);
        Step(3);
    }

    std::filesystem::path previousRoot_;
};

TEST_F(RewardsSceneTest, BuildsEveryPieceAndStartsWithoutComplaint) {
    Load();
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    std::string warnings;
    for (const LogLine& line : log().lines())
        if (line.level == LogLevel::Warning) warnings += line.text + "\n";
    EXPECT_EQ(warnings, "");
    ASSERT_NE(RewardedVideoController::Instance, nullptr);
    ASSERT_NE(MapCasino::Instance, nullptr);
    const auto items = engine().FindObjectsOfType<TimeBasedItem>(true);
    EXPECT_EQ(items.size(), 3u) << "free, video and the wheel's video spin";
    EXPECT_EQ(engine().FindObjectsOfType<LockItem>(true).size(), 2u);
    bool simple = false, shop = false;
    for (LockItem* item : engine().FindObjectsOfType<LockItem>(true)) {
        simple |= item->typeLock == TypeOfLock::Simple;
        shop |= item->typeLock == TypeOfLock::Shop;
    }
    EXPECT_TRUE(simple && shop) << "one lock item of each kind";
    EXPECT_EQ(RewardedVideoController::Instance->shopItems.size(), 1u);
}

TEST_F(RewardsSceneTest, NoControlPaysWithoutItsTimerOrItsVideo) {
    Load();
    // Every reward waiting: whatever still pays would be paying with no timer and no video.
    for (TimeBasedItem* item : engine().FindObjectsOfType<TimeBasedItem>(true)) item->available = false;
    for (WheelTimeBasedItem* gate : engine().FindObjectsOfType<WheelTimeBasedItem>(true)) gate->available = false;
    Step();
    const int start = RewardedVideoController::Instance->currency;
    for (int round = 0; round < 2; ++round)
        for (UIButton* button : engine().FindObjectsOfType<UIButton>(true)) button->OnClick();
    Step(3);
    EXPECT_EQ(RewardedVideoController::Instance->currency, start);
    EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), start);
}

}  // namespace
}  // namespace forecourt
