/*
 * Sets out the calls a provider answers and the two events by which the facade hears from it.
 */
#pragma once
// Base of every advertising provider the facade can use.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace forecourt {

class IAds : public Component {
public:
    using RewardCallback = std::function<void()>;

    Event OnInterstitialPlayed;
    // MediationAdsProvider raises this on the reward and again on the close, so a handler must
    // bear two calls for one video.
    Event OnRewardedAdComplete;

    virtual void InitAds() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    // The callback may be empty, as when the facade has already run it.
    virtual void ShowRewarded(RewardCallback rewardCallback) = 0;
    virtual bool IsRewardedAvailable() = 0;

    void OnInterstitialPlayedInvoke() { OnInterstitialPlayed.Raise(); }
    void RewardedAdCompleteEvent() {
        if (!OnRewardedAdComplete.empty()) OnRewardedAdComplete.Raise();
    }
    bool OnRewardedAdCompleteIsNull() const { return OnRewardedAdComplete.empty(); }
};

}  // namespace forecourt
