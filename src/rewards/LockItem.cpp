/*
 * Keeps an item's locked state in step between `available`, the settings and the overlay that
 * covers it. Lock and Unlock change all three together; a tap only binds the item to the wallet
 * and opens a dialog, and Buy charges the wallet before it unlocks. Items under the global lock
 * also run InitLockItem again after each rewarded video.
 */
#include "rewards/LockItem.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/Log.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

Event LockItem::OnLockItemUnlock;

void LockItem::OnEnable() {
    InitLockItem();
    if (useGlobalLock) AdsManager::OnRewardedVideoShown.Add(this, &LockItem::InitLockItem);
}

void LockItem::OnDisable() {
    if (RewardedVideoController* wallet = RVC.get()) {
        wallet->CloseLockUI(typeLock);
        // Only its own binding: another item's dialog may be open for its video right now.
        if (wallet->currentLockItem == this) wallet->ClearLockItem();
    }
    if (useGlobalLock) AdsManager::OnRewardedVideoShown.Remove(this, &LockItem::InitLockItem);
}

void LockItem::InitLockItem() {
    RVC = RewardedVideoController::Instance;
    available = Settings::GetInt(key(), 0) == 1;
    // The first call only reads the wallet and the stored state; overlays and settings are touched
    // from the second call on.
    if (!isInitialized) {
        isInitialized = true;
        return;
    }
    if (useGlobalLock && RVC) RVC->SetLockItem(this);
    if (lockOnStart) {
        // An item stored as unlocked is left alone here, so locking at start never takes back what
        // the player has earned.
        if (!available) Lock();
    } else {
        Unlock();
    }
}

void LockItem::ShowLockDialog() {
    RewardedVideoController* wallet = RVC.get();
    if (!wallet || available) return;
    // Bound before the dialog opens, so the wallet holds this item when the player answers.
    wallet->SetLockItem(this);
    if (typeLock == TypeOfLock::Simple) wallet->ShowSimpleLockDialog();
    else wallet->ShowShopLockDialog();
}

void LockItem::Unlock() {
    available = true;
    StoreState(1);
    UpdateLockUI(true);
    AdsManager::OnRewardedVideoShown.Remove(this, &LockItem::Unlock);
    // Raised last, so listeners find the item already stored as unlocked.
    if (!OnLockItemUnlock.empty()) OnLockItemUnlock.Raise();
}

void LockItem::Lock() {
    available = false;
    StoreState(0);
    UpdateLockUI(false);
}

void LockItem::StoreState(int state) {
    // Only a change is written (missing reads as locked): every start initialises every item, and
    // a start that changed nothing must leave the player's settings file as it was.
    if (Settings::GetInt(key(), 0) != state) Settings::SetInt(key(), state);
}

void LockItem::Buy() {
    RewardedVideoController* wallet = RewardedVideoController::Instance;
    if (!wallet || available || wallet->currency < price) return;
    // Passing kNoItem instead of the item's index keeps its reward multiplier off the price: with
    // 250 in the wallet and a price of 100, 150 remain.
    wallet->AddCurrency(-price, RewardedVideoController::kNoItem);
    Unlock();
}

void LockItem::UpdateLockUI(bool flag) {
    if (useGlobalLock) {
        if (RewardedVideoController* wallet = RVC.get()) wallet->UpdateLockUI(typeLock, flag);
        return;
    }
    // `flag` means unlocked, while an active overlay means locked, hence the negation.
    if (GameObject* overlay = localLockUI.get()) overlay->SetActive(!flag);
    else Log::Warning("Item's local LockUI not found!");
}

}  // namespace forecourt
