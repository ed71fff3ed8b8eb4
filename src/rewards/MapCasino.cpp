/*
 * Spins the wheel, notices when it has come to rest and pays the prizes gathered meanwhile.
 * PlayWheelOfFortune adds speed and counts rewards, Update watches the speed, and
 * StopWheelOfFortune turns the count into payouts. `isRotating` marks a spin that still owes its
 * payout, and disabling or quitting settles it early through the same path.
 */
#include "rewards/MapCasino.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "rewards/CustomTimeBasedItem.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/RotateAround.h"
#include "rewards/TimeBasedItem.h"
#include "rewards/WheelTimeBasedItem.h"

namespace forecourt {

MapCasino* MapCasino::Instance = nullptr;
Event MapCasino::OnEnded;

void MapCasino::Awake() {
    Instance = this;
    // Start closes the panel again, so its contents are active between the two calls.
    OpenCasinoInfo();
}

void MapCasino::Start() { CloseCasinoInfo(); }

void MapCasino::OnDisable() { FinishSpinNow(); }

void MapCasino::OnApplicationQuit() { FinishSpinNow(); }

void MapCasino::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MapCasino::FinishSpinNow() {
    // Stopping clears the flag, so a quit followed by a disable pays the spin only once.
    if (!isRotating) return;
    if (RotateAround* wheel = WheelRotate.get()) wheel->Stop();
    StopWheelOfFortune();
}

void MapCasino::OpenCasinoInfo() {
    isShown = true;
    if (GameObject* panel = casinoInfo.get()) panel->SetActive(true);
}

void MapCasino::CloseCasinoInfo() {
    isShown = false;
    if (GameObject* panel = casinoInfo.get()) panel->SetActive(false);
}

void MapCasino::CloseResultInfo() {
    if (GameObject* panel = resultInfo.get()) panel->SetActive(false);
}

void MapCasino::PlayWheelOfFortune(int rewardAmount, int rewardsFed) {
    // Must come before WheelRotate is read, since building the part is what fills it in.
    wheelPart.Build();
    RotateAround* wheel = WheelRotate.get();
    if (!wheel) {
        Log::Error("MapCasino: no wheel to spin");
        return;
    }
    const int scatter = Random::Range(-RotationScatter, RotationScatter);
    wheel->play = true;
    // Adds to the speed still left, so a second reward prolongs a running spin. From rest, with a
    // scatter of 50 and a `rewardAmount` of 300, the speed lands between 250 and 349, then is
    // capped at maxSpeed.
    wheel->speed = wheel->speed + static_cast<float>(scatter + rewardAmount);
    if (wheel->speed > wheel->maxSpeed) wheel->speed = wheel->maxSpeed;
    if (GameObject* container = WheelContainer.get()) container->SetActive(true);
    isRotating = true;
    rewardsInSpin_ += rewardsFed;
}

void MapCasino::Update() {
    if (isRotating && WheelRotate && WheelRotate->speed <= 0.0f) StopWheelOfFortune();
    if (RewardedVideoController::Instance && isShown) UpdateBadges();
}

void MapCasino::UpdateBadges() {
    const bool any = (WheelTimeBasedItem && WheelTimeBasedItem->available) || (customTBI && customTBI->available) ||
                     (free && free->available) || (video && video->available);
    // Both badges show the same state, and SetActive is called only on a change because this runs
    // every frame while the panel is shown.
    for (GameObject* badge : {availableCasino.get(), availableChip.get()})
        if (badge && badge->activeSelf() != any) badge->SetActive(any);
}

void MapCasino::StopWheelOfFortune() {
    if (GameObject* container = WheelContainer.get()) container->SetActive(false);
    isRotating = false;
    if (!OnEnded.empty()) OnEnded.Raise();
    const int prizes = rewardsInSpin_;
    // The count is taken and cleared before paying, so no reward is carried into the next spin. A
    // stop with nothing counted still raises OnEnded but pays nothing.
    rewardsInSpin_ = 0;
    resultShownTotal_ = 0;
    for (int i = 0; i < prizes; ++i) GenerateResultReward();
}

void MapCasino::GenerateResultReward() {
    // An empty range (maxReward not above minReward) pays the smallest amount rather than a draw.
    const int prize = maxReward > minReward ? Random::Range(minReward, maxReward) : minReward;
    // The label shows the sum of the spin while `resultReward` keeps the last draw: prizes of 20
    // and 35 show "+20", then "+55", and leave 35.
    resultShownTotal_ += prize;
    resultReward = prize;
    if (UILabel* label = resultRewardLabel.get()) label->text = "+" + std::to_string(resultShownTotal_);
    // Without a living wallet, as may happen during teardown, the prize goes straight into the
    // stored balance.
    if (RewardedVideoController* wallet = RewardedVideoController::Instance) wallet->AddCurrency(prize, RewardedVideoController::kNoItem);
    else RewardedVideoController::AddToStoredBalance(prize);
    if (GameObject* panel = resultInfo.get()) panel->SetActive(true);
}

}  // namespace forecourt
