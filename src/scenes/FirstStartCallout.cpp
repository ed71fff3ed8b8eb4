/*
 * Shows or hides two objects together from a saved flag; a flag not yet stored counts as set, and
 * objects already in the right state are left alone.
 */
#include "scenes/FirstStartCallout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "shell/TutorialHelpScript.h"

namespace forecourt {

bool FirstStartCallout::FirstShiftStillAhead() { return Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 1) != 0; }

void FirstStartCallout::Update() {
    const bool show = FirstShiftStillAhead();
    for (GameObject* part : {callout.get(), pulse.get()})
        if (part && part->activeSelf() != show) part->SetActive(show);
}

}  // namespace forecourt
