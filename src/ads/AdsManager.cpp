/*
 * Passes advertising requests to the registered provider and keeps the interval between
 * interstitials. A provider registers through InitAds; until then the show, hide and availability
 * requests return without reaching one. Registration, gate and reward events are static, while
 * waiting interstitial callbacks and the reopening timer belong to the facade instance. A facade
 * that takes over in Awake resets isInit, so a provider has to register after that.
 */
#include "ads/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

namespace forecourt {

AdsManager* AdsManager::Instance = nullptr;
Ref<IAds> AdsManager::adsScript;
bool AdsManager::isInit = false;
bool AdsManager::canShowInterstitial = true;
Event AdsManager::OnRewardedVideoShown;
Event AdsManager::OnRewardedVideoShown_Lock;
Event AdsManager::OnAdsInitEvent;

void AdsManager::Awake() {
    if (dntDestroyOnLoad) {
        gameObject().engine().MarkDontDestroyOnLoad(gameObject());
        // The duplicate leaves before the resets below, which would otherwise cut the living
        // facade off from its provider.
        if (Instance && Instance != this && !Instance->destroyed()) {
            gameObject().engine().RequestDestroy(gameObject(), 0.0f);
            return;
        }
    }
    Instance = this;
    isInit = false;
    canShowInterstitial = true;
}

void AdsManager::OnDestroy() {
    if (IAds* provider = subscribedProvider_.get()) provider->OnRewardedAdComplete.Remove(this, &AdsManager::OnRewardedAdCompleted);
    // A duplicate that is destroyed later must not clear the pointer to the living facade.
    if (Instance == this) Instance = nullptr;
}

void AdsManager::LogInfo(const std::string& text) {
    if (Instance && Instance->useLogging) Log::Info(text);
}

void AdsManager::SetKeys(const std::string& _bannerID, const std::string& _interstitialID, const std::string& _rewardedID,
                         const std::string& _sdkKey) {
    bannerID = _bannerID;
    interstitialID = _interstitialID;
    rewardedID = _rewardedID;
    sdkKey = _sdkKey;
}

void AdsManager::InitAds(IAds& newAdsScript) {
    adsScript = newAdsScript;
    if (Instance) {
        // The old subscription goes before the new one is added, so registering the same provider
        // again does not double the handler.
        if (IAds* old = Instance->subscribedProvider_.get()) old->OnRewardedAdComplete.Remove(Instance, &AdsManager::OnRewardedAdCompleted);
        newAdsScript.OnRewardedAdComplete.Add(Instance, &AdsManager::OnRewardedAdCompleted);
        Instance->subscribedProvider_ = newAdsScript;
    }
    isInit = true;
    if (!OnAdsInitEvent.empty()) OnAdsInitEvent.Raise();
    LogInfo("AdsManager initialized!");
}

// ---------------------------------------------------------------- interstitial

void AdsManager::ShowInterstitial(bool instantShow, Callback callback) {
    IAds* provider = adsScript.get();
    // With the default 60 seconds, a request at 10 s shuts the gate until 70 s. An instant show at
    // 30 s still goes out, and the gate still opens at 70 s.
    if (!isInit || !provider || !(canShowInterstitial || instantShow)) return;
    LogInfo(std::string("AdsManager ShowInterstitial!") + (instantShow ? " Instant!" : ""));
    // Queued and subscribed before the provider is asked, so an event raised during that call
    // would find the callback.
    if (callback && Instance) {
        Instance->_interstitialShownCallbacks.push_back(std::move(callback));
        provider->OnInterstitialPlayed.Add(Instance, &AdsManager::OnInterstitialPlayedByProvider);
    }
    provider->ShowInterstitial();
    if (!instantShow) {
        // The gate shuts on the request, since the provider does not report whether an ad was
        // ready.
        canShowInterstitial = false;
        if (Instance) Instance->ScheduleReopen();
    }
}

void AdsManager::ScheduleReopen() {
    Invoke(kReopenInterstitialInvoke, timeBetweenIntBanner, [this] { UpdateInterstitialAvailable(); });
}

void AdsManager::UpdateInterstitialAvailable() {
    canShowInterstitial = true;
    LogInfo("AdsManager Can Show Interstitial!");
}

void AdsManager::RestartInterstitialTimer() {
    canShowInterstitial = false;
    if (Instance) {
        // Without the cancel, a restart 50 seconds into a 60 second wait would let the old timer
        // open the gate after 10 more seconds.
        Instance->CancelInvoke(kReopenInterstitialInvoke);
        Instance->ScheduleReopen();
    }
    LogInfo("AdsManager Restart Interstitial Timer!");
}

void AdsManager::OnInterstitialPlayedByProvider() { InvokeCallbacks(); }

void AdsManager::InvokeCallbacks() {
    if (!Instance) return;
    if (IAds* provider = adsScript.get()) provider->OnInterstitialPlayed.Remove(Instance, &AdsManager::OnInterstitialPlayedByProvider);
    // The queue is moved to a local first, so a callback that asks for another interstitial adds
    // to the emptied member and does not disturb this loop.
    const std::vector<Callback> queued = std::move(Instance->_interstitialShownCallbacks);
    Instance->_interstitialShownCallbacks.clear();
    for (const Callback& callback : queued) callback();
}

// ---------------------------------------------------------------- rewarded

void AdsManager::ShowRewarded() {
    IAds* provider = adsScript.get();
    if (!isInit || !provider) return;
    LogInfo("AdsManager ShowRewarded!");
    // The subscribers of this moment are the ones this video pays; later ones wait for the next.
    provider->ShowRewarded([subscribers = OnRewardedVideoShown]() mutable { subscribers.Raise(); });
}

void AdsManager::ShowRewarded(Callback _onRewardedVideoShown) {
    // With autoUseRewardEvents the callback runs before the provider check, so it is paid even
    // when no provider is registered.
    if (autoUseRewardEventsSet() && _onRewardedVideoShown) {
        _onRewardedVideoShown();
        // Already run: the ad must not run it a second time when its reward arrives.
        _onRewardedVideoShown = nullptr;
    }
    IAds* provider = adsScript.get();
    if (!isInit || !provider) return;
    LogInfo("AdsManager ShowRewarded!");
    provider->ShowRewarded(std::move(_onRewardedVideoShown));
    RestartInterstitialTimer();
}

void AdsManager::OnRewardedAdCompleted() {
    // Raised before the clearing, so whatever a handler adds to OnRewardedVideoShown here is
    // dropped as well. A video that closes before its reward still pays, because the provider
    // holds a copy of the subscribers.
    if (!OnRewardedVideoShown_Lock.empty()) OnRewardedVideoShown_Lock.Raise();
    OnRewardedVideoShown.Clear();
}

bool AdsManager::IsRewardedAvailable() {
    IAds* provider = adsScript.get();
    if (!isInit || !provider) return false;
    const bool available = provider->IsRewardedAvailable();
    LogInfo(std::string("AdsManager IsRewardedAvailable: ") + (available ? "True" : "False"));
    return available;
}

// ---------------------------------------------------------------- banner

void AdsManager::ShowBanner() {
    // A request made before registration is dropped and not kept for later.
    IAds* provider = adsScript.get();
    if (!isInit || !provider) return;
    LogInfo("AdsManager ShowBanner!");
    provider->ShowBanner();
}

void AdsManager::HideBanner() {
    IAds* provider = adsScript.get();
    if (!isInit || !provider) return;
    LogInfo("AdsManager HideBanner!");
    provider->HideBanner();
}

}  // namespace forecourt
