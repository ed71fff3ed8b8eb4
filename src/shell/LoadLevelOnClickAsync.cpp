#include "shell/LoadLevelOnClickAsync.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "shell/LoadingScreen.h"
#include "shell/Map.h"
#include "shell/SceneSwitchTimer.h"

namespace forecourt {

void LoadLevelOnClickAsync::OnClick() {
    if (levelName.empty()) return;
    if (SceneManager::isLoading()) {
        Log::Info("A scene is already loading; the click on \"" + levelName + "\" is ignored");
        return;
    }
    if (!SceneManager::IsRegistered(levelName)) {
        // Deleting the overlay for a scene that never comes would leave the player with nothing.
        Log::Error("No scene named \"" + levelName + "\" to load");
        return;
    }
    if (Map::Instance && levelName == kMapSceneName) Destroy(Map::Instance->gameObject());
    Time::SetTimeScale(1.0f);
    SceneSwitchTimer::Start(levelName);
    StartCoroutine(LoadLevel(levelName));
}

Coroutine LoadLevelOnClickAsync::LoadLevel(std::string name) {
    const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    if (!LoadingScreen::Instance) co_return;
    LoadingScreen::Instance->StartLabelUpdate();
    // Named, not a temporary of the co_await: GCC 12 releases a lambda temporary's captures there
    // once too often when the sequence ends (a use after free under AddressSanitizer).
    const WaitUntil loaded([operation] { return operation->isDone; });
    co_await loaded;
}

}  // namespace forecourt
