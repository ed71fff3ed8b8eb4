#include "shell/TutorialHelpScript.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "shell/KeyHint.h"
#include "shift/CarFuelController.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "shift/HoseFuel.h"
#include "shift/ShownObject.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

namespace {

void Slide(const Ref<TweenPosition>& tween) {
    if (!tween) return;
    // Rewinding first makes the slide play from its start position even if the tween has moved
    // before.
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void TutorialHelpScript::Awake() {
    Instance = this;
    ShiftContext::Of(*this).Register<ShiftTutorial>(*this);
}

void TutorialHelpScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TutorialHelpScript::Start() {
    const int need = Settings::GetInt(kNeedTutorialKey, 1);
    isTutorialActive = true;
    if (need == 1) {
        TutorialStart();
        Settings::SetInt(kNeedTutorialKey, 0);
        // Written now rather than with the next periodic save, so a crash in the first second
        // cannot bring the tutorial back.
        Settings::Save();
        return;
    }
    SetShown(tutorialContainer, false);
    SetEnabled(false);
}

void TutorialHelpScript::TutorialStart() {
    SetShown(tutorialContainer, true);
    Slide(tween_Open);
    // Without the main route (a test scene) the road is left as it is.
    if (WaypointRoute* route = ShiftContext::Of(*this).Find<WaypointRoute>()) {
        _tempCountPerRoute = route->itemPerRoute;
        route->itemPerRoute = 1;
    }
    currentTextNum = 0;
    ShowText();
    // The shift opens in the first frame too; whichever comes first, the car goes once it is open.
    firstCarDue_ = true;
    if (const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>(); shift && shift->isStarted) SendFirstCar(*shift);
}

void TutorialHelpScript::Update() {
    ShowKeys();
    if (!firstCarDue_) return;
    if (const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>(); shift && shift->isStarted) SendFirstCar(*shift);
}

void TutorialHelpScript::ShowKeys() {
    if (!keyLine) return;
    const auto index = static_cast<std::size_t>(currentTextNum);
    std::string keys = index < keyTexts.size() ? keyTexts[index] : std::string();
    for (const PanelKeys& open : panelKeys)
        if (open.panel && open.panel->activeInHierarchy()) keys = open.keys;
    if (keyLine->pattern != keys) keyLine->pattern = std::move(keys);
}

void TutorialHelpScript::SendFirstCar(const Game3d& shift) {
    firstCarDue_ = false;
    const bool anyFree = std::ranges::any_of(shift.hoseFuels_All(), [](const Ref<HoseFuel>& pump) { return pump && !pump->bot; });
    if (!anyFree) {
        Log::Info("Tutorial: every pump has an attendant, nothing to show");
        TutorialEnd();
        return;
    }
    WaypointRoute* route = ShiftContext::Of(*this).Find<WaypointRoute>();
    if (!route) return;
    // With no draw that fits, the road's own first car comes as in any shift.
    route->SpawnCarNow([this](GameObject& car) { return PlaceFirstCar(car); }, kFirstCarDraws);
}

// The free pump of the car's side with the shortest queue (the first on a tie), as the route-choice
// zone would pick among free pumps; the car starts on the road before that pump's turn in.
bool TutorialHelpScript::PlaceFirstCar(GameObject& car) {
    CarFuelController* station = car.GetComponentInChildren<CarFuelController>();
    // Without the controller there is no pump to place it at: the road's own first car comes.
    const Game3d* controller = ShiftContext::Of(*this).Find<Game3d>();
    if (!station || !controller) return false;
    const Game3d& shift = *controller;
    const std::vector<Ref<HoseFuel>>& side = station->directionCar == DirectionCar::Left ? shift.hoseFuels_Left() : shift.hoseFuels_Right();
    HoseFuel* best = nullptr;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < shift.hoseFuels_All().size() && i < firstCarStarts.size(); ++i) {
        HoseFuel* pump = shift.hoseFuels_All()[i].get();
        if (!pump || pump->bot || std::find(side.begin(), side.end(), shift.hoseFuels_All()[i]) == side.end()) continue;
        if (!best || pump->CarsQueued() < best->CarsQueued()) {
            best = pump;
            bestIndex = i;
        }
    }
    if (!best) return false;
    const WaypointRoute::SpawnPoint& at = firstCarStarts[bestIndex];
    car.transform().SetPositionAndRotation(at.position, at.rotation);
    station->QueueAt(*best);
    return true;
}

void TutorialHelpScript::NextFrame() {
    // TutorialEnd disables the component, so later steps neither advance the text nor end the
    // tutorial twice. With three texts, the second call shows index 2 and ends at once.
    if (!enabled()) return;
    ++currentTextNum;
    ShowText();
    // Also ends a list too short to have reached its last entry exactly.
    if (currentTextNum >= static_cast<int>(texts.size()) - 1) TutorialEnd();
}

void TutorialHelpScript::TutorialEnd() {
    if (WaypointRoute* route = ShiftContext::Of(*this).Find<WaypointRoute>()) route->itemPerRoute = _tempCountPerRoute;
    Slide(tween_Close);
    if (tutorialContainer) Destroy(*tutorialContainer, kContainerLifetime);
    SetEnabled(false);
    Log::Info("Tutorial over");
}

void TutorialHelpScript::ShowText() {
    if (currentTextNum < 0 || currentTextNum >= static_cast<int>(texts.size())) return;
    const std::string& text = texts[static_cast<std::size_t>(currentTextNum)];
    if (label) label->text = text;
    ShowKeys();
    Log::Info("Tutorial hint " + std::to_string(currentTextNum + 1) + " of " + std::to_string(texts.size()) + ": " + text);
}

}  // namespace forecourt
