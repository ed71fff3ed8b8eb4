/*
 * Builds the world a reward test runs in and drives it. A test normally stores claims relative to
 * the replaced clock, builds the wallet, starts the ads if it needs videos, then makes items and
 * steps the engine so that they check their wait. Two times run side by side: AdvanceClock moves
 * the wall clock that claims are measured by, while stepping moves the engine's frames and the
 * ads. A restart keeps the clock, the saved settings and the sound record, but the wallet, ads and
 * items have to be built again.
 */
#pragma once
// An engine with the wallet and its dialogs, the ads facade over the simulated SDK (every load
// fills), a replaceable wall clock and a record of the sounds played: what the reward tests
// build their items on.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/MediationAdsProvider.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdsSdk.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/Clock.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace forecourt::testing {

class RewardsFixture : public EngineFixture {
protected:
    using WalletSetup = std::function<void(RewardedVideoController&)>;
    using ItemSetup = std::function<void(TimeBasedItem&)>;

    RewardsFixture() {
        // The lambda reads now_ at each call, so AdvanceClock takes effect without installing the
        // clock again.
        Clock::SetForTests([this] { return now_; });
        ListenToSounds();
    }
    // The installed clock captures this fixture, so it has to go before the fixture does;
    // otherwise a later test would read now_ from a destroyed object.
    ~RewardsFixture() override { Clock::Reset(); }

    void Restart() {
        // Saved first, so that claims and the balance are there for the engine that follows.
        Settings::Save();
        RestartEngine();
        // The recording backend was set on the old engine's AudioSystem, so the new one needs its
        // own. Call MakeWallet again too before using wallet_ or balance().
        ListenToSounds();
    }
    // Items notice the new time on their next frame, so follow this with a Step.
    void AdvanceClock(double seconds) { now_ = now_.AddSeconds(seconds); }
    DateTime now() const { return now_; }

    RewardedVideoController& MakeWallet(const WalletSetup& setup = {}) {
        // The wallet wakes when the scope closes, after its fields and the caller's setup are in
        // place.
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Wallet");
        auto& wallet = object.AddComponent<RewardedVideoController>();
        // The clip names are what the sound record holds, so tests compare against "success" and
        // "deny".
        wallet.successSound = AudioClip::Create("success", 0.1f);
        wallet.denySound = AudioClip::Create("deny", 0.1f);
        wallet.rewardDialogUIFree = Dialog("FreeDialog");
        wallet.rewardDialogUI = Dialog("VideoDialog");
        wallet.simpleLockDialogUI = Dialog("SimpleLockDialog");
        wallet.shopLockDialogUI = Dialog("ShopLockDialog");
        wallet.simpleLockUI = Dialog("SimpleLockOverlay");
        wallet.shopLockUI = Dialog("ShopLockOverlay");
        wallet.rewardAmountLabelFree = Label("FreeAmount");
        wallet.rewardAmountLabel = Label("VideoAmount");
        wallet.currentLockItemPriceLabel = Label("Price");
        wallet.buyPriceLabel = Label("BuyPrice");
        GameObject& badge = GameObject::Create("MultiplierBadge");
        wallet.multiplierLabel = &GameObject::Create("Multiplier", badge).AddComponent<UILabel>();
        // Runs after the defaults, so a test can replace or clear any of them.
        if (setup) setup(wallet);
        wallet_ = &wallet;
        return wallet;
    }

    // The facade with its provider over the SDK, started and with a video loaded.
    void StartAds() {
        // The same settings object also supplies the delays for the wait at the end, so the wait
        // follows the SDK's configuration.
        AdsSdkSettings settings;
        settings.fillRate = 1.0f;
        AdsSdk::Of(engine()).Configure(settings);
        {
            // The inner block closes the scope before the wait below; the facade and provider must
            // be awake for initialising and loading to proceed.
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create("Ads");
            auto& facade = object.AddComponent<AdsManager>();
            facade.useNormalBanner = false;
            facade.useInterstitialBanner = false;
            facade.useRewardBasedVideo = true;
            facade.SetKeys("b", "i", "r", "key");
            object.AddComponent<MediationAdsProvider>().sdkKey = "key";
        }
        // Initialising plus the longest possible load, with a tenth of a second to spare, so a
        // video is ready whatever load delay was drawn.
        StepSeconds(settings.initialiseDelaySeconds + settings.loadDelayMaxSeconds + 0.1);
    }

    TimeBasedItem& MakeItem(int index, TypeOfReward type, const ItemSetup& setup = {}) {
        return MakeTimed<TimeBasedItem>(index, type, setup);
    }
    template <class T>
    T& MakeTimed(int index, TypeOfReward type, const std::function<void(T&)>& setup = {}) {
        // T needs the fields of TimeBasedItem. The index also decides the settings key: index 4
        // reads and writes "timebaseditem_4", so two items with one index share a claim.
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Item" + std::to_string(index));
        T& item = object.AddComponent<T>();
        item.itemIndex = index;
        item.rewardType = type;
        item.timeIndicator = &GameObject::Create("Indicator", object).AddComponent<UISprite>();
        item.availableEffect = &GameObject::Create("Effect", object);
        item.timerLabel = &GameObject::Create("Timer", object).AddComponent<UILabel>();
        if (setup) setup(item);
        return item;
    }
    // A claim stored `secondsAgo` before now.
    void StoreClaim(const std::string& key, double secondsAgo) {
        // A negative value stores a moment in the future: -600 puts the claim ten minutes ahead of
        // now_. Store it before the item starts, because the start check reads it.
        Settings::SetString(key, now_.AddSeconds(-secondsAgo).ToStoredMoment());
    }

    AdCard* card() const { return AdsSdk::Current().shownCard(); }
    void WatchVideoToTheEnd() {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_NE(card(), nullptr) << "no video is showing";
        // The video has to run its full length before the close button counts as a watched video.
        StepSeconds(AdsSdk::Current().settings().rewardedCardSeconds + 0.1);
        ASSERT_TRUE(UIInputRouter::ClickObject(*card()->closeButton()));
        StepSeconds(AdsSdk::Current().settings().loadDelayMaxSeconds + 0.1);  // the next one loads
    }
    void CloseVideoEarly() {
        ASSERT_NE(card(), nullptr) << "no video is showing";
        // About half a second of frames, which has to stay below rewardedCardSeconds for the close
        // to count as early.
        Step(30);
        ASSERT_TRUE(UIInputRouter::ClickObject(*card()->closeButton()));
        StepSeconds(AdsSdk::Current().settings().loadDelayMaxSeconds + 0.1);
    }

    // An unset reference counts as not shown. Only the object's own flag is read, not whether its
    // parents are active.
    bool Shown(const Ref<GameObject>& object) const { return object && object->activeSelf(); }
    int balance() const { return wallet_->currency; }
    std::vector<std::string>& sounds() { return sounds_; }

    // Set by MakeWallet and null until then. The wallet component lives with its game object in
    // the engine, not with this pointer.
    RewardedVideoController* wallet_ = nullptr;

private:
    void ListenToSounds() {
        // The backend writes into sounds_ by reference, so sounds from before a restart stay in
        // the same list.
        engine().System<AudioSystem>().SetBackend(std::make_unique<RecordingAudioBackend>(sounds_));
    }
    static GameObject* Dialog(const char* name) {
        GameObject& dialog = GameObject::Create(name);
        // Dialogs start hidden, so a test that finds one shown knows the wallet or an item opened
        // it.
        dialog.SetActive(false);
        return &dialog;
    }
    static UILabel* Label(const char* name) { return &GameObject::Create(name).AddComponent<UILabel>(); }

    // A fixed start makes waits and stored moments the same in every run.
    DateTime now_{2026, 12, 24, 12, 0, 0, DateTimeKind::Local};
    std::vector<std::string> sounds_;
};

}  // namespace forecourt::testing
