// Timed rewards: the wait across restarts, the start check, the claim through the wallet's dialogs
// and videos, and that a video pays only the reward that asked for it.
#include <gtest/gtest.h>

#include "rewards/CustomTimeBasedItem.h"
#include "rewards/LockItem.h"
#include "rewards/RewardsFixture.h"

namespace forecourt {
namespace {

using testing::RewardsFixture;
// Follows timed rewards from a stored claim to the payout, with a clock the tests move by hand. A
// claim is the moment of the last payout, kept in Settings under "timebaseditem_" and the item's
// index, and the item reads it on its first frame, so a test stores it before that step. A tap
// then opens a dialog bound to the item, and accepting it pays at once for a free reward or after
// a watched video for a video reward. Settings survive a restart while wallet and items do not, so
// tests make those again and get the wait back from the store.
constexpr double kHour = 3600.0;

class TimeBasedItemTest : public RewardsFixture {};

// The interval is one hour, so half a second is left. The label drops the fraction and reads
// "0m:00s" while the reward is still locked.
TEST_F(TimeBasedItemTest, AClaimJustUnderTheIntervalAgoBecomesAvailableOnTheFrameItIsReached) {
    StoreClaim("timebaseditem_0", 3599.5);
    MakeWallet();
    TimeBasedItem& item = MakeItem(0, TypeOfReward::Free);
    Step();
    EXPECT_FALSE(item.available);
    EXPECT_EQ(item.timerLabel->text, "0m:00s");
    EXPECT_FALSE(Shown(item.availableEffect));
    // This brings the wait to exactly 3600 seconds: reaching the interval is enough, it need not
    // be exceeded.
    AdvanceClock(0.5);
    Step();
    EXPECT_TRUE(item.available);
    EXPECT_TRUE(Shown(item.availableEffect));
    EXPECT_EQ(item.timerLabel->text, "FREE!");
}

TEST_F(TimeBasedItemTest, StartCheck) {
    struct Case {
        const char* what;
        double claimedAgo;  // negative: nothing stored
        float interval;
        bool designerAvailable;
        bool available;
        float fill;
    };
    // The fill is elapsed time over interval, held at 1: 60 / 3600 gives about 0.017, while 90000
    // / 7200 would be 12.5 and shows as full. A stored claim overrules the designer's value, as
    // the third case shows.
    const Case cases[] = {
        {"claimed exactly one interval ago", 7200.0, 7200.0f, false, true, 1.0f},
        {"claimed longer ago", 90000.0, 7200.0f, false, true, 1.0f},
        {"claimed recently: its first frame fills a little", 60.0, 3600.0f, true, false, 60.0f / 3600.0f},
        {"a clock set back: the wait starts now", -1.0, 3600.0f, false, false, 0.0f},
        {"never claimed keeps the designer's value", -2.0, 3600.0f, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        // Without this the claim stored by one case would still be there for the last one, which
        // needs an empty store.
        Settings::DeleteAll();
        // Two values act as markers: -1.0 stores a claim 600 seconds ahead of the clock and -2.0
        // stores nothing. Values from 0 up are stored as that many seconds ago.
        if (c.claimedAgo == -1.0) StoreClaim("timebaseditem_4", -600.0);
        else if (c.claimedAgo >= 0.0) StoreClaim("timebaseditem_4", c.claimedAgo);
        MakeWallet();
        TimeBasedItem& item = MakeItem(4, TypeOfReward::Video, [&](TimeBasedItem& i) {
            i.timeBetweenOperations = c.interval;
            i.available = c.designerAvailable;
        });
        Step();
        EXPECT_EQ(item.available, c.available);
        EXPECT_FLOAT_EQ(item.timeIndicator->fillAmount(), c.fill);
        EXPECT_EQ(Shown(item.availableEffect), c.available);
        EXPECT_EQ(item.timerLabel->gameObject().activeSelf(), !c.available) << "a video item hides its timer when available";
    }
}

// A claim stored ahead of the clock (set back two days) once locked a one-hour reward for
// "48h:59m"; a claim at the very start moment paid again as if never claimed. Both wait exactly
// one interval from now, and a restart carries that wait on.
TEST_F(TimeBasedItemTest, AClaimAheadOfTheClockOrAtTheStartMomentWaitsOneInterval) {
    // A negative age puts the claim in the future: two days ahead is -172800 seconds. An age of
    // zero is a claim made at the very moment the item starts.
    const struct {
        const char* what;
        double claimedAgo;
    } cases[] = {{"two days ahead", -2 * 24 * kHour}, {"at the start moment", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Settings::DeleteAll();
        StoreClaim("timebaseditem_2", c.claimedAgo);
        MakeWallet();
        // A pointer, because the restart below replaces the item and the variable has to move on
        // to the new one.
        TimeBasedItem* item = &MakeItem(2, TypeOfReward::Free, [](TimeBasedItem& i) {
            i.timeBetweenOperations = 3600.0f;
            i.available = true;
        });
        Step();
        EXPECT_FALSE(item->available);
        // The expected text comes from the wallet's own formatter, so the test checks the length
        // of the wait and not the wording.
        EXPECT_EQ(item->timerLabel->text, RewardedVideoController::SecondsToTime(3600.0f));
        AdvanceClock(1800.0);
        Restart();
        MakeWallet();
        // The designer's value is not set this time, so the remaining 1800 seconds can come only
        // from the store.
        item = &MakeItem(2, TypeOfReward::Free, [](TimeBasedItem& i) { i.timeBetweenOperations = 3600.0f; });
        Step();
        EXPECT_FALSE(item->available);
        EXPECT_EQ(item->timerLabel->text, RewardedVideoController::SecondsToTime(1800.0f));
        AdvanceClock(1800.0);
        Step();
        EXPECT_TRUE(item->available);
    }
}

// An item that starts locked with nothing stored writes the current moment. Otherwise each restart
// would begin the full hour again.
TEST_F(TimeBasedItemTest, AFirstWaitIsStoredSoARestartCarriesItOn) {
    MakeWallet();
    MakeItem(1, TypeOfReward::Video);
    Step();
    ASSERT_TRUE(Settings::HasKey("timebaseditem_1")) << "stored as if claimed at the first start";
    Restart();
    // The clock moves while no item exists, as when the app is closed, so the half hour has to be
    // worked out from the stored moment and not counted in frames.
    AdvanceClock(1800.0);
    MakeWallet();
    TimeBasedItem& item = MakeItem(1, TypeOfReward::Video);
    Step();
    EXPECT_FALSE(item.available);
    EXPECT_EQ(item.timerLabel->text, "30m:00s") << "half the wait is gone, not the whole of it to come";
    AdvanceClock(1800.0);
    Step();
    EXPECT_TRUE(item.available);
}

// The counterpart to the first wait: storing a moment here would lock a reward that should be open
// from the beginning.
TEST_F(TimeBasedItemTest, AStartAvailableItemStoresNothingUntilClaimed) {
    MakeWallet();
    TimeBasedItem& item = MakeItem(1, TypeOfReward::Free, [](TimeBasedItem& i) { i.available = true; });
    Step();
    EXPECT_TRUE(item.available);
    EXPECT_FALSE(Settings::HasKey("timebaseditem_1"));
}

TEST_F(TimeBasedItemTest, AStoredClaimThatIsNoMomentCountsAsNone) {
    // Among them are a word, a negative number and 2^63, which is one more than a signed 64-bit
    // integer can hold.
    for (const char* text : {"yesterday", "-1", "9223372036854775808", ""}) {
        SCOPED_TRACE(text);
        RestartEngine();
        // Each pass writes over the single key it uses, so the store need not be emptied between
        // them.
        Settings::SetString("timebaseditem_2", text);
        MakeWallet();
        TimeBasedItem& item = MakeItem(2, TypeOfReward::Free);
        Step();
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "\"timebaseditem_2\""));
        EXPECT_FALSE(item.available);
        DateTime stored;
        // The unreadable text must have been replaced by a valid moment, or the next start would
        // meet it again and restart the wait.
        EXPECT_TRUE(DateTime::TryParseStoredMoment(Settings::GetString("timebaseditem_2"), stored)) << "the wait starts now";
        // Cleared so that the next pass has to log a warning of its own.
        log().Clear();
    }
}

// The index alone forms the key, so a claim made through the first item also locks whatever item
// has index 3 after the restart.
TEST_F(TimeBasedItemTest, TwoItemsWithOneIndexShareTheirClaim) {
    StoreClaim("timebaseditem_3", 2 * kHour);
    MakeWallet();
    TimeBasedItem& first = MakeItem(3, TypeOfReward::Free);
    TimeBasedItem& second = MakeItem(3, TypeOfReward::Free);
    Step();
    ASSERT_TRUE(first.available && second.available);
    first.ShowUserDialog();
    wallet_->RewardDialogYes();
    Restart();
    MakeWallet();
    TimeBasedItem& again = MakeItem(3, TypeOfReward::Free);
    Step();
    EXPECT_FALSE(again.available);
}

TEST_F(TimeBasedItemTest, AFreeRewardPaysOnAcceptOnceAndDeniesWhileWaiting) {
    StoreClaim("timebaseditem_0", 2 * kHour);
    MakeWallet();
    TimeBasedItem& item = MakeItem(0, TypeOfReward::Free);
    Step();
    item.ShowUserDialog();
    EXPECT_TRUE(Shown(wallet_->rewardDialogUIFree));
    EXPECT_EQ(wallet_->rewardAmountLabelFree->text, "+500");
    wallet_->RewardDialogYes();
    EXPECT_EQ(balance(), 500);
    EXPECT_FALSE(Shown(wallet_->rewardDialogUIFree));
    EXPECT_FALSE(item.available);
    EXPECT_EQ(sounds().back(), "success");
    // The reward was used up by the first payout, so a repeated delivery finds nothing to pay and
    // the balance stays at 500.
    item.OnVideoShown();  // a second delivery
    EXPECT_EQ(balance(), 500);

    item.ShowUserDialog();
    EXPECT_FALSE(Shown(wallet_->rewardDialogUIFree));
    EXPECT_EQ(sounds().back(), "deny");
}

// Opening the dialog must not use up the reward: closing it leaves the item available for another
// tap.
TEST_F(TimeBasedItemTest, ClosingTheFreeDialogPaysNothing) {
    StoreClaim("timebaseditem_0", 2 * kHour);
    MakeWallet();
    TimeBasedItem& item = MakeItem(0, TypeOfReward::Free);
    Step();
    item.ShowUserDialog();
    wallet_->CloseRewardDialog();
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(item.available);
}

TEST_F(TimeBasedItemTest, AVideoRewardPaysAfterAWatchedVideoOnly) {
    StoreClaim("timebaseditem_1", 2 * kHour);
    MakeWallet();
    StartAds();
    TimeBasedItem& item = MakeItem(1, TypeOfReward::Video);
    Step();
    item.ShowUserDialog();
    EXPECT_TRUE(Shown(wallet_->rewardDialogUI));
    wallet_->RewardDialogYes();
    // A video left early counts as a refusal: no money, the deny sound, and the claim untouched so
    // the player can try again.
    CloseVideoEarly();
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(item.available);
    EXPECT_FALSE(Shown(wallet_->rewardDialogUI)) << "the end of the video closes the dialog";
    EXPECT_EQ(sounds().back(), "deny");

    item.ShowUserDialog();
    // If a second opening bound the item again, one video would pay twice and the balance would
    // read 4000 instead of 2000.
    item.ShowUserDialog();  // opened twice: still one reward
    wallet_->RewardDialogYes();
    WatchVideoToTheEnd();
    EXPECT_EQ(balance(), 2000);
    EXPECT_FALSE(item.available);
    // The single "deny" is the one from the video closed early above.
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), "deny"), 1) << "a watched video is no refusal";
    EXPECT_EQ(sounds().back(), "success");
}

// StartAds is not called here, so accepting has no video to play. The dialog stays open and
// nothing is paid.
TEST_F(TimeBasedItemTest, WithoutAdsTheVideoAcceptOnlyLogs) {
    StoreClaim("timebaseditem_1", 2 * kHour);
    MakeWallet();
    TimeBasedItem& item = MakeItem(1, TypeOfReward::Video);
    Step();
    item.ShowUserDialog();
    wallet_->RewardDialogYes();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Video Show"));
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(Shown(wallet_->rewardDialogUI));
}

TEST_F(TimeBasedItemTest, WithoutAWalletATapDoesNothingAndKeepsTheClaim) {
    StoreClaim("timebaseditem_0", 2 * kHour);
    const std::string stored = Settings::GetString("timebaseditem_0");
    // The timer label is taken away as well, so the item has to get through its frames without it.
    TimeBasedItem& item = MakeItem(0, TypeOfReward::Free, [](TimeBasedItem& i) { i.timerLabel.reset(); });
    Step();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "RewardedVideoController not found!"));
    item.ShowUserDialog();
    // With no wallet to receive the money, the reward must not be marked as claimed, or the player
    // would lose it for nothing.
    item.OnVideoShown();
    EXPECT_TRUE(item.available);
    EXPECT_EQ(Settings::GetString("timebaseditem_0"), stored);
}

// All three rewards are ready, so a payout to the wrong one would show in its available flag as
// well as in the balance.
TEST_F(TimeBasedItemTest, AVideoPaysOnlyTheRewardThatAskedForIt) {
    StoreClaim("timebaseditem_1", 2 * kHour);
    StoreClaim("timebaseditem_2", 2 * kHour);
    StoreClaim("timebaseditem_5", 2 * kHour);
    MakeWallet();
    StartAds();
    TimeBasedItem& first = MakeItem(1, TypeOfReward::Video);
    TimeBasedItem& second = MakeItem(5, TypeOfReward::Video);
    auto& custom = MakeTimed<CustomTimeBasedItem>(2, TypeOfReward::Video, [](CustomTimeBasedItem& i) {
        i.customLockDialogUI = &GameObject::Create("CustomDialog");
    });
    Step();

    // The custom dialog opened and closed without a video, then another item's dialog opened.
    custom.ShowUserDialog();
    // Closing must leave no trace of the custom item, or the video watched later for another
    // reward would use it up too.
    custom.CloseCustomLockDialog();
    first.ShowUserDialog();
    second.ShowUserDialog();  // binds the second one in place of the first
    wallet_->RewardDialogYes();
    WatchVideoToTheEnd();
    // Exactly one video reward of 2000. Paying the replaced first item as well would give 4000.
    EXPECT_EQ(balance(), 2000);
    EXPECT_TRUE(first.available) << "only the bound item is paid";
    EXPECT_FALSE(second.available);
    EXPECT_TRUE(custom.available) << "the custom item never subscribed";
}

}  // namespace
}  // namespace forecourt
