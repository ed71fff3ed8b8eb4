#include "network/MapMoneyBox.h"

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

// The present moment in stored form, made once a frame however many boxes record it.
const std::string& PresentStoredMoment() {
    static std::int64_t frame = -1;
    static std::string text;
    if (frame != Time::frameCount() || text.empty()) {
        frame = Time::frameCount();
        text = DateTime::Now().ToStoredMoment();
    }
    return text;
}

}  // namespace

float MapMoneyBox::IncomeRate(float efficiency) const {
    const float perMinute = efficiency * 0.45f * avgFuelPrice;
    return perMinute / 60.0f;
}

void MapMoneyBox::MakeKeys() {
    const int index = gasStation.get() ? gasStation->index : -1;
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
        ReadStoredMoment();
        AddOfflineEarnings();
        isOnline = true;
    }
    ShowAmount();
}

void MapMoneyBox::ReadStoredMoney() {
    const float stored = Settings::GetFloat(moneyKey_, 0.0f);
    const bool sane = std::isfinite(stored) && stored >= 0.0f && stored < kLargestSaneAmount;
    if (!sane) Log::Warning("Money box " + std::to_string(keysIndex_) + ": stored amount is not usable; the box starts empty");
    currentMoney = sane ? std::min(stored, maxMoney) : 0.0f;
}

void MapMoneyBox::ReadStoredMoment() {
    currentDate = DateTime::Now();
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
    StoreMoney();
    gainedAtLastSetUp_ = SaturatingTruncate(currentMoney) - before;
    ++setUpSerial_;
}

void MapMoneyBox::Update() {
    if (!isEnable) return;
    if (isOnline) GenerateMoney();
    UpdateStationMoneyPref();
}

void MapMoneyBox::GenerateMoney() {
    const GasStation* station = gasStation.get();
    if (station != nullptr && currentMoney < maxMoney) {
        const float delta = Time::deltaTime();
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

void MapMoneyBox::UpdateStationMoneyPref() { Settings::SetString(timeKey_, PresentStoredMoment()); }

void MapMoneyBox::CollectMoney() {
    const int amount = std::max(0, SaturatingTruncate(currentMoney));
    if (RewardedVideoController::Instance) RewardedVideoController::Instance->AddCurrency(amount, RewardedVideoController::kNoItem);
    if (BestScore::Instance) BestScore::Instance->SaveRecords(amount);
    currentMoney = 0.0f;
    StoreMoney();
    ShowFull(false);
    ShowAmount();
}

void MapMoneyBox::OnApplicationPause(bool paused) {
    if (paused) return;
    // A box that has never been given its station has nothing to catch up on.
    if (!gasStation.get()) return;
    Initialization(gasStation);
}

void MapMoneyBox::ShowFull(bool full) {
    SetShown(moneyMaxIndicator, full);
    SetShown(coinAnimations, !full);
}

void MapMoneyBox::ShowAmount() {
    if (fillBar) fillBar->SetFillAmount(maxMoney > 0.0f ? currentMoney / maxMoney : 0.0f);
    if (!moneyLabel) return;
    const int amount = SaturatingTruncate(currentMoney);
    // The text changes a few times a second at most; rebuilding it every frame would not.
    if (amount == shownAmount_ && !moneyLabel->text.empty()) return;
    shownAmount_ = amount;
    moneyLabel->text = std::to_string(amount);
}

void MapMoneyBox::StoreMoney() {
    if (!moneyKey_.empty()) Settings::SetFloat(moneyKey_, currentMoney);
}

}  // namespace forecourt
