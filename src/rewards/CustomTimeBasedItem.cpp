/*
 * Pays a timed reward as a spin of the wheel, directly when it is free or through a watched video.
 * A tap on an available item opens its own dialog; the accept then either calls OnVideoShown
 * itself or binds the item to the wallet, which subscribes it to the earned-reward event and asks
 * for the video. OnVideoShown starts the spin, ends the wait and closes the dialog, and that close
 * drops the binding and the subscription.
 */
#include "rewards/CustomTimeBasedItem.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "rewards/MapCasino.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

void CustomTimeBasedItem::OnDisable() { UnsubscribeFromVideo(); }

void CustomTimeBasedItem::ShowUserDialog() {
    RewardedVideoController* wallet = WalletForTap();
    if (!wallet) return;
    if (!available) {
        RefuseWhileWaiting();
        return;
    }
    ShowCustomLockDialog();
}

void CustomTimeBasedItem::CustomLockDialogYes() {
    if (rewardType == TypeOfReward::Free) {
        OnVideoShown();
        return;
    }
    if (rewardType != TypeOfReward::Video) return;
    RewardedVideoController* wallet = WalletForTap();
    if (!wallet) return;
    // This video pays the spin only: bindings left by other dialogs must not ride along.
    wallet->ClearLockItem();
    wallet->ClearTimeBasedItem();
    // Subscribes the item, so it has to come before the video is asked for. If no video is ready,
    // the binding stays until the dialog closes.
    wallet->SetCustomTimeBasedItem(this);
    wallet->ShowVideoBanner();
}

void CustomTimeBasedItem::SubscribeToVideo() {
    UnsubscribeFromVideo();
    // Add and Remove name the same base pointer and method so that they match; the virtual call
    // still lands in this class's OnVideoShown.
    AdsManager::OnRewardedVideoShown.Add(static_cast<TimeBasedItem*>(this), &TimeBasedItem::OnVideoShown);
}

void CustomTimeBasedItem::UnsubscribeFromVideo() {
    AdsManager::OnRewardedVideoShown.Remove(static_cast<TimeBasedItem*>(this), &TimeBasedItem::OnVideoShown);
}

void CustomTimeBasedItem::OnVideoShown() {
    if (!available) return;
    MapCasino* casino = MapCasino::Instance;
    if (!casino) {
        Log::Error("MapCasino not found! The wheel reward is kept for later");
        // Leaving before EndWait keeps the reward available.
        return;
    }
    if (rewardType == TypeOfReward::Free) casino->PlayWheelOfFortune(kFreeSpinSpeed);
    else if (rewardType == TypeOfReward::Video) casino->PlayWheelOfFortune(kVideoSpinSpeed);
    EndWait();
    CloseCustomLockDialog();
    if (RewardedVideoController* wallet = RewardedVideoController::Instance) wallet->PlaySuccess();
}

void CustomTimeBasedItem::ShowCustomLockDialog() {
    if (GameObject* dialog = customLockDialogUI.get()) dialog->SetActive(true);
}

void CustomTimeBasedItem::CloseCustomLockDialog() {
    if (GameObject* dialog = customLockDialogUI.get()) dialog->SetActive(false);
    if (RewardedVideoController* wallet = RewardedVideoController::Instance) wallet->ClearCustomTimeBasedItem(this);
    // Needed beside the wallet's clear, which does nothing when there is no wallet or another item
    // is bound.
    UnsubscribeFromVideo();
}

}  // namespace forecourt
