/*
 * Shows and hides the help, with Show saving the time scale that Hide puts back.
 */
#include "shell/HelpScreen.h"

#include "platform/core/Time.h"

namespace forecourt {

void HelpScreen::Awake() {
    Instance = this;
    if (content) content->SetActive(false);
}

void HelpScreen::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HelpScreen::Show() {
    // Without the isShown check, a second Show would save 0 and Hide would leave time stopped.
    if (!content || isShown()) return;
    resumeTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0.0f);
    content->SetActive(true);
}

void HelpScreen::Hide() {
    if (!isShown()) return;
    content->SetActive(false);
    Time::SetTimeScale(resumeTimeScale_);
}

}  // namespace forecourt
