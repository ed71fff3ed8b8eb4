/*
 * Holds the free spin back until its interval has passed, then lets one tap start it. TryShowWheel
 * subscribes DisableButton to the wheel's end event, and that handler stores the claim and starts
 * the next wait. The available flag stays true during the spin, so freeSpinPending_ is what tells
 * a further tap from the first.
 */
#include "rewards/WheelTimeBasedItem.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/MapCasino.h"
#include "rewards/MapNotice.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/StoredMoment.h"
#include "rewards/TimeBasedItem.h"

namespace forecourt {

void WheelTimeBasedItem::Awake() { ShowEffect(); }

void WheelTimeBasedItem::Start() { CheckLastTimeOnStart(); }

void WheelTimeBasedItem::Update() {
    // Runs first, so the timer and the effect show this frame's state and elapsed time.
    UpdateIndicator();
    UpdateTimer();
}

void WheelTimeBasedItem::OnDestroy() {
    // OnEnded is reached through the class, not through this object, so a handler left there would
    // be called on a destroyed component.
    if (freeSpinPending_) MapCasino::OnEnded.Remove(this, &WheelTimeBasedItem::DisableButton);
}

void WheelTimeBasedItem::CheckLastTimeOnStart() {
    stored_moment::CheckOnStart(prefName, timeBetweenOperations, currentDate, oldDate, difference, available,
                                timeIndicator.get());
}

void WheelTimeBasedItem::UpdateIndicator() {
    currentDate = DateTime::Now();
    if (available) return;
    // Keeps oldDate at or before currentDate, so the difference below is not negative.
    stored_moment::KeepClaimBehind(prefName, currentDate, oldDate);
    difference = currentDate - oldDate;
    if (stored_moment::ShowWaitFill(timeIndicator.get(), difference.TotalSeconds(), timeBetweenOperations)) available = true;
}

void WheelTimeBasedItem::UpdateTimer() {
    if (UILabel* label = timerLabel.get()) {
        const std::string text = available ? std::string(TimeBasedItem::kFreeText)
                                           : RewardedVideoController::SecondsToTime(static_cast<float>(
                                                 timeBetweenOperations - difference.TotalSeconds()));
        if (label->text != text) label->text = text;
    }
    ShowEffect();
}

void WheelTimeBasedItem::ShowEffect() {
    GameObject* effect = availableEffect.get();
    // Called every frame through UpdateTimer, so it touches the object only when its state
    // differs.
    if (effect && effect->activeSelf() != available) effect->SetActive(available);
}

void WheelTimeBasedItem::TryShowWheel() {
    MapCasino* casino = MapCasino::Instance;
    if (!available) {
        if (!RewardedVideoController::Instance) Log::Error("RewardedVideoController not found! The free-spin button does nothing");
        MapNotice::Refuse("Next free spin in " + MapNotice::WaitText(secondsToWait()));
        return;
    }
    if (!casino) {
        Log::Error("MapCasino not found! The free spin is kept for later");
        return;
    }
    if (freeSpinPending_) {
        // The same free spin tapped again: more speed, but no second prize.
        casino->PlayWheelOfFortune(kFreeSpinSpeed, 0);
        return;
    }
    // The flag and the subscription are set before the wheel is started, so the end of the spin
    // finds the handler in place.
    freeSpinPending_ = true;
    MapCasino::OnEnded.Add(this, &WheelTimeBasedItem::DisableButton);
    casino->PlayWheelOfFortune(kFreeSpinSpeed);
}

double WheelTimeBasedItem::secondsToWait() const {
    // An item that starts available with no stored claim has oldDate set to the start time; the
    // sum below would then report nearly a full interval for a spin that is ready.
    if (available) return 0.0;
    const double left = timeBetweenOperations - (DateTime::Now() - oldDate).TotalSeconds();
    return left > 0.0 ? left : 0.0;
}

// The wait is counted from the end of the spin, not from the tap: a spin of 10 seconds moves the
// next free one 10 seconds later.
void WheelTimeBasedItem::DisableButton() {
    MapCasino::OnEnded.Remove(this, &WheelTimeBasedItem::DisableButton);
    freeSpinPending_ = false;
    available = false;
    currentDate = DateTime::Now();
    stored_moment::Write(prefName, currentDate);
    oldDate = currentDate;
    if (GameObject* effect = availableEffect.get()) effect->SetActive(false);
}

}  // namespace forecourt
