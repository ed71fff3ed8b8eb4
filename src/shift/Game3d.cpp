#include "shift/Game3d.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "brand_save/MakeBrand.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/StateHasher.h"
#include "platform/core/Time.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/services/Log.h"
#include "platform/services/TimeText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/BestScore.h"
#include "rewards/CurrencyArithmetic.h"
#include "rewards/RewardedVideoController.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/FillingWorker.h"
#include "shift/GasTypes.h"
#include "shift/GasTypesData.h"
#include "shift/HoseFuel.h"
#include "shift/RoadLink.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftControlScheme.h"
#include "shift/ShiftScreens.h"
#include "shift/ShownObject.h"

namespace forecourt {

namespace {
void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

// ---------------------------------------------------------------- life

void Game3d::Awake() {
    ShiftContext::Of(*this).Register(*this);
    Application::SetScreenNeverSleeps(true);
    // Nothing that runs on game time moves until the shift opens.
    Time::SetTimeScale(0.0f);
}

void Game3d::Start() {
    SetShown(windowTakeOrder, false);
    SetShown(kassaUI, false);
    timeInSeconds = startLeftTime;
    UpdateTime();
    SetText(scoreLabel, "0");
    // The upper bound is exclusive, hence the + 1: both 1917 and 9499 can be drawn.
    randomNumberOrder = Random::Range(kLeastDrawnOrderNumber, kMostDrawnOrderNumber + 1);
    DressStation();
}

void Game3d::DressStation() {
    const MakeBrand* brand = MakeBrand::Instance;
    if (brand && brand->isBranded) {
        SetColorHats(brand->selectedBrandColor);
        // A brand without an icon falls back to the default label texture but keeps its own name
        // and colour.
        SetLabelTexture(brand->selectedBrandIcon ? brand->selectedBrandIcon->texture : defaultTextureLabel);
        SetGasStationName(brand->nameOfBrand, Color::White());
        SetGasStationColor(brand->selectedBrandColor);
        return;
    }
    SetColorHats(defaultColorHat);
    SetLabelTexture(defaultTextureLabel);
    SetGasStationName(kDefaultStationName, Color::White());
    SetGasStationColor(defaultGasStationColor);
}

void Game3d::Update() {
    if (!isStarted) return;
    RefreshHoseInfoWhenDue();
    RunClock();
}

void Game3d::RefreshHoseInfoWhenDue() {
    // The timer starts at 0, so the first frame after opening refreshes the icons at once. After
    // that it is set back to the full interval, 0.5 seconds by default, and any overshoot is
    // dropped.
    curTimerUpdateHoseInfo -= Time::deltaTime();
    if (curTimerUpdateHoseInfo <= 0.0f) {
        UpdateHosesInfo();
        curTimerUpdateHoseInfo = timeUpdateHosesInfo;
    }
}

void Game3d::RunClock() {
    timeInSeconds -= Time::deltaTime();
    if (timeInSeconds > 0.0f) {
        UpdateTime();
        return;
    }
    // The last frame usually overshoots: 0.01 seconds left minus a frame of 0.03 would leave
    // -0.02. Clamping first makes the clock end on exactly zero. GameOver then clears isStarted,
    // so Update does not come here again.
    timeInSeconds = 0.0f;
    UpdateTime();
    GameOver();
}

// ---------------------------------------------------------------- opening and ending

void Game3d::Open() {
    ReadLocationNum();
    Log::Info("Shift opened at location " + std::to_string(locationNum));
    const ShiftContext& parts = ShiftContext::Of(*this);
    // A shift scene without the player (a test's) still opens: there is nobody to speed up.
    if (FillingWorker* attendant = parts.Find<FillingWorker>(); attendant && attendant->FPS) {
        attendant->FPS->walkSpeed = kPlayerSpeed;
        attendant->FPS->runSpeed = kPlayerSpeed;
    }
    StaffWorkplaces();
    // Without the shell's chooser the controls stay as the scene built them.
    if (ShiftControlScheme* controls = parts.Find<ShiftControlScheme>()) controls->SetGyroChecker();
    Time::SetTimeScale(1.0f);
    isStarted = true;
}

void Game3d::ReadLocationNum() {
    locationNum = Settings::GetInt(kLocationNumKey, 0);
    // The number comes from the settings file; one without grades would fail the first order.
    const GasTypes* grades = ShiftContext::Of(*this).Find<GasTypes>();
    if (grades && !grades->HasLocation(locationNum)) {
        Log::Warning(std::string("settings: ") + kLocationNumKey + " = " + std::to_string(locationNum) +
                     " names no location of " + GasTypesData::kFileName + "; playing location 0");
        locationNum = 0;
        return;
    }
    // Nor can a location without car templates: no car would ever come.
    const RoadLink* road = ShiftContext::Of(*this).road();
    if (road && locationNum != 0 && !road->HasCarTemplates(locationNum)) {
        Log::Warning(std::string("settings: ") + kLocationNumKey + " = " + std::to_string(locationNum) +
                     " names a location without cars; playing location 0");
        locationNum = 0;
    }
}

void Game3d::StaffWorkplaces() {
    // Opening again (after the control choice) must not switch back on whom the player switched off.
    if (workplacesStaffed_) return;
    workplacesStaffed_ = true;
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    const GasStation* station = network ? network->currentGasStation : nullptr;
    for (std::size_t i = 0; i < workplaces.size(); ++i) StaffWorkplace(static_cast<int>(i), station);
}

void Game3d::StaffWorkplace(int index, const GasStation* station) {
    const auto slot = static_cast<std::size_t>(index);
    // Without a station to play (the shift scene opened on its own) no workplace is busy.
    const WorkPlace* workplace = station && slot < station->workplaces.size() ? &station->workplaces[slot] : nullptr;
    const Workplace& here = workplaces[slot];
    Bot_FillingWorker* attendant = here.bot.get();
    HoseFuel* pump = here.hoseFuel.get();
    GameObject* waitingPoint = here.smokingPoint.get();
    // An attendant without a pump to work or a place to wait could only stand in the way.
    if (workplace && workplace->slotType == TypeOfWorkPlace::Busy && attendant && pump && waitingPoint) {
        attendant->hoseFuelForThisBot = pump;
        attendant->smokingPoint = waitingPoint;
        attendant->SetLevel(workplace->level - 1);
        attendant->BotSetEnable();
        ShowWorkerName(here, *workplace);
        return;
    }
    if (attendant) attendant->gameObject().SetActive(false);
    if (here.botInfoSpriteUI) here.botInfoSpriteUI->gameObject().SetActive(false);
}

void Game3d::ShowWorkerName(const Workplace& here, const WorkPlace& workplace) {
    // The name the map gave the worker, so the same person works the pump here.
    if (!workplace.workerName || !here.botInfoSpriteUI) return;
    if (auto* caption = here.botInfoSpriteUI->gameObject().GetComponentInChildren<UILabel>()) caption->text = *workplace.workerName;
}

void Game3d::GameOver() {
    Log::Info("Shift over. You earned " + std::to_string(currentScore));
    // Without the shell's screens (a test scene) the shift still ends; there is no screen to show.
    if (ShiftScreens* screens = ShiftContext::Of(*this).Find<ShiftScreens>()) screens->ShowGameOver();
    isStarted = false;
    Time::SetTimeScale(0.0f);
}

// ---------------------------------------------------------------- score

void Game3d::AddScore(int value) {
    // The label shows the running total, while the wallet and the records get just the new value.
    // Passing currentScore on instead would pay earlier orders again.
    currentScore = SaturatingAdd(currentScore, value);
    SetText(scoreLabel, std::to_string(currentScore));
    AddReward(value);
    if (BestScore::Instance) BestScore::Instance->SaveRecords(value);
}

void Game3d::AddReward(int value) {
    if (RewardedVideoController::Instance)
        RewardedVideoController::Instance->AddCurrency(value, RewardedVideoController::kNoItem);
}

// ---------------------------------------------------------------- pumps

std::vector<Ref<HoseFuel>> Game3d::PumpsFor(DirectionCar side) const {
    std::vector<Ref<HoseFuel>> pumps;
    for (const Workplace& here : workplaces)
        if (here.filler == side) pumps.push_back(here.hoseFuel);
    return pumps;
}

HoseFuel* Game3d::GetHoseFuel(DirectionCar dir) const {
    if (dir != DirectionCar::Left && dir != DirectionCar::Right) return nullptr;
    // Ties go to the pump that comes first; 99 queued cars count as "no better than the first".
    const Workplace* best = nullptr;
    std::size_t least = 99;
    for (const Workplace& here : workplaces) {
        if (here.filler != dir) continue;
        if (!best) best = &here;
        const std::size_t queued = here.hoseFuel ? here.hoseFuel->CarsQueued() : least;
        if (queued < least) {
            best = &here;
            least = queued;
        }
    }
    return best ? best->hoseFuel.get() : nullptr;
}

void Game3d::UpdateHosesInfo() {
    for (const Workplace& here : workplaces) {
        const HoseFuel* pump = here.hoseFuel.get();
        UISprite* icon = here.hoseInfoSpriteUI.get();
        const auto picture = pump ? static_cast<std::size_t>(pump->state) : infoSprites.size();
        if (icon && picture < infoSprites.size()) icon->spriteName = infoSprites[picture];
    }
}

void Game3d::BtnGiveGas(int numHoseFuel) {
    // A number past the pumps names no pump, so it has no attendant either.
    const bool known = numHoseFuel >= 0 && static_cast<std::size_t>(numHoseFuel) < workplaces.size();
    HoseFuel* pump = known ? workplaces[static_cast<std::size_t>(numHoseFuel)].hoseFuel.get() : nullptr;
    if (pump && pump->bot) {
        pump->StartPoutGas();
        return;
    }
    Log::Error(known ? "BtnGiveGas: pump " + std::to_string(numHoseFuel) + " has no attendant to start its filling"
                     : "BtnGiveGas: there is no pump " + std::to_string(numHoseFuel));
}

void Game3d::GiveAllCarGas() {
    for (const Workplace& here : workplaces)
        if (HoseFuel* pump = here.hoseFuel.get(); pump && !pump->bot) pump->StartPoutGas();
}

void Game3d::BtnBot(int _numBot) {
    // The number is a button's designer value; one past the attendants switches nobody.
    if (_numBot < 0 || static_cast<std::size_t>(_numBot) >= workplaces.size()) return;
    const Workplace& here = workplaces[static_cast<std::size_t>(_numBot)];
    Bot_FillingWorker* attendant = here.bot.get();
    if (!attendant) return;
    if (attendant->isBotActive) {
        attendant->BotSetDisable();
    } else {
        attendant->BotSetEnable();
    }
    const std::size_t picture = attendant->isBotActive ? 0 : 1;
    if (here.botInfoSpriteUI && picture < botInfoSprites.size()) here.botInfoSpriteUI->spriteName = botInfoSprites[picture];
}

// ---------------------------------------------------------------- screen and station

void Game3d::UpdateTime() {
    // Both parts are cut down, not rounded. With 125.7 seconds left, the remainder 5.7 gives 5
    // seconds and 2.095 gives 2 minutes. During the last second the clock therefore already shows
    // zero while the shift still runs.
    seconds = SaturatingTruncate(std::fmod(timeInSeconds, 60.0f));
    minutes = SaturatingTruncate(timeInSeconds / 60.0f);
    // The clock shows whole seconds and runs every frame: the text is made again only when they change.
    if (clockText_.text.empty() || clockText_.minutes != minutes || clockText_.seconds != seconds)
        clockText_ = {minutes, seconds, TwoDigits(minutes) + ":" + TwoDigits(seconds)};
    // Compared with the label's own text and not with the cached numbers, so a label that was
    // changed elsewhere is corrected even while the second stays the same.
    if (UILabel* label = timerLabel.get(); label && label->text != clockText_.text) label->text = clockText_.text;
}

void Game3d::SetColorHats(const Color& _brandColor) {
    // The colour is set on the material itself, so whatever is drawn with it changes in one step.
    if (hatMaterial) hatMaterial->color = _brandColor;
}

void Game3d::SetLabelTexture(const TexturePtr& _labelTexture) {
    if (labelMaterial) labelMaterial->mainTexture = _labelTexture;
}

void Game3d::SetGasStationName(const std::string& _name, const Color& _colorName) {
    for (const Ref<WorldText>& text : gasStationNameTexts) {
        if (!text) continue;
        text->text = _name;
        text->color = _colorName;
    }
}

void Game3d::SetGasStationColor(const Color& _colorStation) {
    if (gasStationColorMaterial) gasStationColorMaterial->color = _colorStation;
}

void Game3d::HashState(StateHasher& hash) const {
    hash.Plain(currentScore);
    hash.Plain(timeInSeconds);
    hash.Plain(randomNumberOrder);
}

}  // namespace forecourt
