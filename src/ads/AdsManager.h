#pragma once
// The ads facade: the one way the game reaches advertising. Class-wide operations forward to the
// registered provider (IAds) once it has registered; before that they do nothing.
//
// Rewarded videos: ShowRewarded() pays the subscribers of OnRewardedVideoShown present at the
// moment of asking (a snapshot travels with the ad), and after every end of a video (reward or
// close) raises OnRewardedVideoShown_Lock and drops every subscriber of OnRewardedVideoShown, so a
// reward has to subscribe again for each video.
//
// Interstitials: at most one per timeBetweenIntBanner seconds of game time, counted from the
// request; an instant show ignores and keeps the interval. The gate is class-wide, but the timer
// that reopens it runs on the facade: a new facade therefore opens it again, or a timer that died
// with an unloaded facade would keep it shut for the rest of the run.
#include <functional>
#include <string>
#include <vector>

#include "ads/IAds.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AdsManager : public Component {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kReopenInterstitialInvoke = "UpdateInterstitialAvailable";

    static AdsManager* Instance;

    bool useLogging = false;
    bool dntDestroyOnLoad = false;
    bool autoUseRewardEvents = false;
    bool useNormalBanner = true;
    bool useInterstitialBanner = true;
    bool useRewardBasedVideo = false;
    float timeBetweenIntBanner = 60.0f;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string sdkKey;

    static Ref<IAds> adsScript;
    static bool isInit;
    static bool canShowInterstitial;
    static Event OnRewardedVideoShown;
    static Event OnRewardedVideoShown_Lock;
    static Event OnAdsInitEvent;

    void Awake() override;
    void OnDestroy() override;

    static void ShowInterstitial(bool instantShow, Callback callback = {});
    static void ShowRewarded();
    static void ShowRewarded(Callback _onRewardedVideoShown);
    static void ShowBanner();
    static void HideBanner();
    static bool IsRewardedAvailable();
    static bool CanShowInterstitial() { return canShowInterstitial; }
    static void RestartInterstitialTimer();
    static void InitAds(IAds& newAdsScript);
    static void InvokeCallbacks();

    void SetKeys(const std::string& _bannerID, const std::string& _interstitialID, const std::string& _rewardedID,
                 const std::string& _sdkKey);
    void UpdateInterstitialAvailable();

    // The provider's end of a rewarded video (reward or close).
    void OnRewardedAdCompleted();

private:
    static void LogInfo(const std::string& text);
    static bool autoUseRewardEventsSet() { return Instance && Instance->autoUseRewardEvents; }
    void OnInterstitialPlayedByProvider();
    void ScheduleReopen();

    std::vector<Callback> _interstitialShownCallbacks;
    Ref<IAds> subscribedProvider_;
};

}  // namespace forecourt
