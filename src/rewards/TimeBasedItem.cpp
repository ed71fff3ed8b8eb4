/*
 * Drives a reward button between two states, waiting and available. Start restores the state from
 * the stored claim, and the per-frame update makes the item available once the interval has
 * passed. A tap on an available item opens the wallet's dialog and hands the item over;
 * OnVideoShown then pays, and EndWait stores the new claim and starts the next wait. The
 * indicator, effect and label follow the available flag.
 */
#include "rewards/TimeBasedItem.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/MapNotice.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/StoredMoment.h"

namespace forecourt {

void TimeBasedItem::Awake() { UpdateEffect(); }

void TimeBasedItem::Start() {
    vc = RewardedVideoController::Instance;
    if (!vc) Log::Error("RewardedVideoController not found!");
    CheckLastTimeOnStart();
}

void TimeBasedItem::Update() { UpdateIndicator(); }

void TimeBasedItem::CheckLastTimeOnStart() {
    stored_moment::CheckOnStart(key(), timeBetweenOperations, currentDate, oldDate, difference, available,
                                timeIndicator.get());
    // Awake showed the effect for the preset flag; the stored claim may just have changed it.
    UpdateEffect();
}

void TimeBasedItem::UpdateIndicator() {
    currentDate = DateTime::Now();
    if (!available) {
        // Done before the subtraction, so the elapsed time below cannot be negative after the
        // clock is set back.
        stored_moment::KeepClaimBehind(key(), currentDate, oldDate);
        difference = currentDate - oldDate;
        if (stored_moment::ShowWaitFill(timeIndicator.get(), difference.TotalSeconds(), timeBetweenOperations)) {
            available = true;
            // Needed at the change itself: from here on UpdateTimer returns early and would not
            // touch the label.
            UpdateEffect();
        }
    }
    UpdateTimer();
}

void TimeBasedItem::UpdateTimer() {
    if (!timerLabel || available) return;
    // With an interval of 3600 and 600 seconds elapsed, the label counts down from 3000.
    SetTimerText(RewardedVideoController::SecondsToTime(
        static_cast<float>(timeBetweenOperations - difference.TotalSeconds())));
}

void TimeBasedItem::SetTimerText(const std::string& text) {
    // Only a change reaches the label: the front end measures a label's text again when it changes.
    if (UILabel* label = timerLabel.get(); label && label->text != text) label->text = text;
}

void TimeBasedItem::UpdateEffect() {
    if (GameObject* effect = availableEffect.get()) effect->SetActive(available);
    UILabel* label = timerLabel.get();
    if (!label) return;
    // A free item reuses the countdown label for its text, and UpdateTimer overwrites that during
    // the next wait. A video item hides the label while available.
    if (rewardType == TypeOfReward::Free) {
        if (available) SetTimerText(kFreeText);
    } else if (rewardType == TypeOfReward::Video) {
        label->gameObject().SetActive(!available);
    }
}

// Stores currentDate as it stands, so the caller must refresh it first, as EndWait does.
void TimeBasedItem::UpdateLastTime() {
    stored_moment::Write(key(), currentDate);
    oldDate = currentDate;
}

RewardedVideoController* TimeBasedItem::WalletForTap() const {
    RewardedVideoController* wallet = RewardedVideoController::Instance;
    if (!wallet) Log::Error("RewardedVideoController not found! The reward button does nothing");
    return wallet;
}

void TimeBasedItem::ShowUserDialog() {
    RewardedVideoController* wallet = WalletForTap();
    if (!wallet) return;
    if (!available) {
        RefuseWhileWaiting();
        return;
    }
    wallet->ShowRewardDialog(rewardType);
    wallet->SetTimeBasedItem(this);
}

void TimeBasedItem::OnVideoShown() {
    if (!available) return;
    // Without a wallet nothing could be paid, so the claim is kept for a later try.
    RewardedVideoController* wallet = WalletForTap();
    if (!wallet) return;
    if (rewardType == TypeOfReward::Free) wallet->AddCurrency(wallet->freeRewardAmount, RewardedVideoController::kNoItem);
    else if (rewardType == TypeOfReward::Video) wallet->AddCurrency(wallet->videoRewardAmount, RewardedVideoController::kNoItem);
    EndWait();
    // Reached only after a payout; the early returns above leave the subscription in place.
    AdsManager::OnRewardedVideoShown.Remove(this, &TimeBasedItem::OnVideoShown);
}

// Reads the clock afresh instead of using the last frame's difference. A claim 4000 seconds old
// against an interval of 3600 gives -400, which is returned as 0.
double TimeBasedItem::secondsToWait() const {
    const double left = timeBetweenOperations - (DateTime::Now() - oldDate).TotalSeconds();
    return left > 0.0 ? left : 0.0;
}

void TimeBasedItem::RefuseWhileWaiting() const {
    MapNotice::Refuse("Next " + waitName + " in " + MapNotice::WaitText(secondsToWait()));
}

// The order matters: the time is taken before it is stored, and the flag is cleared before
// UpdateEffect reads it.
void TimeBasedItem::EndWait() {
    currentDate = DateTime::Now();
    UpdateLastTime();
    available = false;
    UpdateEffect();
}

}  // namespace forecourt
