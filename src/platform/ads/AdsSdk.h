#pragma once
// The simulated advertising SDK of one engine (see README.md). Placements are named by their
// identifier and kept apart by format; each holds at most one ad: empty, loading, ready or showing.
//
//   InitialiseSdk ──(delay)──> OnInitialised
//   Load* ──(delay)──> loaded | load-failed(NoFill with 1 - fillRate)
//   Show* on a ready ad ──> a full-screen card: displayed at once; a rewarded card counts down and
//     then gives reward-received; closing gives hidden (the ad is used up, load again).
//     A rewarded card closed before the end of its countdown never gives reward-received.
//   Show* without a ready ad ──> display-failed(AdNotReady).
//
// Calls only change state; every event is delivered in the engine's late frame, in the order the
// happenings took place, so an event handler never runs inside the call that caused it. Timers
// count real time.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdErrorCode.h"
#include "platform/ads/AdsSdkSettings.h"
#include "platform/ads/AdsSdkSignal.h"
#include "platform/core/Engine.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AdCard;
class GameObject;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { BottomCenter, TopCenter };

class AdsSdk : public EngineSystem {
public:
    using PlacementEvent = AdsSdkSignal<const std::string&>;
    using FailureEvent = AdsSdkSignal<const std::string&, AdErrorCode>;

    explicit AdsSdk(Engine& engine);
    ~AdsSdk() override;

    static AdsSdk& Of(Engine& engine) { return engine.System<AdsSdk>(); }
    static AdsSdk& Current() { return Of(Engine::Current()); }

    void Configure(const AdsSdkSettings& settings) { settings_ = settings; }
    const AdsSdkSettings& settings() const { return settings_; }

    // ----- start
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    // Without a key the SDK logs an error and never reports initialisation.
    void InitialiseSdk();
    bool isInitialised() const { return initialised_; }
    AdsSdkSignal<> OnInitialised;

    // ----- banner: loads as soon as it is created and refreshes by itself; shown on request.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool isBannerShown(const std::string& adUnitId) const;
    PlacementEvent OnBannerLoaded;
    FailureEvent OnBannerLoadFailed;

    // ----- interstitial
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    PlacementEvent OnInterstitialLoaded;
    FailureEvent OnInterstitialLoadFailed;
    FailureEvent OnInterstitialDisplayFailed;
    PlacementEvent OnInterstitialDisplayed;
    PlacementEvent OnInterstitialHidden;

    // ----- rewarded
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);
    PlacementEvent OnRewardedLoaded;
    FailureEvent OnRewardedLoadFailed;
    FailureEvent OnRewardedDisplayFailed;
    PlacementEvent OnRewardedDisplayed;
    PlacementEvent OnRewardedClicked;
    PlacementEvent OnRewardedHidden;
    PlacementEvent OnRewardedReceivedReward;

    // The card on screen, or null.
    AdCard* shownCard() const;

    void LateFrame(float unscaledDt) override;

private:
    enum class AdState { Empty, Loading, Ready, Showing };
    struct Placement {
        std::string id;
        AdFormat format = AdFormat::Banner;
        AdState state = AdState::Empty;
        double due = 0.0;  // when a load reports
        bool fills = false;
        Ref<GameObject> banner;  // banners only
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::Clear();
        bool bannerShown = false;
    };

    Placement* Find(const std::string& id, AdFormat format);
    const Placement* Find(const std::string& id, AdFormat format) const;
    Placement& FindOrAdd(const std::string& id, AdFormat format);
    void StartLoad(const std::string& id, AdFormat format);
    void FinishLoads();
    void Show(const std::string& id, AdFormat format);
    void RunCard(float unscaledDt);
    void EndCard();
    void Queue(std::function<void()> event) { queued_.push_back(std::move(event)); }
    void DeliverQueued();
    FailureEvent& LoadFailedEvent(AdFormat format);
    PlacementEvent& LoadedEvent(AdFormat format);
    void RefreshBanner(Placement& banner);

    Engine& engine_;
    AdsSdkSettings settings_;
    std::string sdkKey_;
    bool initialised_ = false;
    bool initialising_ = false;
    double initialiseDue_ = 0.0;
    double clock_ = 0.0;
    std::mt19937_64 random_;
    std::vector<Placement> placements_;
    Ref<AdCard> card_;
    std::string cardId_;
    AdFormat cardFormat_ = AdFormat::Interstitial;
    std::vector<std::function<void()>> queued_;
};

}  // namespace forecourt
