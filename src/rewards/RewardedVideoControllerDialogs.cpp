// The reward and lock dialogs of the wallet (see RewardedVideoController.h), and the set-up of the
// video reward and the lock items that runs inside the wallet's start-up.
#include <cstdio>

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "rewards/CurrencyArithmetic.h"
#include "rewards/CustomTimeBasedItem.h"
#include "rewards/LockItem.h"
#include "rewards/MapNotice.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"

namespace forecourt {
namespace {

// 1.25 and 2 as a player reads them: the shortest decimal that gives the float back.
std::string PlainNumber(float value) {
    char text[32];
    // Tries one more digit until the text reads back as the same float: 1.25 fails with one and
    // two digits and stops at three. Nine digits are enough for every finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        float back = 0.0f;
        if (std::sscanf(text, "%g", &back) == 1 && back == value) break;
    }
    return text;
}

}  // namespace

void RewardedVideoController::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.get()) target->SetActive(shown);
}

// ---------------------------------------------------------------- start-up

void RewardedVideoController::SetUpVideoReward() {
    // Keeps the amount before growth. Generated prices and every later increase start from it, so
    // repeated recounts do not compound.
    startVideoRewardAmount = videoRewardAmount;
    UpdateRewardLabel(-1);
    if (AdsManager::Instance && !AdsManager::Instance->useRewardBasedVideo) gameObject().SetActive(false);
}

void RewardedVideoController::HideMultiplierBadgeWhenOff() {
    // The badge is the label's parent object, so hiding the label alone would leave its frame on
    // screen.
    if (dontUseMultipliers && multiplierLabel) {
        if (Transform* parent = multiplierLabel->transform().parent()) parent->gameObject().SetActive(false);
    }
}

void RewardedVideoController::OnEnable() {
    AdsManager::OnRewardedVideoShown.Add(this, &RewardedVideoController::OnVideoRewardEarned);
    AdsManager::OnRewardedVideoShown_Lock.Add(this, &RewardedVideoController::OnVideoEnded);
}

void RewardedVideoController::OnDisable() {
    AdsManager::OnRewardedVideoShown.Remove(this, &RewardedVideoController::OnVideoRewardEarned);
    AdsManager::OnRewardedVideoShown_Lock.Remove(this, &RewardedVideoController::OnVideoEnded);
}

// Gives the first row of each group the first multiplier, the second row the second, and so on.
// InitLockItems reads these values when it generates prices, so they have to be filled in first.
void RewardedVideoController::InitListItems() {
    for (std::size_t group = 0; group < lockItems.size(); ++group) {
        std::size_t k = 0;
        for (ListItem& row : lockItems[group].listItems) {
            row.useMultiplier = !dontUseMultipliers;
            if (k < itemsRewardMultiplier.size()) {
                row.multiplier = itemsRewardMultiplier[k];
                ++k;
            } else {
                // Each row beyond the table logs once and keeps the multiplier it already had.
                Log::Error("LockItems array length more than ItemsRewardMultiplier array length!! LockItems array #" +
                           std::to_string(group));
            }
        }
    }
}

void RewardedVideoController::InitLockItems() {
    if (noLockItems) return;
    if (lockItems.empty()) {
        Log::Error("Lock items array is empty!");
        CheckForVideoRewardIncrease();
        return;
    }
    for (std::size_t group = 0; group < lockItems.size(); ++group) {
        std::vector<ListItem>& rows = lockItems[group].listItems;
        // A group with fewer rows than multipliers starts at 2, otherwise at 1. With seven
        // multipliers, six rows in group 0 get indices 2 to 7 and six rows in group 1 get 12 to
        // 17. Groups are ten apart and the index is part of the stored key, so a group's rows have
        // to fit in that span.
        int n = rows.size() < itemsRewardMultiplier.size() ? 2 : 1;
        int index = 10 * static_cast<int>(group) + n;
        for (ListItem& row : rows) {
            if (LockItem* item = row.lockItem.get()) {
                // The item's key is built from this index, so it is set before the item
                // initializes.
                item->itemIndex = index;
                item->InitLockItem();
                if (item->typeLock == TypeOfLock::Shop) {
                    if (autogenerateShopPrices) {
                        const float m = row.useMultiplier ? row.multiplier : 1.0f;
                        // With a start reward of 2000 and a free reward of 500, the first shop
                        // item of a short group (multiplier 1, n = 2) costs 1 * 2 * 1000 + 500 =
                        // 2500. The next (1.25, n = 3) costs 3750 + 1000 = 4750.
                        const float product = m * static_cast<float>(n) * static_cast<float>(startVideoRewardAmount / 2);
                        const int price = SaturatingAdd(SaturatingTruncate(product), freeRewardAmount * (n - 1));
                        item->price = price;
                        row.price = price;
                    }
                    // Appended without clearing the list, so this set-up relies on running once:
                    // an item listed twice would count twice towards the video reward.
                    shopItems.push_back(Ref<LockItem>(item));
                    // Only shop items raise n, so simple items in between do not make later ones
                    // dearer.
                    ++n;
                }
            }
            // An empty row still uses up an index, which keeps the stored keys of the rows after
            // it in place.
            ++index;
        }
    }
    CheckForVideoRewardIncrease();
}

// Recomputes the video reward from the start amount: each unlocked shop item adds a quarter of it,
// rounded down to a multiple of 100, or of 10 for starts below 100. A start of 2000 gives a bonus
// of 500, so three unlocked items make 3500. A start from 100 to 399 gives a bonus of 0.
void RewardedVideoController::CheckForVideoRewardIncrease() {
    const int step = startVideoRewardAmount > 99 ? 100 : 10;
    const int bonus = (startVideoRewardAmount / 4) / step * step;
    int unlocked = 0;
    for (const Ref<LockItem>& item : shopItems)
        if (item && item->available) ++unlocked;
    videoRewardAmount = SaturatingAdd(startVideoRewardAmount, SaturatingTruncate(static_cast<float>(bonus) * static_cast<float>(unlocked)));
    UpdateRewardLabel(videoRewardAmount);
}

// ---------------------------------------------------------------- reward dialogs

void RewardedVideoController::ShowRewardDialog(TypeOfReward rewardType) {
    // Remembered because the accept button carries no type; RewardDialogYes branches on it.
    currentRewardType = rewardType;
    if (rewardType == TypeOfReward::Free) {
        if (UILabel* label = rewardAmountLabelFree.get()) label->text = "+" + std::to_string(freeRewardAmount);
        SetShown(rewardDialogUIFree, true);
    } else if (rewardType == TypeOfReward::Video) {
        if (UILabel* label = rewardAmountLabel.get()) label->text = "+" + std::to_string(videoRewardAmount);
        SetShown(rewardDialogUI, true);
    }
}

void RewardedVideoController::SetTimeBasedItem(TimeBasedItem* item) {
    // Drops the previous item's subscription before the binding is replaced. Passing null
    // therefore just unbinds.
    if (currentTimeBasedItem && currentTimeBasedItem != item) ClearTimeBasedItem();
    if (!item) return;
    currentTimeBasedItem = item;
    // One registration however often the dialog is opened: the reward is delivered once.
    AdsManager::OnRewardedVideoShown.Remove(item, &TimeBasedItem::OnVideoShown);
    AdsManager::OnRewardedVideoShown.Add(item, &TimeBasedItem::OnVideoShown);
}

void RewardedVideoController::ClearTimeBasedItem() {
    // Unsubscribes while the reference still leads to the item; after the reset it could not be
    // reached from here.
    if (TimeBasedItem* item = currentTimeBasedItem.get()) AdsManager::OnRewardedVideoShown.Remove(item, &TimeBasedItem::OnVideoShown);
    currentTimeBasedItem.reset();
}

void RewardedVideoController::SetCustomTimeBasedItem(CustomTimeBasedItem* item) {
    if (currentCustomTimeBasedItem && currentCustomTimeBasedItem != item) ClearCustomTimeBasedItem();
    if (!item) return;
    currentCustomTimeBasedItem = item;
    item->SubscribeToVideo();
}

void RewardedVideoController::ClearCustomTimeBasedItem(const CustomTimeBasedItem* item) {
    CustomTimeBasedItem* bound = currentCustomTimeBasedItem.get();
    // With an item given, only that item's own binding is dropped, so one dialog closing does not
    // cancel the video another asked for.
    if (!bound || (item && item != bound)) return;
    currentCustomTimeBasedItem.reset();
    bound->UnsubscribeFromVideo();
}

void RewardedVideoController::RewardDialogYes() {
    // Taken aside so that a free reward can put the lock item back. On the video path it stays
    // cleared, and the video pays the timed reward only.
    const Ref<LockItem> remembered = currentLockItem;
    ClearLockItem();
    if (currentRewardType == TypeOfReward::Free) {
        if (TimeBasedItem* item = currentTimeBasedItem.get()) item->OnVideoShown();
        // Has to follow the payout, because closing clears currentTimeBasedItem.
        CloseRewardDialog();
        PlaySuccess();
        currentLockItem = remembered;
    } else if (currentRewardType == TypeOfReward::Video) {
        ClearCustomTimeBasedItem();
        ShowVideoBanner();
    }
}

void RewardedVideoController::CloseRewardDialog() {
    ClearTimeBasedItem();
    SetShown(rewardDialogUI, false);
    SetShown(rewardDialogUIFree, false);
}

void RewardedVideoController::ShowVideoBanner() {
    if (!AdsManager::Instance) {
        Log::Info("Video Show");
        return;
    }
    // Asked for while none has loaded yet (the network is slow, or the last load failed and is
    // being retried), a video would silently not start.
    if (!AdsManager::IsRewardedAvailable()) {
        // Bindings and dialogs are left as they are, so the player can press the accept again.
        MapNotice::Refuse(kNoVideoText);
        return;
    }
    // Reset for each video; otherwise an earlier reward would silence the deny sound of a video
    // that ends unpaid.
    videoRewardEarned_ = false;
    // Registers the wallet anew, later than the reward already bound for this video, because its
    // handler closes the dialogs and so removes that reward's subscription. A disabled wallet is
    // left out, as its OnDisable has already run and would not remove the handler.
    if (isActiveAndEnabled()) {
        AdsManager::OnRewardedVideoShown.Remove(this, &RewardedVideoController::OnVideoRewardEarned);
        AdsManager::OnRewardedVideoShown.Add(this, &RewardedVideoController::OnVideoRewardEarned);
    }
    AdsManager::ShowRewarded();
}

// A value of -1 means the current videoRewardAmount.
void RewardedVideoController::UpdateRewardLabel(int value) {
    if (UILabel* label = rewardAmountLabel.get()) label->text = "+" + std::to_string(value == -1 ? videoRewardAmount : value);
}

void RewardedVideoController::UpdateRewardLabelFree(int value) {
    if (UILabel* label = rewardAmountLabelFree.get()) label->text = "+" + std::to_string(value == -1 ? freeRewardAmount : value);
}

void RewardedVideoController::FreeReward() { AddCurrency(freeRewardAmount, kNoItem); }

void RewardedVideoController::VideoReward() { AddCurrency(videoRewardAmount, kNoItem); }

// ---------------------------------------------------------------- video events

void RewardedVideoController::OnVideoRewardEarned() {
    videoRewardEarned_ = true;
    PlaySuccess();
    CloseRewardDialog();
    CloseSimpleLockDialog();
    CloseShopLockDialog();
}

// Repeats the closing for a video that paid nothing; after a paid one the bindings are already
// gone. A wheel reward's binding is not touched here and goes when its own dialog closes.
void RewardedVideoController::OnVideoEnded() {
    if (!videoRewardEarned_) PlayDeny();
    CloseRewardDialog();
    CloseSimpleLockDialog();
    CloseShopLockDialog();
}

// ---------------------------------------------------------------- lock dialogs

void RewardedVideoController::SetLockItem(LockItem* item) {
    // Null leaves the current binding alone, unlike SetTimeBasedItem, where it unbinds.
    if (!item) return;
    if (currentLockItem && currentLockItem != item) ClearLockItem();
    currentLockItem = item;
    // Only a simple item listens for the video. A shop item just fills the price labels, since
    // ShopLockDialogYes does the paying.
    if (item->typeLock == TypeOfLock::Simple) {
        AdsManager::OnRewardedVideoShown.Remove(item, &LockItem::Unlock);
        AdsManager::OnRewardedVideoShown.Add(item, &LockItem::Unlock);
    } else if (item->typeLock == TypeOfLock::Shop) {
        if (UILabel* label = currentLockItemPriceLabel.get()) label->text = std::to_string(item->price);
        if (UILabel* label = buyPriceLabel.get()) label->text = "-" + std::to_string(item->price);
    }
    ShowMultiplierBadge(*item);
}

void RewardedVideoController::ShowMultiplierBadge(const LockItem& item) {
    UILabel* label = multiplierLabel.get();
    // Indices below 2 leave the badge as it is. Index 2 reads entry 1, which is 1.25 in the
    // default table; index 12 reads entry 11, past its seven entries, and hides the badge.
    if (dontUseMultipliers || !label || item.itemIndex < 2) return;
    Transform* parent = label->transform().parent();
    const std::size_t entry = static_cast<std::size_t>(item.itemIndex - 1);
    // An index past the multipliers has no multiplier to show: no badge rather than a stray read.
    const bool known = entry < itemsRewardMultiplier.size();
    if (known) label->text = PlainNumber(itemsRewardMultiplier[entry]);
    if (parent) parent->gameObject().SetActive(known);
}

void RewardedVideoController::ClearLockItem() {
    if (LockItem* item = currentLockItem.get()) AdsManager::OnRewardedVideoShown.Remove(item, &LockItem::Unlock);
    currentLockItem.reset();
}

void RewardedVideoController::ShowSimpleLockDialog() { SetShown(simpleLockDialogUI, true); }

void RewardedVideoController::ShowShopLockDialog() { SetShown(shopLockDialogUI, true); }

void RewardedVideoController::SimpleLockDialogYes() {
    LockItem* item = currentLockItem.get();
    if (!item || item->available) {
        PlayDeny();
        CloseSimpleLockDialog();
        return;
    }
    // Unbinds the timed and wheel rewards first, so that this video unlocks the item and pays
    // nothing else.
    ClearTimeBasedItem();
    ClearCustomTimeBasedItem();
    // Binds again: a free reward's accept puts the item back without its video subscription.
    SetLockItem(item);
    ShowVideoBanner();
}

void RewardedVideoController::CloseSimpleLockDialog() {
    SetShown(simpleLockDialogUI, false);
    // An item under the global lock stays bound after its dialog closes, subscription included.
    // That is why the accepts of other rewards call ClearLockItem before they ask for a video.
    if (currentLockItem && !currentLockItem->useGlobalLock) ClearLockItem();
    ClearTimeBasedItem();
}

void RewardedVideoController::ShopLockDialogYes() {
    LockItem* item = currentLockItem.get();
    if (!item || item->available) {
        PlayDeny();
        CloseShopLockDialog();
        return;
    }
    // A balance equal to the price is enough. A refusal leaves the dialog open and the item bound.
    if (currency < item->price) {
        PlayDeny();
        return;
    }
    CloseShopLockDialog();
    item->Buy();
    UpdateCurrencyUI();
    // Follows Buy because the recount reads the available flag of every shop item.
    CheckForVideoRewardIncrease();
    PlaySuccess();
}

void RewardedVideoController::CloseShopLockDialog() { SetShown(shopLockDialogUI, false); }

// The flag means unlocked: true hides the overlay and false shows it.
void RewardedVideoController::UpdateLockUI(TypeOfLock typeLock, bool flag) {
    SetShown(typeLock == TypeOfLock::Simple ? simpleLockUI : shopLockUI, !flag);
}

// Hides the multiplier badge along with the overlay, which UpdateLockUI does not do.
void RewardedVideoController::CloseLockUI(TypeOfLock typeLock) {
    SetShown(typeLock == TypeOfLock::Simple ? simpleLockUI : shopLockUI, false);
    if (UILabel* label = multiplierLabel.get()) {
        if (Transform* parent = label->transform().parent()) parent->gameObject().SetActive(false);
    }
}

}  // namespace forecourt
