#pragma once
// The wallet: the one holder of the player's currency. The balance is a 32-bit integer kept in
// the settings store under "shopcurrency" after every change and shown on the currency label.
// Every earning and spending in the game goes through AddCurrency. Sums stop at the int limits
// rather than wrapping (see CurrencyArithmetic.h).
//
// The stored balance is the truth. A wallet can outlive a scene in which another wallet earned
// (the map's, kept through a shift): before it adds or judges a price it takes the stored balance
// up, so it never writes back an amount older than what was earned meanwhile.
//
// The same component owns the dialogs between a reward button and a rewarded video: the free and
// video reward dialogs, the simple-lock (watch a video) and shop-lock (pay) dialogs, the reward
// amounts with the growth of the video reward, and the set-up of the lock items.
//
// One video pays only the reward that asked for it: every accept that asks for a video first
// clears the bindings of the other dialogs (timed reward, lock item, wheel reward), and a binding
// replaces the one before it. The wallet's own earned-reward handler joins every video it asks
// for, so the success sound and the closing of the dialogs do not stop after the first video.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "rewards/ListOfList.h"
#include "rewards/TypeOfLock.h"
#include "rewards/TypeOfReward.h"

namespace forecourt {

class AudioSource;
class CustomTimeBasedItem;
class GameObject;
class LockItem;
class TimeBasedItem;
class UILabel;

class RewardedVideoController : public Component {
public:
    enum class TimeFormat { MinutesSeconds = 0, HoursMinutesSeconds = 1 };

    static constexpr const char* kCurrencyKey = "shopcurrency";
    static constexpr int kNoItem = -1;
    static constexpr int kDebugBalance = 100000;
    // The refusal of a video asked for before one has loaded.
    static constexpr const char* kNoVideoText = "No video is ready yet: try again in a moment";

    static RewardedVideoController* Instance;
    static Event OnRewardedVideoControllerLoad;

    // ----- reward and lock dialogs
    bool noLockItems = false;
    Ref<LockItem> currentLockItem;
    std::vector<ListOfList> lockItems;
    bool autogenerateShopPrices = false;
    Ref<UILabel> multiplierLabel;
    Ref<UILabel> currentLockItemPriceLabel;
    Ref<UILabel> buyPriceLabel;
    Ref<GameObject> simpleLockUI;
    Ref<GameObject> simpleLockDialogUI;
    Ref<GameObject> shopLockUI;
    Ref<GameObject> shopLockDialogUI;
    Ref<GameObject> rewardDialogUI;
    Ref<UILabel> rewardAmountLabel;
    Ref<GameObject> rewardDialogUIFree;
    Ref<UILabel> rewardAmountLabelFree;
    int videoRewardAmount = 2000;
    int freeRewardAmount = 500;
    Ref<TimeBasedItem> currentTimeBasedItem;
    std::vector<Ref<LockItem>> shopItems;
    int startVideoRewardAmount = 0;
    TypeOfReward currentRewardType = TypeOfReward::Free;
    // The wheel reward whose dialog asked for the video under way.
    Ref<CustomTimeBasedItem> currentCustomTimeBasedItem;

    // ----- wallet
    bool clearPrefsOnStart = false;
    bool debug = false;
    bool useCustomCurrency = false;
    int currency = 0;
    bool dontUseMultipliers = false;
    std::vector<float> itemsRewardMultiplier{1.0f, 1.25f, 1.25f, 2.0f, 3.0f, 4.0f, 5.0f};
    Ref<UILabel> currencyLabel;
    AudioClipPtr successSound;
    AudioClipPtr denySound;
    Ref<AudioSource> aSource;
    int startCurrency = 0;

    // Scratch of the last SecondsToTime.
    static int secs;
    static int mins;
    static int hours;
    static float microsecs;
    static std::string result;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds `value` (negative spends) times the multiplier of `itemIndex` (kNoItem: none); saves
    // and refreshes the label. Returns `value` for kNoItem, otherwise the amount added.
    int AddCurrency(int value, int itemIndex);
    bool CanBuy(int price);
    void SaveCurrency();
    void UpdateCurrencyUI();

    void PlaySuccess();
    void PlayDeny();
    void PlaySound(const AudioClipPtr& clip);

    // Countdown text: "1h:59m" above an hour, "59m:05s" up to it.
    static std::string SecondsToTime(float seconds);
    int GetItemRewardMultiplierByIndex(int itemIndex) const;
    // For a payout while no wallet lives (a spin ending as its scene unloads): straight into the
    // stored balance, which the next wallet starts from.
    static void AddToStoredBalance(int value);

    // ----- reward dialogs
    void ShowVideoBanner();
    void ShowRewardDialog(TypeOfReward rewardType);
    void SetTimeBasedItem(TimeBasedItem* item);
    void ClearTimeBasedItem();
    void SetCustomTimeBasedItem(CustomTimeBasedItem* item);
    // Only when `item` is the one bound, if given.
    void ClearCustomTimeBasedItem(const CustomTimeBasedItem* item = nullptr);
    void RewardDialogYes();
    void CloseRewardDialog();
    void UpdateRewardLabel(int value);
    void UpdateRewardLabelFree(int value);
    void CheckForVideoRewardIncrease();
    // Pay without a timer or a video; kept for completeness, bound to no control.
    void FreeReward();
    void VideoReward();

    // ----- lock dialogs
    void SetLockItem(LockItem* item);
    void ClearLockItem();
    void ShowSimpleLockDialog();
    void ShowShopLockDialog();
    void SimpleLockDialogYes();
    void CloseSimpleLockDialog();
    void ShopLockDialogYes();
    void CloseShopLockDialog();
    void UpdateLockUI(TypeOfLock typeLock, bool flag);
    void CloseLockUI(TypeOfLock typeLock);

    // ----- video events
    void OnVideoRewardEarned();
    void OnVideoEnded();

private:
    // 1 unless the index names an entry and multipliers are on.
    float MultiplierOf(int itemIndex) const;
    void CreateAudioSource();
    void TakeStoredBalance();
    void LoadBalance();
    void SetUpVideoReward();
    void InitListItems();
    void InitLockItems();
    void HideMultiplierBadgeWhenOff();
    void ShowMultiplierBadge(const LockItem& item);
    static void SetShown(const Ref<GameObject>& object, bool shown);

    // Whether the video under way has paid; a video that ended without it gets the deny sound.
    bool videoRewardEarned_ = false;
};

}  // namespace forecourt
