#include "shell/PauseMenu.h"

#include "platform/services/SettingsStore.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "shell/FocusRing.h"
#include "shell/GameOptions.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/OptionsScreen.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"

namespace forecourt {

PauseMenu* PauseMenu::Instance = nullptr;

void PauseMenu::Awake() {
    Instance = this;
    Hide();
}

void PauseMenu::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PauseMenu::OnApplicationPause(bool paused) {
    // Only losing the focus acts. When it returns, the menu stays until the player resumes.
    if (!paused || isOpen() || !CanOpen()) return;
    if (!game_options::IsOn(gameObject().engine().settings(), OptionId::PauseOnFocusLoss)) return;
    Log::Info("Paused: the window lost the focus");
    Open();
}

bool PauseMenu::isOpen() const { return menu && menu->activeSelf(); }

bool PauseMenu::CanOpen() const {
    if (!inShift) return true;
    // Before the shift opens and after it ends, its own screens are in charge.
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    return shift && shift->isStarted;
}

void PauseMenu::Open() {
    if (isOpen() || !CanOpen()) return;
    resumeTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0.0f);
    // Routine changes (the money boxes) wait up to a minute for the disk; a paused game may well
    // be closed next, so they go now.
    gameObject().engine().settings().Save();
    if (menu) menu->SetActive(true);
    if (menuPanel) menuPanel->SetActive(true);
    if (endShiftDialog) endShiftDialog->SetActive(false);
    askedFromPlay_ = false;
}

void PauseMenu::Resume() {
    // With the menu closed, the stored scale may be an old one and must not be written back.
    if (!isOpen()) return;
    Hide();
    Time::SetTimeScale(resumeTimeScale_);
}

void PauseMenu::Toggle() {
    if (isOpen()) {
        Resume();
    } else {
        Open();
    }
}

void PauseMenu::ShowOptions() {
    if (OptionsScreen* screen = options.get()) screen->Show();
}

void PauseMenu::AskEndShift() {
    if (endShiftDialog) endShiftDialog->SetActive(true);
}

void PauseMenu::ConfirmEndShift() {
    Open();
    if (!isOpen() || !endShiftDialog) return;
    askedFromPlay_ = true;
    if (menuPanel) menuPanel->SetActive(false);
    AskEndShift();
    // The ring starts on the harmless answer, so Return or A works at once and a second press
    // keeps playing.
    if (FocusRing::Instance && keepPlaying) FocusRing::Instance->Focus(*keepPlaying);
}

void PauseMenu::CancelEndShift() {
    if (askedFromPlay_) {
        Resume();
        return;
    }
    if (endShiftDialog) endShiftDialog->SetActive(false);
}

void PauseMenu::EndShift() {
    Hide();
    // The result screen takes over with game time stopped; there is nothing to resume.
    if (Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("PauseMenu::EndShift")) shift->GameOver();
}

bool PauseMenu::CanQuitToMap() const {
    return mapLoader && SceneManager::IsRegistered(LoadLevelOnClickAsync::kMapSceneName);
}

void PauseMenu::QuitToMap() {
    if (!CanQuitToMap()) return;
    Hide();
    // The load sets time scale 1 for the map.
    mapLoader->OnClick();
}

void PauseMenu::Hide() {
    askedFromPlay_ = false;
    if (endShiftDialog) endShiftDialog->SetActive(false);
    if (OptionsScreen* screen = options.get()) screen->Hide();
    if (menu) menu->SetActive(false);
}

}  // namespace forecourt
