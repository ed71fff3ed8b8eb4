#include "network/MapMoneyBox.h"

#include "network/PlayStatistics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/BestScore.h"
#include "rewards/CurrencyArithmetic.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {
namespace {

// Above this a stored amount is not one the box could have held: it is damage, not savings.
constexpr float kLargestSaneAmount = 2147483648.0f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// With efficiency 2 and avgFuelPrice 1 this is 2 * 0.45 * 1 = 0.9 a minute, or 0.015 a second.
float MapMoneyBox::IncomeRate(float efficiency) const {
    const float perMinute = efficiency * 0.45f * avgFuelPrice;
    return perMinute / 60.0f;
}

void MapMoneyBox::MakeKeys() {
    const int index = gasStation.get() ? gasStation->index : -1;
    // The index alone is not enough: keysIndex_ starts at -1, so a first call with index -1 would
    // otherwise leave the keys empty.
    if (index == keysIndex_ && !moneyKey_.empty()) return;
    keysIndex_ = index;
    moneyKey_ = kMoneyKey + std::to_string(index);
    timeKey_ = kTimeKey + std::to_string(index);
}

void MapMoneyBox::Initialization(GasStationRef _gasStation) {
    gasStation = std::move(_gasStation);
    const GasStation* station = gasStation.get();
    if (station == nullptr) {
        isEnable = false;
        SetShown(moneyBox, false);
        return;
    }
    MakeKeys();
    isEnable = !station->isLocked;
    if (!isEnable) SetShown(moneyBox, false);
    ReadStoredMoney();
    if (isEnable) {
        Settings::Routine routine;
        ReadStoredMoment();
        AddOfflineEarnings();
        // The amount now holds everything up to now (a moment ahead of now earned nothing and
        // counts from now); stored as a pair, a second set-up before any frame adds nothing again.
        countedUntil_ = currentDate;
        StoreCountedUntil();
        isOnline = true;
    }
    ShowAmount();
}

void MapMoneyBox::ReadStoredMoney() {
    const float stored = Settings::GetFloat(moneyKey_, 0.0f);
    // With maxMoney 1000, a stored 1500 becomes 1000, while -5 or NaN becomes 0.
    const bool sane = std::isfinite(stored) && stored >= 0.0f && stored < kLargestSaneAmount;
    if (!sane) Log::Warning("Money box " + std::to_string(keysIndex_) + ": stored amount is not usable; the box starts empty");
    currentMoney = sane ? std::min(stored, maxMoney) : 0.0f;
}

void MapMoneyBox::ReadStoredMoment() {
    currentDate = DateTime::Now();
    // The default is the present moment, so a station with nothing stored gets a difference of
    // zero and no offline earnings.
    const std::string stored = Settings::GetString(timeKey_, currentDate.ToStoredMoment());
    DateTime parsed;
    if (!DateTime::TryParseStoredMoment(stored, parsed)) {
        Log::Warning("Money box " + std::to_string(keysIndex_) + ": stored moment '" + stored +
                     "' is unreadable; counting from now");
        parsed = currentDate;
    }
    oldDate = parsed.ToLocalTime();
    // Equal moments are no time at all; a moment ahead of now (the clock set back) is no time
    // either, rather than money taken out of the box.
    difference = oldDate < currentDate ? currentDate - oldDate : TimeSpan();
}

void MapMoneyBox::AddOfflineEarnings() {
    const GasStation& station = *gasStation.get();
    const int before = SaturatingTruncate(currentMoney);
    bool anyBusy = false;
    for (const WorkPlace& workplace : station.workplaces) {
        if (workplace.slotType != TypeOfWorkPlace::Busy) continue;
        anyBusy = true;
        const double earned = difference.TotalSeconds() * static_cast<double>(IncomeRate(workplace.efficiency));
        currentMoney = currentMoney + static_cast<float>(earned);
    }
    SetShown(moneyBox, anyBusy);
    const bool full = currentMoney > maxMoney;
    if (full) currentMoney = maxMoney;
    ShowFull(full);
    {
        Settings::Routine routine;
        StoreMoney();
    }
    gainedAtLastSetUp_ = SaturatingTruncate(currentMoney) - before;
    ++setUpSerial_;
}

void MapMoneyBox::Update() {
    if (!isEnable) return;
    const float delta = Time::deltaTime();
    if (delta <= 0.0f) return;
    Settings::Routine routine;
    if (isOnline) GenerateMoney(delta);
    // Moved by the game time the frame earned, never past the present: a moment ahead of now
    // would take the next set-up's time away.
    const DateTime now = DateTime::Now();
    const DateTime counted = countedUntil_.AddSeconds(delta);
    countedUntil_ = counted < now ? counted : now;
    StoreCountedUntil();
}

void MapMoneyBox::GenerateMoney(float delta) {
    const GasStation* station = gasStation.get();
    if (station != nullptr && currentMoney < maxMoney) {
        for (const WorkPlace& workplace : station->workplaces)
            if (workplace.slotType == TypeOfWorkPlace::Busy) currentMoney += delta * IncomeRate(workplace.efficiency);
        if (currentMoney > maxMoney) {
            currentMoney = maxMoney;
            ShowFull(true);
        }
        StoreMoney();
    }
    ShowAmount();
}

void MapMoneyBox::StoreCountedUntil() { Settings::SetString(timeKey_, countedUntil_.ToStoredMoment()); }

void MapMoneyBox::CollectMoney() {
    const int amount = std::max(0, SaturatingTruncate(currentMoney));
    if (RewardedVideoController::Instance) RewardedVideoController::Instance->AddCurrency(amount, RewardedVideoController::kNoItem);
    if (BestScore::Instance) BestScore::Instance->SaveRecords(amount);
    if (amount > 0 && RewardedVideoController::Instance)
        PlayStatistics::Current().AddCollected(gasStation.index(), amount, RewardedVideoController::Instance->currency);
    currentMoney = 0.0f;
    StoreMoney();
    ShowFull(false);
    ShowAmount();
}

void MapMoneyBox::OnApplicationPause(bool paused) {
    if (paused) return;
    // A box that has never been given its station has nothing to catch up on.
    if (!gasStation.get()) return;
    // The set-up replaces currentMoney with the stored amount; nothing is lost, since
    // GenerateMoney stores after adding.
    Initialization(gasStation);
}

void MapMoneyBox::ShowFull(bool full) {
    SetShown(moneyMaxIndicator, full);
    SetShown(coinAnimations, !full);
}

void MapMoneyBox::ShowAmount() {
    // A maxMoney of 0 would divide by zero, so the bar is then shown empty.
    if (fillBar) fillBar->SetFillAmount(maxMoney > 0.0f ? currentMoney / maxMoney : 0.0f);
    if (!moneyLabel) return;
    const int amount = SaturatingTruncate(currentMoney);
    // The text changes a few times a second at most; rebuilding it every frame would not.
    if (amount == shownAmount_ && !moneyLabel->text.empty()) return;
    shownAmount_ = amount;
    moneyLabel->text = std::to_string(amount);
}

void MapMoneyBox::StoreMoney() {
    // The key is empty until a station has been set; before that nothing is written.
    if (!moneyKey_.empty()) Settings::SetFloat(moneyKey_, currentMoney);
}

}  // namespace forecourt
