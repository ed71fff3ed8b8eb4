/*
 * Simulates an ad network: loads take a random time and may end without an ad, banners are drawn
 * as a strip, and full-screen ads run on an AdCard. A placement goes from Empty through Loading to
 * Ready, and a full-screen one on to Showing and back to Empty. Requests queue their events
 * instead of raising them; LateFrame moves the clock, finishes the start-up and the due loads,
 * runs the card and then delivers the queue. Loads and shows asked for before the start-up has
 * finished are answered with a failure event.
 */
#include "platform/ads/AdsSdk.h"

#include <algorithm>

#include "platform/ads/AdCard.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace forecourt {
namespace {

// Below the ad cards, above every game screen.
constexpr int kBannerRootDepth = AdCard::kRootDepth - 1;
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

}  // namespace

// Mixing a constant into the engine seed gives this generator its own sequence, while the same
// seed and requests still repeat the same delays and fills.
AdsSdk::AdsSdk(Engine& engine) : engine_(engine), random_(engine.options().seed ^ 0xad5ad5ad5ull) {}

AdsSdk::~AdsSdk() = default;

void AdsSdk::InitialiseSdk() {
    // A repeated call while starting or started does nothing; a call refused for want of a key
    // leaves both flags unset, so it can be made again once a key is there.
    if (initialised_ || initialising_) return;
    if (sdkKey_.empty()) {
        Log::Error("Ads SDK: no SDK key set; advertising stays off");
        return;
    }
    initialising_ = true;
    initialiseDue_ = clock_ + settings_.initialiseDelaySeconds;
}

// Both id and format must match, so the same id used for two formats has two separate entries.
AdsSdk::Placement* AdsSdk::Find(const std::string& id, AdFormat format) {
    for (Placement& placement : placements_)
        if (placement.id == id && placement.format == format) return &placement;
    return nullptr;
}

const AdsSdk::Placement* AdsSdk::Find(const std::string& id, AdFormat format) const {
    return const_cast<AdsSdk*>(this)->Find(id, format);
}

AdsSdk::Placement& AdsSdk::FindOrAdd(const std::string& id, AdFormat format) {
    if (Placement* existing = Find(id, format)) return *existing;
    Placement added;
    added.id = id;
    added.format = format;
    placements_.push_back(std::move(added));
    return placements_.back();
}

// The rewarded case leaves the switch for the last return, so a reference comes back on every
// path.
AdsSdk::FailureEvent& AdsSdk::LoadFailedEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return OnBannerLoadFailed;
        case AdFormat::Interstitial: return OnInterstitialLoadFailed;
        case AdFormat::Rewarded: break;
    }
    return OnRewardedLoadFailed;
}

AdsSdk::PlacementEvent& AdsSdk::LoadedEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return OnBannerLoaded;
        case AdFormat::Interstitial: return OnInterstitialLoaded;
        case AdFormat::Rewarded: break;
    }
    return OnRewardedLoaded;
}

// Starts a load, or queues the reason it cannot. Failures are queued rather than raised, so the
// caller's handler does not run inside its own request.
void AdsSdk::StartLoad(const std::string& id, AdFormat format) {
    FailureEvent& failed = LoadFailedEvent(format);
    if (!initialised_) {
        Queue([&failed, id] { failed.Raise(id, AdErrorCode::NotInitialised); });
        return;
    }
    if (id.empty()) {
        Queue([&failed, id] { failed.Raise(id, AdErrorCode::InvalidAdUnitId); });
        return;
    }
    Placement& placement = FindOrAdd(id, format);
    // One ad per placement: a second load while one is on its way or waiting changes nothing.
    if (placement.state != AdState::Empty) return;
    std::uniform_real_distribution<double> delay(settings_.loadDelayMinSeconds, settings_.loadDelayMaxSeconds);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    placement.state = AdState::Loading;
    placement.due = clock_ + delay(random_);
    // Decided now but told only when the load is due. The draw runs from 0 up to but not including
    // 1, so a fill rate of 1 always fills, 0 never does, and at 0.8 a draw of 0.79 fills.
    placement.fills = chance(random_) < settings_.fillRate;
}

void AdsSdk::FinishLoads() {
    for (Placement& placement : placements_) {
        if (placement.state != AdState::Loading || placement.due > clock_) continue;
        const std::string id = placement.id;
        const AdFormat format = placement.format;
        if (placement.fills) {
            placement.state = AdState::Ready;
            // The strip is brought up to date before the loaded event goes out.
            if (format == AdFormat::Banner) RefreshBanner(placement);
            PlacementEvent& loaded = LoadedEvent(format);
            Queue([&loaded, id] { loaded.Raise(id); });
        } else {
            // Must be Empty before the retry below, as StartLoad ignores a placement in another
            // state.
            placement.state = AdState::Empty;
            FailureEvent& failed = LoadFailedEvent(format);
            Queue([&failed, id] { failed.Raise(id, AdErrorCode::NoFill); });
            // A banner keeps trying by itself, as a refreshing banner view does.
            if (format == AdFormat::Banner) StartLoad(id, format);
        }
    }
}

// ---------------------------------------------------------------- banner

void AdsSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (!initialised_ || adUnitId.empty()) {
        StartLoad(adUnitId, AdFormat::Banner);  // reports why
        return;
    }
    Placement& banner = FindOrAdd(adUnitId, AdFormat::Banner);
    // Set before loading, because the strip takes its position when RefreshBanner first builds it.
    banner.position = position;
    StartLoad(adUnitId, AdFormat::Banner);
}

void AdsSdk::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    if (Placement* banner = Find(adUnitId, AdFormat::Banner)) {
        banner->background = color;
        RefreshBanner(*banner);
    }
}

// Works on a banner that CreateBanner has entered; for an unknown id nothing happens. When asked
// before the ad has arrived, the wish is kept and FinishLoads brings up the strip.
void AdsSdk::ShowBanner(const std::string& adUnitId) {
    if (Placement* banner = Find(adUnitId, AdFormat::Banner)) {
        banner->bannerShown = true;
        RefreshBanner(*banner);
    }
}

void AdsSdk::HideBanner(const std::string& adUnitId) {
    if (Placement* banner = Find(adUnitId, AdFormat::Banner)) {
        banner->bannerShown = false;
        RefreshBanner(*banner);
    }
}

bool AdsSdk::isBannerShown(const std::string& adUnitId) const {
    const Placement* banner = Find(adUnitId, AdFormat::Banner);
    return banner && banner->bannerShown && banner->banner && banner->banner->activeSelf();
}

void AdsSdk::RefreshBanner(Placement& banner) {
    // The strip appears only once an ad has filled it and the game has asked to show it.
    const bool visible = banner.bannerShown && banner.state == AdState::Ready;
    // Hiding a strip that was never built needs no work; once built, it is kept and switched on
    // and off.
    if (!visible && !banner.banner) return;
    if (!banner.banner) {
        GameObject& root = GameObject::Create("AdBanner");
        root.AddComponent<UIRoot>().depth = kBannerRootDepth;
        engine_.MarkDontDestroyOnLoad(root);
        GameObject& strip = GameObject::Create("Strip", root);
        auto& sprite = strip.AddComponent<UISprite>();
        sprite.spriteName = UISprite::kPlainPicture;
        sprite.SetSize(kBannerWidth, kBannerHeight);
        // The offset is half the strip's height of 50: -25 from the top edge or +25 from the
        // bottom edge.
        const bool top = banner.position == BannerPosition::TopCenter;
        (top ? sprite.topAnchor : sprite.bottomAnchor) = UIAnchor::At(top ? 1.0f : 0.0f, top ? -kBannerHeight / 2.0f : kBannerHeight / 2.0f);
        GameObject& text = GameObject::Create("Text", strip);
        auto& label = text.AddComponent<UILabel>();
        label.text = "Sparkle Car Wash - ad";
        label.fontSize = 20;
        label.depth = 1;
        label.SetSize(kBannerWidth, kBannerHeight);
        banner.banner = root;
    }
    if (auto* sprite = banner.banner->GetComponentInChildren<UISprite>(true)) {
        // A clear background still shows the ad's own panel behind the text.
        sprite->color = banner.background.a > 0.0f ? banner.background : Color{0.15f, 0.17f, 0.22f, 0.95f};
    }
    banner.banner->SetActive(visible);
}

// ---------------------------------------------------------------- full-screen ads

void AdsSdk::LoadInterstitial(const std::string& adUnitId) { StartLoad(adUnitId, AdFormat::Interstitial); }

bool AdsSdk::IsInterstitialReady(const std::string& adUnitId) const {
    const Placement* placement = Find(adUnitId, AdFormat::Interstitial);
    return placement && placement->state == AdState::Ready;
}

void AdsSdk::ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, AdFormat::Interstitial); }

void AdsSdk::LoadRewardedAd(const std::string& adUnitId) { StartLoad(adUnitId, AdFormat::Rewarded); }

bool AdsSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    const Placement* placement = Find(adUnitId, AdFormat::Rewarded);
    return placement && placement->state == AdState::Ready;
}

void AdsSdk::ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, AdFormat::Rewarded); }

AdCard* AdsSdk::shownCard() const { return card_.get(); }

void AdsSdk::Show(const std::string& id, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    FailureEvent& failed = rewarded ? OnRewardedDisplayFailed : OnInterstitialDisplayFailed;
    Placement* placement = Find(id, format);
    // Covers an unknown placement and one that is not Ready. The later checks override it, so a
    // card on screen is reported ahead of the other causes.
    AdErrorCode problem = AdErrorCode::AdNotReady;
    if (!initialised_) problem = AdErrorCode::NotInitialised;
    if (card_) problem = AdErrorCode::FullscreenAdAlreadyShowing;
    if (!initialised_ || card_ || !placement || placement->state != AdState::Ready) {
        Queue([&failed, id, problem] { failed.Raise(id, problem); });
        return;
    }
    // Showing makes StartLoad ignore this placement until EndCard sets it back to Empty.
    placement->state = AdState::Showing;
    card_ = AdCard::Create(format, rewarded ? settings_.rewardedCardSeconds : settings_.interstitialCardSeconds);
    cardId_ = id;
    cardFormat_ = format;
    PlacementEvent& displayed = rewarded ? OnRewardedDisplayed : OnInterstitialDisplayed;
    Queue([&displayed, id] { displayed.Raise(id); });
}

void AdsSdk::RunCard(float unscaledDt) {
    // cardId_ marks a running card even when card_ has lost its object, so the check below can
    // still end it.
    if (cardId_.empty()) return;
    AdCard* card = card_.get();
    const bool rewarded = cardFormat_ == AdFormat::Rewarded;
    const std::string id = cardId_;
    // A card destroyed from outside (the game shutting down) counts as closed.
    if (!card) {
        EndCard();
        return;
    }
    if (rewarded && card->TakeClick()) Queue([this, id] { OnRewardedClicked.Raise(id); });
    // A close tapped in this frame comes before the time of this frame: the ad was not watched out.
    if (card->TakeCloseRequest()) {
        EndCard();
        return;
    }
    // True just once, in the frame the time runs out: an interstitial then closes by itself, while
    // a rewarded card stays up until the viewer closes it.
    if (!card->Tick(unscaledDt)) return;
    if (!rewarded) {
        EndCard();
        return;
    }
    // The reward always reaches the game before the hidden event of the same ad.
    Queue([this, id] { OnRewardedReceivedReward.Raise(id); });
}

void AdsSdk::EndCard() {
    // Copied first, since cardId_ is cleared below and the queued event still needs the id.
    const std::string id = cardId_;
    const AdFormat format = cardFormat_;
    // Empty again before the hidden event, so its handler can load the next ad at once.
    if (Placement* placement = Find(id, format)) placement->state = AdState::Empty;
    if (GameObject* card = card_ ? &card_->gameObject() : nullptr) engine_.RequestDestroy(*card, 0.0f);
    card_.reset();
    cardId_.clear();
    PlacementEvent& hidden = format == AdFormat::Rewarded ? OnRewardedHidden : OnInterstitialHidden;
    Queue([&hidden, id] { hidden.Raise(id); });
}

// ---------------------------------------------------------------- frame

void AdsSdk::LateFrame(float unscaledDt) {
    clock_ += unscaledDt;
    if (initialising_ && initialiseDue_ <= clock_) {
        initialising_ = false;
        initialised_ = true;
        Queue([this] { OnInitialised.Raise(); });
    }
    // Loads finish and the card runs before delivery, so the events they queue go out in this same
    // frame.
    FinishLoads();
    RunCard(unscaledDt);
    DeliverQueued();
}

void AdsSdk::DeliverQueued() {
    // Handlers may ask for more (a new load at once); what they cause is delivered next frame.
    std::vector<std::function<void()>> now;
    // Swapped out so that a handler that queues something adds to the emptied queue instead of
    // changing the vector being looped over.
    now.swap(queued_);
    for (const auto& event : now) event();
}

}  // namespace forecourt
