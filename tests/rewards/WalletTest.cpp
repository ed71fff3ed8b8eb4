// The wallet's balance: how it starts, how AddCurrency adds with multipliers and stops at the
// int limits, what it stores and shows, its sounds and the countdown text.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace forecourt {
namespace {

// The wallet's own key, so the tests read and write the same stored balance as the wallet does.
constexpr const char* kKey = RewardedVideoController::kCurrencyKey;
constexpr int kNoItem = RewardedVideoController::kNoItem;

using RecordingBackend = testing::RecordingAudioBackend;

// Works on the wallet alone, with just a currency label. Most tests put a balance into the
// settings, build the wallet, then compare its field, the stored value and the label, which have
// to agree after each change.
class WalletTest : public testing::EngineFixture {
protected:
    using Setup = std::function<void(RewardedVideoController&)>;

    // A wallet with a currency label, built like a scene: designer values first, then wake.
    RewardedVideoController& MakeWallet(const Setup& setup = {}) {
        // Declared outside the block so that the scope closes before the return: the caller gets a
        // wallet that is already awake, with its balance loaded and its label written.
        RewardedVideoController* wallet = nullptr;
        {
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create("Wallet");
            wallet = &object.AddComponent<RewardedVideoController>();
            label_ = &GameObject::Create("CurrencyLabel", object).AddComponent<UILabel>();
            wallet->currencyLabel = *label_;
            if (setup) setup(*wallet);
        }
        return *wallet;
    }
    const std::string& labelText() const { return label_->text; }

private:
    // Points at the label of the wallet built last, so with two wallets labelText() speaks for the
    // second.
    UILabel* label_ = nullptr;
};

// ---------------------------------------------------------------- start-up

TEST_F(WalletTest, StartUpBalance) {
    struct Case {
        const char* what;
        // No value means the key is absent. For storedAfter it means the key must still be absent
        // after the start.
        std::optional<int> stored;
        bool debug;
        bool useCustomCurrency;
        int designerCurrency;
        int balance;
        std::optional<int> storedAfter;
    };
    // The debug lift comes first and applies to a balance of 0 or none, giving 100000. The custom
    // start applies only where there is still no stored balance. With neither, the designer's 300
    // is dropped and the wallet starts at 0.
    const Case cases[] = {
        {"first launch with a custom start", std::nullopt, false, true, 300, 300, 300},
        {"first launch without one: no key until the first change", std::nullopt, false, false, 300, 0, std::nullopt},
        {"a stored balance wins over the custom start", 750, false, true, 300, 750, 750},
        {"debug lifts a stored 0", 0, true, false, 0, 100000, 100000},
        {"debug lifts a missing balance and then the custom start is not added", std::nullopt, true, true, 300, 100000, 100000},
        {"debug leaves any other balance", 5, true, false, 0, 5, 5},
        {"a stored debt stays", -20, true, true, 300, -20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        // Cleared before each case, so "no stored balance" does not find the one left by the case
        // before.
        Settings::DeleteAll();
        if (c.stored) Settings::SetInt(kKey, *c.stored);
        RewardedVideoController& wallet = MakeWallet([&](RewardedVideoController& w) {
            w.debug = c.debug;
            w.useCustomCurrency = c.useCustomCurrency;
            w.currency = c.designerCurrency;
        });
        EXPECT_EQ(wallet.currency, c.balance);
        // The designer's number stays readable here even when the balance came from somewhere
        // else.
        EXPECT_EQ(wallet.startCurrency, c.designerCurrency);
        EXPECT_EQ(labelText(), std::to_string(c.balance));
        EXPECT_EQ(RewardedVideoController::Instance, &wallet);
        // An ASSERT, because the value check below only makes sense once the key's presence is as
        // expected.
        ASSERT_EQ(Settings::HasKey(kKey), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(Settings::GetInt(kKey), *c.storedAfter);
        }
    }
}

TEST_F(WalletTest, DebugLiftsAZeroBalanceAtEveryStart) {
    Settings::SetInt(kKey, 0);
    // The start lifts 0 to 100000 and this spends all of it, leaving a stored 0 that the next
    // start cannot tell from an untouched one.
    MakeWallet([](RewardedVideoController& w) { w.debug = true; }).AddCurrency(-100000, kNoItem);
    EXPECT_EQ(Settings::GetInt(kKey), 0);
    Settings::Save();

    RestartEngine();
    EXPECT_EQ(MakeWallet([](RewardedVideoController& w) { w.debug = true; }).currency, 100000);
}

TEST_F(WalletTest, TheFirstChangeCreatesTheKey) {
    RewardedVideoController& wallet = MakeWallet();
    ASSERT_FALSE(Settings::HasKey(kKey));
    wallet.AddCurrency(40, kNoItem);
    // The default of -1 would show up if the key were absent, so 40 has to come from the settings.
    EXPECT_EQ(Settings::GetInt(kKey, -1), 40);
    EXPECT_EQ(labelText(), "40");
}

// ---------------------------------------------------------------- adding

TEST_F(WalletTest, AddCurrencyWithMultipliers) {
    struct Case {
        const char* what;
        int value;
        int itemIndex;
        bool dontUseMultipliers;
        int added;
        int returned;
    };
    // The item index picks a multiplier, and an index outside the list leaves the value alone.
    // Fractions are cut, not rounded: 3 times 1.25 is 3.75 and gives 3, and -3 gives -3.75 and
    // then -3. Rounding would give 4 and -4.
    const Case cases[] = {
        {"no item adds the value", 250, kNoItem, false, 250, 250},
        {"item 1 multiplies by 1.25", 100, 1, false, 125, 125},
        {"item 6 multiplies by 5", 100, 6, false, 500, 500},
        {"an index past the list adds the value", 100, 9, false, 100, 100},
        {"multipliers off add the value", 100, 3, true, 100, 100},
        {"the product is cut toward zero", 3, 1, false, 3, 3},
        {"also below zero", -3, 1, false, -3, -3},
        {"spending goes below zero unguarded", -700, kNoItem, false, -700, -700},
        {"an index below -1 names no entry", 100, -5, false, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        RewardedVideoController& wallet = MakeWallet([&](RewardedVideoController& w) { w.dontUseMultipliers = c.dontUseMultipliers; });
        EXPECT_EQ(wallet.AddCurrency(c.value, c.itemIndex), c.returned);
        // Each case counts from a balance of 0, so the amount added is also the whole balance and
        // the stored value.
        EXPECT_EQ(wallet.currency, c.added);
        EXPECT_EQ(Settings::GetInt(kKey), c.added);
        EXPECT_EQ(labelText(), std::to_string(c.added));
    }
}

TEST_F(WalletTest, LargeAmountsGoThroughAFloat) {
    RewardedVideoController& wallet = MakeWallet();
    // Without an item the caller is told its own value, but a float carries the amount.
    EXPECT_EQ(wallet.AddCurrency(16777217, kNoItem), 16777217);
    // A float has 24 significant bits, so 16777217, which is 2^24 + 1, cannot be held and becomes
    // 16777216. The returned value does not show the lost 1.
    EXPECT_EQ(wallet.currency, 16777216);
    // Brings the balance back to 0, so the exact 16777216 can be checked on its own.
    wallet.AddCurrency(-16777216, kNoItem);
    EXPECT_EQ(wallet.AddCurrency(16777216, kNoItem), 16777216);
    EXPECT_EQ(wallet.currency, 16777216);
}

TEST_F(WalletTest, SumsStopAtTheIntLimits) {
    struct Case {
        const char* what;
        int start;
        int value;
        int itemIndex;
        int balance;
        int returned;
    };
    // Only the balance is limited, not the returned value: from INT_MAX - 10, adding 100 returns
    // 100 though just 10 fit. A product is limited before it is added, so INT_MAX times 5 becomes
    // INT_MAX. The last case needs the sum done in whole numbers, since a float cannot hold
    // INT_MAX - 47.
    const Case cases[] = {
        {"past the top", INT_MAX - 10, 100, kNoItem, INT_MAX, 100},
        {"past the bottom", INT_MIN + 10, -100, kNoItem, INT_MIN, -100},
        {"a product beyond int", 0, INT_MAX, 6, INT_MAX, INT_MAX},
        {"a negative product beyond int", 0, INT_MIN, 6, INT_MIN, INT_MIN},
        {"at the top, more changes nothing", INT_MAX, 1, kNoItem, INT_MAX, 1},
        {"and spending from the top works", INT_MAX, -47, kNoItem, INT_MAX - 47, -47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        // Stored before the wallet is built, because the wallet takes its balance from the
        // settings at its start.
        Settings::SetInt(kKey, c.start);
        RewardedVideoController& wallet = MakeWallet();
        EXPECT_EQ(wallet.AddCurrency(c.value, c.itemIndex), c.returned);
        EXPECT_EQ(wallet.currency, c.balance);
        EXPECT_EQ(Settings::GetInt(kKey), c.balance);
    }
}

TEST_F(WalletTest, CanBuyAtExactlyTheBalance) {
    Settings::SetInt(kKey, 400);
    RewardedVideoController& wallet = MakeWallet();
    EXPECT_TRUE(wallet.CanBuy(400));
    // A negative price passes because it is below the balance; there is no separate check for it.
    EXPECT_TRUE(wallet.CanBuy(-1));
    EXPECT_FALSE(wallet.CanBuy(401));
    // Asking must not spend anything.
    EXPECT_EQ(wallet.currency, 400);
}

// The map's wallet kept alive through a shift, whose own wallet earned meanwhile.
TEST_F(WalletTest, AWalletThatLivedOnAddsToTheStoredBalanceNotToItsOwnOldOne) {
    Settings::SetInt(kKey, 500);
    // Both wallets read 500 at their start. They share only the stored balance, not their currency
    // fields.
    RewardedVideoController& kept = MakeWallet();
    RewardedVideoController& shift = MakeWallet();
    shift.AddCurrency(120, kNoItem);
    EXPECT_EQ(Settings::GetInt(kKey), 620);
    EXPECT_EQ(kept.currency, 500) << "it has not looked yet";

    // The wallet's own field still says 500, so this is true only because the stored 620 is read.
    EXPECT_TRUE(kept.CanBuy(600)) << "judged by what is stored";
    // Reads the stored balance again before adding: 620 - 600 = 20. Starting from its old 500 it
    // would store -100 and lose what the other wallet earned.
    kept.AddCurrency(-600, kNoItem);
    EXPECT_EQ(kept.currency, 20);
    EXPECT_EQ(Settings::GetInt(kKey), 20);
}

TEST_F(WalletTest, ItemMultiplierAsAWholeNumber) {
    const RewardedVideoController& wallet = MakeWallet();
    // The multiplier of item 1 is 1.25, cut to 1 here, while AddCurrency uses the full 1.25. Do
    // not work out a payout from this whole number. Indexes outside the list give 1, which changes
    // nothing.
    EXPECT_EQ(wallet.GetItemRewardMultiplierByIndex(1), 1);
    EXPECT_EQ(wallet.GetItemRewardMultiplierByIndex(3), 2);
    EXPECT_EQ(wallet.GetItemRewardMultiplierByIndex(6), 5);
    EXPECT_EQ(wallet.GetItemRewardMultiplierByIndex(7), 1);
    EXPECT_EQ(wallet.GetItemRewardMultiplierByIndex(-1), 1);
}

// ---------------------------------------------------------------- sounds

TEST_F(WalletTest, SoundsPlayOnTheWalletsOwnFlatSource) {
    std::vector<std::string> started;
    // Set before the wallet is built. The backend adds the name of each clip it starts to the
    // list, so the order of the calls can be compared at the end.
    engine().System<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(started));
    RewardedVideoController& wallet = MakeWallet([](RewardedVideoController& w) {
        w.successSound = AudioClip::Create("coin", 0.3f);
        w.denySound = AudioClip::Create("deny", 0.3f);
    });
    // The setup assigns no source, so the wallet has to provide its own on its own object. A
    // spatial blend of 0 makes it plain 2D sound, as loud at any distance from the listener.
    ASSERT_TRUE(wallet.aSource);
    EXPECT_EQ(&wallet.aSource->gameObject(), &wallet.gameObject());
    EXPECT_EQ(wallet.aSource->spatialBlend, 0.0f);

    wallet.PlaySuccess();
    wallet.PlayDeny();
    wallet.PlaySuccess();
    wallet.PlaySound(AudioClip::Create("other", 0.1f));
    // A null clip is ignored, so it leaves no entry in the list.
    wallet.PlaySound(nullptr);
    EXPECT_EQ(started, (std::vector<std::string>{"coin", "deny", "coin", "other"}));
}

// ---------------------------------------------------------------- countdown text

TEST(SecondsToTime, Texts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Above 3600 s the text changes from minutes and seconds to hours and minutes; exactly 3600
    // still reads "60m:00s". Parts are cut, not rounded: 7199.5 s is 1 h 59 min and a bit. Hours
    // do not roll over into days, so 90061 s gives 25 hours. Negative time is not held at zero,
    // and its sign lands on the seconds.
    const Case cases[] = {
        {3600.0f, "60m:00s"}, {3600.5f, "1h:00m"}, {59.99f, "0m:59s"},   {7199.5f, "1h:59m"},
        {65.9f, "1m:05s"},    {0.0f, "0m:00s"},    {86399.0f, "23h:59m"}, {90061.0f, "25h:01m"},
        {-5.5f, "0m:-05s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RewardedVideoController::SecondsToTime(c.seconds), c.text);
        // The text also stays in a static member, which the next call overwrites.
        EXPECT_EQ(RewardedVideoController::result, c.text);
    }
}

TEST(SecondsToTime, KeepsItsParts) {
    // 125 is 2 minutes and 5 seconds; 7384 is 2 hours, 3 minutes and 4 seconds. The parts are
    // static, so they describe the latest call, whoever made it.
    RewardedVideoController::SecondsToTime(125.0f);
    EXPECT_EQ(RewardedVideoController::mins, 2);
    EXPECT_EQ(RewardedVideoController::secs, 5);
    RewardedVideoController::SecondsToTime(7384.0f);
    EXPECT_EQ(RewardedVideoController::hours, 2);
    EXPECT_EQ(RewardedVideoController::mins, 3);
}

}  // namespace
}  // namespace forecourt
