/*
 * Keeps the overlay in step with the scene manager: Update compares isLoading with isShown and
 * acts only on a difference, and the scene-loaded handler covers loads that Update never saw. The
 * dots run as a separate named coroutine that StartLabelUpdate begins and Hide ends.
 */
#include "shell/LoadingScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/UILabel.h"

namespace forecourt {

LoadingScreen* LoadingScreen::Instance = nullptr;

void LoadingScreen::Awake() {
    if (dontDestroy) {
        DontDestroyOnLoad(gameObject());
        // A second persistent screen removes itself and leaves Instance with the first; without
        // dontDestroy the newest screen takes over.
        if (Instance && Instance != this) {
            Destroy(gameObject());
        } else {
            Instance = this;
        }
    } else {
        Instance = this;
    }
    if (loadingScreen) loadingScreen->SetActive(false);
    SetLabel(labelPerfix);
}

void LoadingScreen::OnEnable() {
    // Zero means not registered, so repeated enabling adds no second handler. The lambda captures
    // this, hence the removal in OnDisable.
    if (sceneLoadedHandler_ == 0)
        sceneLoadedHandler_ = SceneManager::AddSceneLoadedHandler([this](const Scene&, LoadSceneMode) { OnSceneLoaded(); });
}

void LoadingScreen::OnDisable() {
    if (sceneLoadedHandler_ != 0) SceneManager::RemoveSceneLoadedHandler(sceneLoadedHandler_);
    sceneLoadedHandler_ = 0;
}

void LoadingScreen::OnSceneLoaded() {
    // A shown overlay is hidden by the next frame's check as usual.
    if (!isShown && !SceneManager::isLoading()) Hide();
}

void LoadingScreen::OnDestroy() {
    // A discarded duplicate must not clear the surviving screen's pointer.
    if (Instance == this) Instance = nullptr;
}

void LoadingScreen::Update() {
    const bool loading = SceneManager::isLoading();
    if (loading && !isShown) {
        Show();
    } else if (!loading && isShown) {
        Hide();
    }
}

void LoadingScreen::Show() {
    if (loadingScreen) loadingScreen->SetActive(true);
    isShown = true;
    SetLabel(labelPerfix);
}

void LoadingScreen::Hide() {
    if (loadingScreen) loadingScreen->SetActive(false);
    isShown = false;
    SetLabel(labelPerfix);
    currentPoints = 0;
    StopCoroutine(kLabelUpdateName);
}

void LoadingScreen::StartLabelUpdate() {
    StopCoroutine(kLabelUpdateName);
    StartCoroutine(LabelUpdate(), kLabelUpdateName);
}

Coroutine LoadingScreen::LabelUpdate() {
    co_await WaitForSeconds(labelUpdateTime);
    ++currentPoints;
    // With maxPoints at 3, three waits add a dot each and the fourth clears them, a cycle of four
    // periods.
    if (currentPoints > maxPoints) {
        currentPoints = 0;
        SetLabel(labelPerfix);
    } else if (loadingLabel) {
        SetLabel(loadingLabel->text + ".");
    }
    StartCoroutine(LabelUpdate(), kLabelUpdateName);
}

void LoadingScreen::SetLabel(const std::string& text) {
    if (loadingLabel) loadingLabel->text = text;
}

}  // namespace forecourt
