/*
 * Holds the player's currency, pays into and out of it, and plays the sounds and formats the times
 * that go with rewards. The settings hold the balance that counts: each change first takes the
 * stored value, adds to it, then writes it back and refreshes the label, so amounts stored without
 * the wallet are not overwritten. Awake loads the balance before Start announces the wallet, so
 * listeners of that event find it ready.
 */
#include "rewards/RewardedVideoController.h"

#include <cstdio>
#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/TimeText.h"
#include "platform/ui/UILabel.h"
#include "rewards/CurrencyArithmetic.h"

namespace forecourt {

RewardedVideoController* RewardedVideoController::Instance = nullptr;
Event RewardedVideoController::OnRewardedVideoControllerLoad;
int RewardedVideoController::secs = 0;
int RewardedVideoController::mins = 0;
int RewardedVideoController::hours = 0;
float RewardedVideoController::microsecs = 0.0f;
std::string RewardedVideoController::result;

void RewardedVideoController::Awake() {
    Instance = this;
    SetUpVideoReward();
    CreateAudioSource();
    InitListItems();
    InitLockItems();
    LoadBalance();
    UpdateCurrencyUI();
    HideMultiplierBadgeWhenOff();
}

void RewardedVideoController::Start() {
    if (!OnRewardedVideoControllerLoad.empty()) OnRewardedVideoControllerLoad.Raise();
}

void RewardedVideoController::OnDestroy() {
    // Clears the pointer only if it is still its own, so a newer wallet that has taken over stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void RewardedVideoController::CreateAudioSource() {
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    source.spatialBlend = 0.0f;
    aSource = source;
}

void RewardedVideoController::LoadBalance() {
    // `currency` still holds the value set before loading; it is saved here because the next line
    // overwrites it.
    startCurrency = currency;
    currency = Settings::GetInt(kCurrencyKey, 0);
    if (currency == 0 && debug) {
        currency = kDebugBalance;
        SaveCurrency();
        UpdateCurrencyUI();
    }
    // The starting amount is given only while no balance is stored. AddCurrency stores one, so it
    // is given once: a start of 500 gives 0 + 500, and the next launch just loads it. A debug
    // balance written above also counts as stored.
    if (useCustomCurrency && !Settings::HasKey(kCurrencyKey)) AddCurrency(startCurrency, kNoItem);
}

float RewardedVideoController::MultiplierOf(int itemIndex) const {
    // Indices below kNoItem name no entry; they get no multiplier rather than a read before the list.
    if (itemIndex < 0 || dontUseMultipliers) return 1.0f;
    if (static_cast<std::size_t>(itemIndex) >= itemsRewardMultiplier.size()) return 1.0f;
    return itemsRewardMultiplier[static_cast<std::size_t>(itemIndex)];
}

void RewardedVideoController::TakeStoredBalance() {
    // With nothing stored yet, the balance in memory stands.
    if (Settings::HasKey(kCurrencyKey)) currency = Settings::GetInt(kCurrencyKey, currency);
}

bool RewardedVideoController::CanBuy(int price) {
    TakeStoredBalance();
    return currency >= price;
}

int RewardedVideoController::AddCurrency(int value, int itemIndex) {
    TakeStoredBalance();
    const float product = static_cast<float>(value) * MultiplierOf(itemIndex);
    // Fractions are dropped toward zero: 25 at a multiplier of 1.5 is 37.5 and pays 37.
    const int amount = SaturatingTruncate(product);
    currency = SaturatingAdd(currency, amount);
    SaveCurrency();
    UpdateCurrencyUI();
    // Reports the amount asked for or the scaled one, even when the balance hit its limit and grew
    // by less.
    return itemIndex == kNoItem ? value : amount;
}

void RewardedVideoController::AddToStoredBalance(int value) {
    // Changes the settings only; a living wallet's `currency` and label follow when it next takes
    // the stored balance.
    Settings::SetInt(kCurrencyKey, SaturatingAdd(Settings::GetInt(kCurrencyKey, 0), value));
}

void RewardedVideoController::SaveCurrency() { Settings::SetInt(kCurrencyKey, currency); }

void RewardedVideoController::UpdateCurrencyUI() {
    if (currencyLabel) currencyLabel->text = std::to_string(currency);
}

void RewardedVideoController::PlaySuccess() { PlaySound(successSound); }

void RewardedVideoController::PlayDeny() { PlaySound(denySound); }

void RewardedVideoController::PlaySound(const AudioClipPtr& clip) {
    if (aSource && clip) aSource->PlayOneShot(clip);
}

std::string RewardedVideoController::SecondsToTime(float seconds) {
    const int whole = SaturatingTruncate(seconds);
    // Exactly 3600 seconds stays in the minutes form, with `mins` at 60; 3725 gives 1 hour and 62
    // % 60 = 2 minutes. The parts are static, so `secs` keeps its earlier value in the hours form,
    // and `hours` in the minutes form.
    if (seconds > 3600.0f) {
        hours = whole / 3600;
        mins = (whole / 60) % 60;
        result = std::to_string(hours) + "h:" + TwoDigits(mins) + "m";
    } else {
        mins = whole / 60;
        secs = whole - 60 * mins;
        result = std::to_string(mins) + "m:" + TwoDigits(secs) + "s";
    }
    return result;
}

int RewardedVideoController::GetItemRewardMultiplierByIndex(int itemIndex) const {
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= itemsRewardMultiplier.size()) return 1;
    // Gives the whole part only, 2 for 2.5, and ignores `dontUseMultipliers`, so it can differ
    // from the factor AddCurrency applies.
    return SaturatingTruncate(itemsRewardMultiplier[static_cast<std::size_t>(itemIndex)]);
}

}  // namespace forecourt
