#pragma once
// The provider in use: drives the advertising SDK (platform/ads), keeps one ad of each switched-on
// kind loaded, reloads after every close or display failure and 3 seconds (game time) after every
// load failure, and turns the rewarded ad's events into the reward callback and OnRewardedAdComplete.
//
// The reward callback of the ad being shown is kept until both its reward and its hidden event
// have arrived, whichever comes first, and runs at most once: a reward that came after the close
// would otherwise be lost. Its SDK subscriptions are tied to this component and end with it.
#include <string>

#include "ads/IAds.h"
#include "platform/ads/AdErrorCode.h"

namespace forecourt {

class MediationAdsProvider : public IAds {
public:
    static constexpr float kRetrySeconds = 3.0f;
    static MediationAdsProvider* Instance;

    // Supplied with the build (data/ads/ad_units.xml); the placement ids are replaced by the
    // facade's settings before use.
    std::string sdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool isBannerShowing = false;
    bool useLogging = false;
    RewardCallback currentRewardCallback;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ToggleBannerVisibility();
    void ShowInterstitial() override;
    void ShowRewarded(RewardCallback rewardCallback) override;
    bool IsRewardedAvailable() override;

    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void OnSdkInitialised();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void OnRewardReceived();
    void OnRewardedHidden();
    void ForgetRewardWhenBothArrived();
    void LogInfo(const std::string& text) const;
    static std::string WithCode(const std::string& text, AdErrorCode code);

    bool initialised_ = false;
    bool rewardArrived_ = false;
    bool hiddenArrived_ = false;
};

}  // namespace forecourt
