/*
 * Start decides from the saved setting whether the tutorial runs, and TutorialStart then shows the
 * first hint and narrows the road's limit. NextFrame drives the rest through currentTextNum and
 * calls TutorialEnd when it reaches the last entry. The enabled flag tells whether hints still
 * advance.
 */
#include "shell/TutorialHelpScript.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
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
    ShiftTutorial::Current = this;
}

void TutorialHelpScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    ShiftTutorial::OnDestroy();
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
    if (WaypointRoute* route = WaypointRoute::Instance) {
        // The road's limit must be saved before it is overwritten, since TutorialEnd restores it
        // from here.
        _tempCountPerRoute = route->itemPerRoute;
        route->itemPerRoute = 1;
    }
    currentTextNum = 0;
    ShowText();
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
    if (WaypointRoute* route = WaypointRoute::Instance) route->itemPerRoute = _tempCountPerRoute;
    Slide(tween_Close);
    // The delayed deletion leaves the last hint on screen while the panel slides out.
    if (tutorialContainer) Destroy(*tutorialContainer, kContainerLifetime);
    SetEnabled(false);
    Log::Info("Tutorial over");
}

void TutorialHelpScript::ShowText() {
    if (currentTextNum < 0 || currentTextNum >= static_cast<int>(texts.size())) return;
    const std::string& text = texts[static_cast<std::size_t>(currentTextNum)];
    if (label) label->text = text;
    Log::Info("Tutorial hint " + std::to_string(currentTextNum + 1) + " of " + std::to_string(texts.size()) + ": " + text);
}

}  // namespace forecourt
