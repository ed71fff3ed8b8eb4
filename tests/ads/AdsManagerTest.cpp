// The ads facade over the simulated SDK: the interstitial gate, rewarded videos paying exactly
// the subscribers of the moment they were asked for, and the provider's retries and settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/AdUnitSettings.h"
#include "ads/AdsManager.h"
#include "ads/MediationAdsProvider.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/DataFile.h"
#include "platform/ui/UIInputRouter.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Counts the deliveries of the facade's events.
class Counter : public Component {
public:
    int paid = 0;
    // Raised by the facade's end event, which comes without a payment too, so it is counted apart
    // from `paid`.
    int ended = 0;
    void Pay() { ++paid; }
    void End() { ++ended; }
};

class AdsManagerTest : public testing::EngineFixture {
protected:
    // What a test varies. A fill rate of 0 leaves every load without an ad, and `rewarded`
    // switches the rewarded placement off at the facade.
    struct Options {
        float fillRate = 1.0f;
        bool rewarded = true;
        bool autoUseRewardEvents = false;
    };

    // A facade with its provider, as the map builds them, started and with its ads loaded.
    AdsManager& StartedFacade(const Options& options) {
        AdsSdkSettings sdkSettings;
        sdkSettings.fillRate = options.fillRate;
        AdsSdk::Of(engine()).Configure(sdkSettings);
        {
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create("Ads");
            facade_ = &object.AddComponent<AdsManager>();
            facade_->useNormalBanner = false;
            facade_->useRewardBasedVideo = options.rewarded;
            facade_->autoUseRewardEvents = options.autoUseRewardEvents;
            provider_ = &object.AddComponent<MediationAdsProvider>();
            // Applied before the interstitial switch below, which has to win over the value from
            // the settings file.
            LoadedUnits().ApplyTo(*facade_, *provider_);
            // The shipped settings leave interstitials off; the path is tested with them on.
            facade_->useInterstitialBanner = true;
        }
        counter_ = &GameObject::Create("Counter").AddComponent<Counter>();
        // Subscribed before any video is requested, so `ended` counts from zero for each facade
        // started here.
        AdsManager::OnRewardedVideoShown_Lock.Add(counter_, &Counter::End);
        // The SDK's start delay plus its longest load delay, with 0.1 s to spare, so every load
        // that can succeed has done so before the test goes on.
        StepSeconds(sdkSettings.initialiseDelaySeconds + sdkSettings.loadDelayMaxSeconds + 0.1);
        return *facade_;
    }
    AdsManager& StartedFacade() { return StartedFacade(Options{}); }

    static AdUnitSettings LoadedUnits() {
        std::string errors;
        // A file that does not load fails the test with its errors, and the default settings
        // returned then let the caller run on without reading an empty optional.
        const auto units = AdUnitSettings::Load(std::filesystem::path(Application::dataPath()) / AdUnitSettings::kFileName, errors);
        EXPECT_TRUE(units) << errors;
        return units.value_or(AdUnitSettings{});
    }

    // Null while no ad is on screen, which is how the tests tell a shown ad from a refused one.
    AdCard* card() const { return AdsSdk::Current().shownCard(); }
    // Watches the shown video to its end and closes it.
    void WatchToTheEnd() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_NE(card(), nullptr);
        // The close button is clicked only after the card's full time has passed, which is what
        // makes the video count as watched.
        StepSeconds(AdsSdk::Current().settings().rewardedCardSeconds + 0.1);
        ASSERT_TRUE(UIInputRouter::ClickObject(*card()->closeButton()));
        Step(2);
    }
    void CloseEarly() {
        ASSERT_NE(card(), nullptr);
        // Ten frames are enough for the card to be up but far fewer than a whole video, so the
        // click comes before the reward is earned.
        Step(10);
        ASSERT_TRUE(UIInputRouter::ClickObject(*card()->closeButton()));
        Step(2);
    }
    void CloseInterstitial() {
        // An interstitial needs no click: its card goes by itself once its time is over, and the
        // check proves it has gone.
        StepSeconds(AdsSdk::Current().settings().interstitialCardSeconds + 0.1);
        ASSERT_EQ(card(), nullptr);
    }

    AdsManager* facade_ = nullptr;
    MediationAdsProvider* provider_ = nullptr;
    Counter* counter_ = nullptr;
};

TEST_F(AdsManagerTest, TheSettingsFileHoldsTheKeyAndPlacements) {
    const AdUnitSettings units = LoadedUnits();
    EXPECT_EQ(units.sdkKey.size(), AdUnitSettings::kKeyLength);
    EXPECT_EQ(units.rewardedID.size(), AdUnitSettings::kAdUnitIdLength);

    // Three faults and one good field in a single text: a short key, an upper-case interstitial
    // id, no rewarded element and a valid banner. One read has to name all three faults and leave
    // the banner out, so reading may not stop at the first.
    DataFile bad = DataFile::FromText(R"(<adUnits><sdk key="short"/><banner id="0123456789abcdef"/>
        <interstitial id="0123456789ABCDEF"/></adUnits>)", "ad_units.xml");
    std::string errors;
    EXPECT_FALSE(AdUnitSettings::Read(bad, errors));
    EXPECT_NE(errors.find("sdk/@key"), std::string::npos) << errors;
    EXPECT_NE(errors.find("interstitial/@id"), std::string::npos) << "upper case is not the form" << errors;
    EXPECT_NE(errors.find("rewarded"), std::string::npos) << "a missing placement is named" << errors;
    EXPECT_EQ(errors.find("banner"), std::string::npos) << errors;

    // Whether interstitials show: the desktop build ships them off; a word other than true or
    // false is a slip, named with its field.
    EXPECT_FALSE(units.useInterstitial);
    // Everything but the `use` word is valid here, with the real key borrowed from the loaded
    // settings, so the refusal can come only from that word.
    DataFile unclear = DataFile::FromText(R"(<adUnits><sdk key=")" + units.sdkKey + R"("/><banner id="0123456789abcdef"/>
        <interstitial id="0123456789abcdef" use="no"/><rewarded id="0123456789abcdef"/></adUnits>)", "ad_units.xml");
    EXPECT_FALSE(AdUnitSettings::Read(unclear, errors));
    EXPECT_NE(errors.find("interstitial/@use"), std::string::npos) << errors;
}

TEST_F(AdsManagerTest, NothingHappensBeforeTheProviderRegisters) {
    {
        // A facade alone, with no provider component beside it. The static calls below must then
        // be harmless: even an instant interstitial, which passes the gate, has nobody to show it.
        Engine::BuildScope scope(engine());
        GameObject::Create("Ads").AddComponent<AdsManager>();
    }
    EXPECT_FALSE(AdsManager::isInit);
    EXPECT_FALSE(AdsManager::IsRewardedAvailable());
    AdsManager::ShowInterstitial(true);
    AdsManager::ShowRewarded();
    Step();
    EXPECT_EQ(card(), nullptr);
}

TEST_F(AdsManagerTest, InterstitialGate) {
    StartedFacade();
    ASSERT_TRUE(AdsManager::isInit);
    AdsManager::ShowInterstitial(false);
    Step();
    EXPECT_NE(card(), nullptr) << "the first one after start shows: the gate starts open";
    CloseInterstitial();
    // Without time for the next ad to load, the missing card below could mean an empty placement
    // instead of a closed gate.
    StepSeconds(2.5);  // reloaded

    AdsManager::ShowInterstitial(false);
    Step();
    EXPECT_EQ(card(), nullptr) << "a second one within the interval does not";

    AdsManager::ShowInterstitial(true);
    Step();
    EXPECT_NE(card(), nullptr) << "an instant one always does";
    CloseInterstitial();
    StepSeconds(2.5);

    engine().SetTimeScale(0.0f);
    // Twice the interval passes with game time stopped, so a gate that counted real time would be
    // open by now.
    StepSeconds(120.0);
    EXPECT_FALSE(AdsManager::CanShowInterstitial()) << "the interval counts game time";
    engine().SetTimeScale(1.0f);
    // Two rounds of 3.1 s on screen and 2.5 s of reloading have used 11.2 s of the 60, which
    // leaves 48.8. Had the instant request restarted the interval, only 3.1 + 2.5 + 48.8 = 54.4 s
    // would have counted and the gate would still be closed.
    StepSeconds(60.0 - 2 * (3.1 + 2.5));
    EXPECT_TRUE(AdsManager::CanShowInterstitial()) << "60 s after the first request, the instant one changed nothing";
}

TEST_F(AdsManagerTest, AnInterstitialWithoutAReadyAdStillClosesTheGate) {
    // With a fill rate of 0 no interstitial is ever loaded. The request itself closes the gate,
    // whether or not a card follows.
    StartedFacade(Options{0.0f, true, false});
    AdsManager::ShowInterstitial(false);
    Step();
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(AdsManager::CanShowInterstitial());
}

TEST_F(AdsManagerTest, ANewFacadeReopensTheGate) {
    StartedFacade();
    AdsManager::ShowInterstitial(false);
    // The gate is reached through static calls and outlives the facade object, so a new facade has
    // to open it itself.
    ASSERT_FALSE(AdsManager::CanShowInterstitial());
    engine().DestroyImmediate(facade_->gameObject());  // its reopening timer dies with it
    {
        Engine::BuildScope scope(engine());
        GameObject::Create("Ads again").AddComponent<AdsManager>();
    }
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(AdsManagerTest, AWatchedVideoPaysTheSubscribersOfItsMomentOnce) {
    StartedFacade();
    ASSERT_TRUE(AdsManager::IsRewardedAvailable());
    auto& early = GameObject::Create("Early").AddComponent<Counter>();
    auto& late = GameObject::Create("Late").AddComponent<Counter>();
    AdsManager::OnRewardedVideoShown.Add(&early, &Counter::Pay);
    AdsManager::ShowRewarded();
    // Added between the request and the reward. The facade takes its list of payees at the
    // request, so this one is not paid, yet it is cleared away with the others when the video is
    // over.
    AdsManager::OnRewardedVideoShown.Add(&late, &Counter::Pay);
    WatchToTheEnd();
    EXPECT_EQ(early.paid, 1);
    EXPECT_EQ(late.paid, 0) << "subscribed after the video started";
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty()) << "every subscriber goes after a video";
    EXPECT_EQ(counter_->ended, 2) << "the end event comes at the reward and at the close";
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothing) {
    StartedFacade();
    auto& subscriber = GameObject::Create("Subscriber").AddComponent<Counter>();
    AdsManager::OnRewardedVideoShown.Add(&subscriber, &Counter::Pay);
    AdsManager::ShowRewarded();
    CloseEarly();
    EXPECT_EQ(subscriber.paid, 0);
    // Once, for the close alone; a watched video raises the end event a second time, at the
    // reward.
    EXPECT_EQ(counter_->ended, 1);
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
}

TEST_F(AdsManagerTest, ARequestWithoutAReadyAdProducesNoEvent) {
    struct Case {
        const char* what;
        Options options;
    };
    for (const Case& c : {Case{"nothing filled", Options{0.0f, true, false}},
                          Case{"no rewarded placement", Options{1.0f, false, false}}}) {
        SCOPED_TRACE(c.what);
        // The facade's events and flags are static, so each case starts on a fresh engine, and the
        // subscriber of the case before does not spoil the count of one below.
        RestartEngine();
        StartedFacade(c.options);
        auto& subscriber = GameObject::Create("Subscriber").AddComponent<Counter>();
        AdsManager::OnRewardedVideoShown.Add(&subscriber, &Counter::Pay);
        EXPECT_FALSE(AdsManager::IsRewardedAvailable());
        AdsManager::ShowRewarded();
        // Long enough for a late event to turn up, since the checks below are all about nothing
        // having happened.
        StepSeconds(10.0);
        EXPECT_EQ(card(), nullptr);
        EXPECT_EQ(subscriber.paid, 0);
        EXPECT_EQ(counter_->ended, 0);
        EXPECT_EQ(AdsManager::OnRewardedVideoShown.size(), 1u) << "subscribers stay subscribed";
    }
}

TEST_F(AdsManagerTest, ARewardThatArrivesAfterTheCloseIsStillPaidOnce) {
    StartedFacade();
    auto& subscriber = GameObject::Create("Subscriber").AddComponent<Counter>();
    AdsManager::OnRewardedVideoShown.Add(&subscriber, &Counter::Pay);
    AdsManager::ShowRewarded();
    Step();
    // A network that reports out of order, and twice.
    AdsSdk& sdk = AdsSdk::Current();
    // Raised straight on the SDK under the provider's own unit id, past the card, because the card
    // cannot produce this order. The close must not drop the pending payment, and the second
    // reward must find nothing left to pay.
    sdk.OnRewardedHidden.Raise(provider_->RewardedAdUnitId);
    sdk.OnRewardedReceivedReward.Raise(provider_->RewardedAdUnitId);
    sdk.OnRewardedReceivedReward.Raise(provider_->RewardedAdUnitId);
    EXPECT_EQ(subscriber.paid, 1);
}

TEST_F(AdsManagerTest, AutoUsedRewardCallbackRunsOnce) {
    StartedFacade(Options{1.0f, true, true});
    int runs = 0;
    // With the automatic use of reward events on, the facade runs the callback inside this call,
    // so the count is already 1 on the next line.
    AdsManager::ShowRewarded([&runs] { ++runs; });
    EXPECT_EQ(runs, 1) << "run at once, before the ad";
    WatchToTheEnd();
    EXPECT_EQ(runs, 1) << "and not again at the reward";
    EXPECT_FALSE(AdsManager::CanShowInterstitial()) << "a rewarded video with a callback restarts the interval";
}

TEST_F(AdsManagerTest, FailedLoadsRetryEveryThreeSecondsOfGameTime) {
    StartedFacade(Options{0.0f, true, false});
    int failures = 0;
    auto& listener = GameObject::Create("Listener");
    // Listens only after the first load has had its time, so what it counts are the retries.
    AdsSdk::Current().OnRewardedLoadFailed.Add(listener, [&failures](const std::string&, AdErrorCode) { ++failures; });
    engine().SetTimeScale(0.0f);
    StepSeconds(30.0);
    EXPECT_EQ(failures, 0) << "no retry while the game stands still";
    engine().SetTimeScale(1.0f);
    StepSeconds(30.0);
    // A round is the three-second wait plus the load itself. Thirty seconds hold at most ten
    // waits, and 11 leaves room for a load already under way; 5 allows rounds of up to six
    // seconds.
    EXPECT_GE(failures, 5);
    EXPECT_LE(failures, 11);
}

TEST_F(AdsManagerTest, ASecondFacadeFromAReloadedSceneGoesAndTheFirstKeepsWorking) {
    Options options;
    AdsManager& first = StartedFacade(options);
    // Both facades ask to outlive their scene, so the second meets a living first one and has to
    // give way.
    first.dntDestroyOnLoad = true;
    // Kept as a plain pointer to compare identities later: the provider in use must be the same
    // object, not merely some provider.
    IAds* provider = AdsManager::adsScript.get();
    ASSERT_NE(provider, nullptr);
    {
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Ads again");
        object.AddComponent<AdsManager>().dntDestroyOnLoad = true;
        object.AddComponent<MediationAdsProvider>().sdkKey = "key";
    }
    StepSeconds(3.0);
    EXPECT_EQ(AdsManager::Instance, &first);
    EXPECT_EQ(AdsManager::adsScript.get(), provider);
    EXPECT_EQ(MediationAdsProvider::Instance, provider);
    // The second pair's removal must not have cleared the shared static state, so the first still
    // has to be able to show a video.
    AdsManager::ShowRewarded();
    Step();
    EXPECT_NE(card(), nullptr);
}

TEST_F(AdsManagerTest, ADestroyedProviderLeavesNothingBehind) {
    StartedFacade();
    engine().DestroyImmediate(facade_->gameObject());
    // The static reference must empty itself with the provider, or the two calls below would reach
    // a destroyed component.
    EXPECT_FALSE(AdsManager::adsScript);
    AdsManager::ShowRewarded();
    AdsManager::ShowInterstitial(true);
    StepSeconds(5.0);
    EXPECT_EQ(card(), nullptr);
}

}  // namespace
}  // namespace forecourt
