// The simulated advertising SDK: start-up with a key, loads that fill or fail, the full-screen card
// and the order of its events (reward before hidden, no reward when closed early).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/GameObject.h"
#include "platform/services/DataFile.h"
#include "platform/ui/UIInputRouter.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

constexpr const char* kRewarded = "a82fd1abc3fd64f1";
constexpr const char* kInterstitial = "dafdb0ac0362bfde";

// Writes down every event of the SDK as "<event> <id>[ <code>]".
class EventLog : public Component {
public:
    // In order of arrival, which lets the tests compare whole sequences and not just whether an
    // event came.
    std::vector<std::string> lines;
    void Listen(AdsSdk& sdk) {
        // Each subscription is owned by this component, so it ends with it and the lambdas do not
        // outlive the list they write to.
        sdk.OnInitialised.Add(*this, [this] { lines.push_back("initialised"); });
        Listen(sdk.OnRewardedLoaded, "rewarded-loaded");
        Listen(sdk.OnRewardedLoadFailed, "rewarded-load-failed");
        Listen(sdk.OnRewardedDisplayFailed, "rewarded-display-failed");
        Listen(sdk.OnRewardedDisplayed, "rewarded-displayed");
        Listen(sdk.OnRewardedClicked, "rewarded-clicked");
        Listen(sdk.OnRewardedHidden, "rewarded-hidden");
        Listen(sdk.OnRewardedReceivedReward, "rewarded-reward");
        Listen(sdk.OnInterstitialLoaded, "interstitial-loaded");
        Listen(sdk.OnInterstitialLoadFailed, "interstitial-load-failed");
        Listen(sdk.OnInterstitialHidden, "interstitial-hidden");
        Listen(sdk.OnInterstitialDisplayed, "interstitial-displayed");
    }

private:
    // The name is taken by value and copied into the lambda, which runs long after this call has
    // returned. The placement id is not written down.
    void Listen(AdsSdk::PlacementEvent& event, std::string name) {
        event.Add(*this, [this, name](const std::string&) { lines.push_back(name); });
    }
    // Chosen by the event's type: failures carry an error code, which is appended as in
    // "rewarded-load-failed NoFill".
    void Listen(AdsSdk::FailureEvent& event, std::string name) {
        event.Add(*this, [this, name](const std::string&, AdErrorCode code) {
            lines.push_back(name + " " + ErrorCodeName(code));
        });
    }
};

class AdsSdkTest : public testing::EngineFixture {
protected:
    // Returns an SDK that is already running. The settings go in first and the listener subscribes
    // before the start, so "initialised" is recorded too. The default fill rate of 1 makes every
    // load succeed.
    AdsSdk& StartedSdk(float fillRate = 1.0f) {
        AdsSdk& sdk = AdsSdk::Of(engine());
        AdsSdkSettings settings;
        settings.fillRate = fillRate;
        sdk.Configure(settings);
        events_ = &GameObject::Create("Listener").AddComponent<EventLog>();
        events_->Listen(sdk);
        sdk.SetSdkKey("key");
        sdk.InitialiseSdk();
        // The start-up delay plus a small margin, so the SDK is ready when the caller gets it.
        StepSeconds(settings.initialiseDelaySeconds + 0.05);
        return sdk;
    }
    // Loads and waits out the longest load delay.
    void Load(AdsSdk& sdk, AdFormat format) {
        // The result arrives as an event later; the step below covers the longest possible delay,
        // so the outcome is known when Load returns.
        if (format == AdFormat::Rewarded) sdk.LoadRewardedAd(kRewarded);
        else sdk.LoadInterstitial(kInterstitial);
        StepSeconds(sdk.settings().loadDelayMaxSeconds + 0.05);
    }
    std::vector<std::string>& events() { return events_->lines; }

private:
    // Null until StartedSdk has run, so events() may only be used after it.
    EventLog* events_ = nullptr;
};

TEST_F(AdsSdkTest, StartsOnlyWithAKey) {
    AdsSdk& sdk = AdsSdk::Of(engine());
    sdk.InitialiseSdk();
    StepSeconds(1.0);
    EXPECT_FALSE(sdk.isInitialised());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no SDK key"));

    // The load is asked for before the listener exists, yet the listener hears of the failure. The
    // event is therefore sent on a later step and not from inside the call.
    sdk.LoadRewardedAd(kRewarded);
    auto& listener = GameObject::Create("Listener").AddComponent<EventLog>();
    listener.Listen(sdk);
    Step();
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"rewarded-load-failed NotInitialised"}));

    // The earlier attempt without a key must not stop a later start with one.
    sdk.SetSdkKey("key");
    sdk.InitialiseSdk();
    EXPECT_FALSE(sdk.isInitialised()) << "the SDK reports after its start-up delay, not inside the call";
    StepSeconds(0.5);
    EXPECT_TRUE(sdk.isInitialised());
    EXPECT_EQ(listener.lines.back(), "initialised");
}

TEST_F(AdsSdkTest, LoadsFillOrFailByTheFillRate) {
    struct Case {
        float fillRate;
        const char* event;
        bool ready;
    };
    for (const Case& c : {Case{1.0f, "rewarded-loaded", true}, Case{0.0f, "rewarded-load-failed NoFill", false}}) {
        SCOPED_TRACE(c.event);
        // Gives each case a fresh engine, so an ad or a recorded event from the first fill rate
        // cannot decide the second.
        RestartEngine();
        AdsSdk& sdk = StartedSdk(c.fillRate);
        sdk.LoadRewardedAd(kRewarded);
        StepSeconds(sdk.settings().loadDelayMinSeconds - 0.05);
        EXPECT_FALSE(sdk.IsRewardedAdReady(kRewarded)) << "nothing arrives before the shortest delay";
        // Together the two waits come to minimum + maximum - 0.05 seconds, which is past the
        // longest delay for any minimum of at least 0.05.
        StepSeconds(sdk.settings().loadDelayMaxSeconds);
        EXPECT_EQ(sdk.IsRewardedAdReady(kRewarded), c.ready);
        EXPECT_EQ(events().back(), c.event);
    }
}

TEST_F(AdsSdkTest, AnEmptyPlacementIdFailsToLoad) {
    AdsSdk& sdk = StartedSdk();
    sdk.LoadInterstitial("");
    // One step is enough: an invalid id is reported without waiting out a load delay.
    Step();
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().back(), "interstitial-load-failed InvalidAdUnitId");
    EXPECT_FALSE(sdk.IsInterstitialReady(""));
}

TEST_F(AdsSdkTest, AWatchedRewardedAdRewardsBeforeItHides) {
    AdsSdk& sdk = StartedSdk();
    Load(sdk, AdFormat::Rewarded);
    // Drops the start-up and load events, so the comparisons below can name the exact sequence
    // from showing onwards.
    events().clear();
    sdk.ShowRewardedAd(kRewarded);
    Step();
    AdCard* card = sdk.shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(sdk.IsRewardedAdReady(kRewarded)) << "the shown ad is used up";
    StepSeconds(sdk.settings().rewardedCardSeconds);
    // The reward is given when the countdown ends, while the card is still open. Hiding waits for
    // the close button.
    EXPECT_EQ(events(), (std::vector<std::string>{"rewarded-displayed", "rewarded-reward"}));
    ASSERT_TRUE(UIInputRouter::ClickObject(*card->closeButton()));
    Step(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"rewarded-displayed", "rewarded-reward", "rewarded-hidden"}));
    EXPECT_EQ(sdk.shownCard(), nullptr);
}

TEST_F(AdsSdkTest, ARewardedAdClosedEarlyGivesNoReward) {
    AdsSdk& sdk = StartedSdk();
    Load(sdk, AdFormat::Rewarded);
    events().clear();
    sdk.ShowRewardedAd(kRewarded);
    // Stops half a second before the end of the countdown, so the reward has not been earned yet.
    StepSeconds(sdk.settings().rewardedCardSeconds - 0.5);
    AdCard* card = sdk.shownCard();
    ASSERT_NE(card, nullptr);
    // A click on the ad is reported but does not close the card; the close button can still be
    // clicked after it.
    ASSERT_TRUE(UIInputRouter::ClickObject(*card->adArea()));
    ASSERT_TRUE(UIInputRouter::ClickObject(*card->closeButton()));
    // Two more seconds run well past the moment the countdown would have ended, so a reward that
    // came late would appear in the list.
    StepSeconds(2.0);
    EXPECT_EQ(events(), (std::vector<std::string>{"rewarded-displayed", "rewarded-clicked", "rewarded-hidden"}));
}

TEST_F(AdsSdkTest, ShowingWithoutAReadyAdFailsToDisplay) {
    AdsSdk& sdk = StartedSdk();
    // Nothing was loaded. The failure comes as an event and no card is created.
    sdk.ShowRewardedAd(kRewarded);
    Step();
    EXPECT_EQ(events().back(), "rewarded-display-failed AdNotReady");
    EXPECT_EQ(sdk.shownCard(), nullptr);
}

TEST_F(AdsSdkTest, AnInterstitialClosesItselfAfterItsCountdown) {
    AdsSdk& sdk = StartedSdk();
    Load(sdk, AdFormat::Interstitial);
    events().clear();
    sdk.ShowInterstitial(kInterstitial);
    // Looks 0.2 seconds before the end; the next step of 0.4 lands 0.2 seconds after it. Nobody
    // clicks, so the card has to close by itself.
    StepSeconds(sdk.settings().interstitialCardSeconds - 0.2);
    EXPECT_NE(sdk.shownCard(), nullptr);
    StepSeconds(0.4);
    EXPECT_EQ(sdk.shownCard(), nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"interstitial-displayed", "interstitial-hidden"}));
}

TEST_F(AdsSdkTest, TheCardCountsDownOnRealTimeAndSurvivesTimeScaleZero) {
    AdsSdk& sdk = StartedSdk();
    Load(sdk, AdFormat::Rewarded);
    // Set only after the load has finished. At scale 0 game time stands still, so a countdown on
    // scaled time would never reach the reward.
    engine().SetTimeScale(0.0f);
    sdk.ShowRewardedAd(kRewarded);
    StepSeconds(sdk.settings().rewardedCardSeconds + 0.1);
    EXPECT_EQ(events().back(), "rewarded-reward") << "an ad plays while the game stands still";
}

TEST_F(AdsSdkTest, ASubscriptionEndsWithItsOwner) {
    AdsSdk& sdk = StartedSdk();
    GameObject& owner = GameObject::Create("Owner");
    int calls = 0;
    sdk.OnRewardedLoaded.Add(owner, [&calls](const std::string&) { ++calls; });
    // The owner is gone before the event is raised. Its callback must not run, and its entry must
    // leave the list as well.
    engine().DestroyImmediate(owner);
    Load(sdk, AdFormat::Rewarded);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sdk.OnRewardedLoaded.size(), 1u) << "only the listener's own subscription is left";
}

TEST_F(AdsSdkTest, SettingsFileIsChecked) {
    DataFile good = DataFile::FromText(R"(<simulatedAdsSdk fillRate="0.5"><load minSeconds="1" maxSeconds="2"/>
        <initialise seconds="0"/><card rewardedSeconds="5" interstitialSeconds="3"/></simulatedAdsSdk>)", "sdk.xml");
    std::string errors;
    const auto settings = AdsSdkSettings::Read(good, errors);
    ASSERT_TRUE(settings) << errors;
    EXPECT_FLOAT_EQ(settings->fillRate, 0.5f);

    // Three faults in one file: a fill rate above 1, a longest delay of 2 below the shortest of 3,
    // and a card time of 0. All three must be named, so reading may not stop at the first.
    DataFile bad = DataFile::FromText(R"(<simulatedAdsSdk fillRate="1.5"><load minSeconds="3" maxSeconds="2"/>
        <initialise seconds="0"/><card rewardedSeconds="0" interstitialSeconds="3"/></simulatedAdsSdk>)", "sdk.xml");
    EXPECT_FALSE(AdsSdkSettings::Read(bad, errors));
    EXPECT_NE(errors.find("@fillRate"), std::string::npos) << errors;
    EXPECT_NE(errors.find("@maxSeconds"), std::string::npos) << errors;
    EXPECT_NE(errors.find("@rewardedSeconds"), std::string::npos) << errors;
}

}  // namespace
}  // namespace forecourt
