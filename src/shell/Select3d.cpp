/*
 * Switches the screens of the shift scene by showing one container and hiding others, and works
 * out the result when the shift ends. Start passes over the selection screen into LoadGame, which
 * shows the game screen and opens the shift. ShowGameOver fills in the figures, settles the best
 * score and records the shift, then celebrates according to what that found. The shift's
 * controller is looked up at each use, and the screens still work when there is none.
 */
#include "shell/Select3d.h"

#include <algorithm>
#include <string>

#include "network/NetworkOfGasStation.h"
#include "network/PlayStatistics.h"
#include "network/StationFacts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UILabel.h"
#include "rewards/BestScore.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/SoundPlayer.h"
#include "shell/FocusRing.h"
#include "shell/GyroChecker.h"
#include "shell/SceneSwitchTimer.h"
#include "shell/ShiftResult.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "shift/ShownObject.h"

namespace forecourt {

Select3d* Select3d::Instance = nullptr;

namespace {

// An unset label is skipped, so a scene may leave out figures it does not show.
void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void Select3d::Awake() {
    Instance = this;
    ShiftContext::Of(*this).Register<ShiftScreens>(*this);
    maxIndex_ = static_cast<int>(selectItems.size()) - 1;
    if (!selectItems.empty()) SetShown(selectItems.front(), true);
}

void Select3d::OnDestroy() {
    // Only the object still registered clears the pointer: an old screen destroyed after a new
    // one's Awake must not wipe out the new one.
    if (Instance == this) Instance = nullptr;
}

void Select3d::Start() {
    ShowSelect();
    JoyStickOff();
    if (GyroChecker* controls = GyroChecker::Instance) {
        controls->isGyro = false;
        controls->SetGyroChecker();
    }
    itemIndex = kStartItemIndex;
    // Comes last, because it turns on the game container and the joystick, which the calls above
    // have just switched off.
    LoadGame();
}

void Select3d::Update() {
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    // Having the scene loaded is not yet the arrival: the measurement ends in the first frame that
    // finds the shift started.
    if (SceneSwitchTimer::running() && shift && shift->isStarted)
        SceneSwitchTimer::Arrived(SceneManager::GetActiveScene().name, "\"Start shift\" -> running shift");
}

void Select3d::ShowSelect() {
    SetShown(selectContainer, true);
    SetShown(gameContainer, false);
    SetShown(controlContainer, false);
}

void Select3d::ShowSelectControls() {
    SetShown(controlContainer, true);
    SetShown(selectContainer, false);
    SetShown(gameContainer, false);
}

void Select3d::ShowGame() {
    SetShown(gameContainer, true);
    SetShown(selectContainer, false);
    SetShown(controlContainer, false);
}

void Select3d::ShowGameOver() {
    // Must run before Celebrate, which reads the newBest_ set in here.
    FillResult();
    SetShown(endGameContainer, true);
    SetShown(controlContainer, false);
    SetShown(gameContainer, false);
    JoyStickOff();
    if (FocusRing::Instance && resultDefaultButton) FocusRing::Instance->Focus(*resultDefaultButton);
    Celebrate();
}

void Select3d::Celebrate() {
    // The sound plays whatever the score; only the confetti is held back when nothing was earned.
    if (SoundPlayer::Instance && resultSound) SoundPlayer::Instance->PlaySound(resultSound);
    GameObject* shower = confetti.get();
    // Nothing earned is nothing to celebrate; without the controller nothing was.
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    const int score = shift ? shift->currentScore : 0;
    if (!shower || score <= 0) return;
    // Rates are raised before the object is switched on below, so the effects start with them: a
    // rate of 20 becomes 60 at the default factor of 3.
    if (newBest_)
        for (ParticleSystem* dots : shower->GetComponentsInChildren<ParticleSystem>(true)) dots->emissionRate *= newBestConfetti;
    // The shift may end in first person or in the overview: the confetti falls before whichever looks.
    if (const Camera* camera = Camera::main()) {
        const Transform& eye = camera->transform();
        // The camera's rotation turns the offset into its own directions, so the default offset
        // lies 1.5 units ahead of the eye even when the camera is tilted.
        shower->transform().SetPositionAndRotation(eye.position() + eye.rotation() * confettiOffset, eye.rotation());
    }
    shower->SetActive(true);
}

void Select3d::FillResult() {
    // Every order is paid into the wallet as it is scored, so the shift earned its score. Without
    // the controller (a screen shown on its own) the result is the empty one, and not recorded.
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    const int score = shift ? shift->currentScore : 0;
    SetText(resultScoreLabel, std::to_string(score));
    SetText(resultEarnedLabel, std::to_string(score));
    if (RewardedVideoController::Instance) SetText(resultBalanceLabel, std::to_string(RewardedVideoController::Instance->currency));
    // The total has grown with every order since the shift began.
    if (BestScore::Instance) BestScore::Instance->UpdateBestScoreLabel();
    // The old best is read before it is overwritten, and only a higher score replaces it. With 100
    // stored, 120 is saved and marked as new, while 80 or an equal 100 changes nothing and the
    // label shows 100.
    const int best = Settings::GetInt(kBestShiftScoreKey, 0);
    newBest_ = score > best;
    if (newBest_) Settings::SetInt(kBestShiftScoreKey, score);
    SetText(resultBestLabel, newBest_ ? std::to_string(score) + "  New best!" : std::to_string(best));
    // Without the controller the labels below keep the text they had.
    if (!shift) return;
    const ShiftResult counts = ShiftResult::Count(*shift);
    SetText(resultServedLabel, std::to_string(counts.served));
    SetText(resultUnservedLabel, std::to_string(counts.unserved));
    SetText(resultByPlayerLabel, std::to_string(counts.byPlayer));
    SetText(resultAttendantsLabel, counts.AttendantsText());
    RecordShift(counts, score);
}

void Select3d::RecordShift(const ShiftResult& counts, int score) {
    ShiftStatistic shift;
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    const GasStation* station = network ? network->currentGasStation.get() : nullptr;
    shift.station = station ? station->name : Game3d::kDefaultStationName;
    const Game3d* controller = ShiftContext::Of(*this).Find<Game3d>();
    const int location = controller ? controller->locationNum : 0;
    // The range is tested before the table is indexed, so a location outside it is recorded by its
    // number, for example "Location -1".
    shift.location = location >= 0 && location < StationFacts::kLocationCount
                        ? StationFacts::kLocationNames[static_cast<std::size_t>(location)]
                        : "Location " + std::to_string(location);
    shift.score = score;
    shift.served = counts.served;
    shift.left = counts.unserved;
    for (const ShiftResult::Attendant& a : counts.attendants) shift.attendants.push_back({a.name, a.served});
    const int wallet = RewardedVideoController::Instance ? RewardedVideoController::Instance->currency : 0;
    PlayStatistics::Current().AddShift(std::move(shift), wallet);
}

void Select3d::LoadGame() {
    ShowGame();
    SetShown(JoyStick, true);
    if (Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("Select3d::LoadGame")) shift->Open();
}

void Select3d::JoyStickOff() { SetShown(JoyStick, false); }

void Select3d::SwitchLeft() {
    // Has to come before the clamp: an empty list leaves maxIndex_ at -1, and std::clamp is
    // undefined when the upper bound is below the lower.
    if (selectItems.empty()) return;
    const int from = std::clamp(itemIndex, 0, maxIndex_);
    MoveTo(from == 0 ? maxIndex_ : from - 1);
}

void Select3d::SwitchRight() {
    if (selectItems.empty()) return;
    // The index may still be the start value, past the end of the list. With 4 items maxIndex_ is
    // 3, so 6 is read as 3 and the step right wraps to 0.
    const int from = std::clamp(itemIndex, 0, maxIndex_);
    MoveTo(from == maxIndex_ ? 0 : from + 1);
}

void Select3d::MoveTo(int index) {
    prevIndex_ = std::clamp(itemIndex, 0, maxIndex_);
    itemIndex = index;
    // Hiding comes before showing, so in a list of one, where both indexes are 0, the item ends up
    // shown.
    SetShown(selectItems[static_cast<std::size_t>(prevIndex_)], false);
    SetShown(selectItems[static_cast<std::size_t>(itemIndex)], true);
}

}  // namespace forecourt
