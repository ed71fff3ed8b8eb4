/*
 * Connects the advertising SDK to the facade: it starts the SDK, subscribes to its events, and
 * loads and shows the ads. Start finds the SDK ready or waits for its report; both ways lead
 * through OnSdkInitialised to InitAds, which registers with AdsManager and sets up the kinds
 * switched on there. After that the SDK's events drive reloads, banner and rewards. Two flags
 * follow the reward and the close of the current video, which may come in either order.
 */
#include "ads/MediationAdsProvider.h"

#include "ads/AdsManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

namespace forecourt {

MediationAdsProvider* MediationAdsProvider::Instance = nullptr;

void MediationAdsProvider::Awake() {
    // A duplicate facade object on its way out must not take over from the living provider.
    if (gameObject().destroyRequested()) return;
    Instance = this;
}

void MediationAdsProvider::OnDestroy() {
    // A duplicate never took the pointer in Awake, so its end must leave the living provider in
    // place.
    if (Instance == this) Instance = nullptr;
}

void MediationAdsProvider::Start() {
    // A scene that is loaded again brings a second facade, which goes at the end of its first frame.
    if (gameObject().destroyRequested()) return;
    AdsSdk& sdk = AdsSdk::Current();
    if (sdk.isInitialised()) {
        // Initialised earlier in the run (a provider of an earlier scene): it reports only once.
        OnSdkInitialised();
        return;
    }
    // Subscribed before InitialiseSdk, so a report made during that call is not missed. The key
    // passed on is the provider's own; the facade's key is copied over it only once the SDK has
    // reported.
    sdk.OnInitialised.Add(*this, [this] { OnSdkInitialised(); });
    sdk.SetSdkKey(sdkKey);
    sdk.InitialiseSdk();
}

void MediationAdsProvider::OnSdkInitialised() {
    // A second pass would add every SDK handler again, and each event would then be handled twice.
    if (initialised_) return;
    initialised_ = true;
    if (AdsManager::Instance) sdkKey = AdsManager::Instance->sdkKey;
    InitAds();
}

void MediationAdsProvider::LogInfo(const std::string& text) const {
    if (useLogging) Log::Info(text);
}

std::string MediationAdsProvider::WithCode(const std::string& text, AdErrorCode code) {
    return text + ErrorCodeName(code);
}

void MediationAdsProvider::InitAds() {
    AdsManager* facade = AdsManager::Instance;
    if (!facade) {
        // initialised_ is already set by now, so OnSdkInitialised does not try again when a facade
        // appears later.
        Log::Error("MediationAdsProvider: no AdsManager in the scene; advertising stays off");
        return;
    }
    useLogging = facade->useLogging;
    AdsManager::InitAds(*this);
    LogInfo("Ads SDK initialized");
    // The three set-up methods use AdsManager::Instance without a check and rely on the one above.
    if (facade->useNormalBanner) InitializeBannerAds();
    if (facade->useInterstitialBanner) InitializeInterstitialAds();
    if (facade->useRewardBasedVideo) InitializeRewardedAds();
}

// ---------------------------------------------------------------- interstitial

void MediationAdsProvider::InitializeInterstitialAds() {
    InterstitialAdUnitId = AdsManager::Instance->interstitialID;
    AdsSdk& sdk = AdsSdk::Current();
    // These handlers ignore the identifier they are given, so events of another interstitial unit
    // would be taken for this one's.
    sdk.OnInterstitialLoaded.Add(*this, [this](const std::string&) { LogInfo("Interstitial loaded"); });
    sdk.OnInterstitialLoadFailed.Add(*this, [this](const std::string&, AdErrorCode code) {
        LogInfo(WithCode("Interstitial failed to load with error code: ", code));
        // The wait keeps a lasting failure, such as a lost connection, from turning into an
        // unbroken run of requests: a load that fails at 10 s is tried again at 13 s.
        Invoke("LoadInterstitial", kRetrySeconds, [this] { LoadInterstitial(); });
    });
    sdk.OnInterstitialDisplayFailed.Add(*this, [this](const std::string&, AdErrorCode code) {
        LogInfo(WithCode("Interstitial failed to display with error code: ", code));
        LoadInterstitial();
    });
    sdk.OnInterstitialHidden.Add(*this, [this](const std::string&) {
        LogInfo("Interstitial dismissed");
        LoadInterstitial();
    });
    LoadInterstitial();
}

void MediationAdsProvider::LoadInterstitial() { AdsSdk::Current().LoadInterstitial(InterstitialAdUnitId); }

void MediationAdsProvider::ShowInterstitial() {
    AdsSdk& sdk = AdsSdk::Current();
    // With nothing ready the request is simply dropped; loading is left to the handlers above.
    if (sdk.IsInterstitialReady(InterstitialAdUnitId)) sdk.ShowInterstitial(InterstitialAdUnitId);
}

// ---------------------------------------------------------------- rewarded

void MediationAdsProvider::InitializeRewardedAds() {
    RewardedAdUnitId = AdsManager::Instance->rewardedID;
    AdsSdk& sdk = AdsSdk::Current();
    sdk.OnRewardedLoaded.Add(*this, [this](const std::string&) { LogInfo("Rewarded ad loaded"); });
    sdk.OnRewardedLoadFailed.Add(*this, [this](const std::string&, AdErrorCode code) {
        LogInfo(WithCode("Rewarded ad failed to load with error code: ", code));
        Invoke("LoadRewardedAd", kRetrySeconds, [this] { LoadRewardedAd(); });
    });
    sdk.OnRewardedDisplayFailed.Add(*this, [this](const std::string&, AdErrorCode code) {
        LogInfo(WithCode("Rewarded ad failed to display with error code: ", code));
        LoadRewardedAd();
    });
    sdk.OnRewardedDisplayed.Add(*this, [this](const std::string&) { LogInfo("Rewarded ad displayed"); });
    sdk.OnRewardedClicked.Add(*this, [this](const std::string&) { LogInfo("Rewarded ad clicked"); });
    sdk.OnRewardedHidden.Add(*this, [this](const std::string&) { OnRewardedHidden(); });
    sdk.OnRewardedReceivedReward.Add(*this, [this](const std::string&) { OnRewardReceived(); });
    LoadRewardedAd();
}

void MediationAdsProvider::LoadRewardedAd() { AdsSdk::Current().LoadRewardedAd(RewardedAdUnitId); }

bool MediationAdsProvider::IsRewardedAvailable() { return AdsSdk::Current().IsRewardedAdReady(RewardedAdUnitId); }

void MediationAdsProvider::ShowRewarded(RewardCallback rewardCallback) {
    AdsSdk& sdk = AdsSdk::Current();
    // Tested before any state changes, so a refused request leaves an earlier video's callback
    // waiting for its late reward. The new callback is then dropped without being run.
    if (!sdk.IsRewardedAdReady(RewardedAdUnitId)) return;
    currentRewardCallback = std::move(rewardCallback);
    // Both flags are reset before the SDK is asked to show, so events raised during that call
    // count for the new video.
    rewardArrived_ = false;
    hiddenArrived_ = false;
    sdk.ShowRewardedAd(RewardedAdUnitId);
}

void MediationAdsProvider::OnRewardReceived() {
    LogInfo("Rewarded ad received reward");
    if (!rewardArrived_) {
        // Set before paying. If the callback starts the next video, ShowRewarded resets the flag,
        // and setting it afterwards would mark that new video as already paid.
        rewardArrived_ = true;
        // Moved out first: the callback may start the next video, which brings its own.
        RewardCallback pay = std::move(currentRewardCallback);
        currentRewardCallback = nullptr;
        if (pay) pay();
    }
    // If the callback has just started another video, both flags are false again and its callback
    // survives this call.
    ForgetRewardWhenBothArrived();
    RewardedAdCompleteEvent();
}

void MediationAdsProvider::OnRewardedHidden() {
    LogInfo("Rewarded ad dismissed");
    hiddenArrived_ = true;
    ForgetRewardWhenBothArrived();
    // The next ad is requested before the event goes out, so its handlers run with the reload
    // already under way.
    LoadRewardedAd();
    RewardedAdCompleteEvent();
}

void MediationAdsProvider::ForgetRewardWhenBothArrived() {
    // When the close comes first, rewardArrived_ is still false and the callback stays, to be paid
    // by the later reward. When the reward comes first, the callback was emptied on paying and the
    // close finds nothing left. If no reward comes, it stays until the next video replaces it.
    if (rewardArrived_ && hiddenArrived_) currentRewardCallback = nullptr;
}

// ---------------------------------------------------------------- banner

void MediationAdsProvider::InitializeBannerAds() {
    BannerAdUnitId = AdsManager::Instance->bannerID;
    AdsSdk& sdk = AdsSdk::Current();
    sdk.CreateBanner(BannerAdUnitId, BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(BannerAdUnitId, Color::Clear());
    // Each load event asks to show the banner; the flag in ShowBanner stops repeated loads from
    // reaching the SDK again.
    sdk.OnBannerLoaded.Add(*this, [this](const std::string& id) {
        LogInfo("Banner ad loaded! " + id);
        ShowBanner();
    });
    sdk.OnBannerLoadFailed.Add(*this, [this](const std::string& id, AdErrorCode code) {
        LogInfo("Banner ad failed to load! " + id + "|" + ErrorCodeName(code));
        HideBanner();
    });
}

void MediationAdsProvider::ShowBanner() {
    if (isBannerShowing) return;
    AdsSdk::Current().ShowBanner(BannerAdUnitId);
    isBannerShowing = true;
}

void MediationAdsProvider::HideBanner() {
    // A load failure also comes here, possibly before any banner was shown, and then there is
    // nothing to hide.
    if (!isBannerShowing) return;
    AdsSdk::Current().HideBanner(BannerAdUnitId);
    isBannerShowing = false;
}

void MediationAdsProvider::ToggleBannerVisibility() {
    if (isBannerShowing) HideBanner();
    else ShowBanner();
}

}  // namespace forecourt
