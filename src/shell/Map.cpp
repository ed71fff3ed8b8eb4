#include "shell/Map.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "shell/SceneSwitchTimer.h"

namespace forecourt {

Map* Map::Instance = nullptr;

void Map::Awake() {
    if (!dontDestroy) return;
    DontDestroyOnLoad(gameObject());
    // The older overlay keeps the role; the newcomer goes at the end of this frame.
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void Map::OnEnable() {
    DontDestroyOnLoad(gameObject());
    if (sceneLoadedHandler_ == 0)
        sceneLoadedHandler_ = SceneManager::AddSceneLoadedHandler(
            [this](const Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void Map::OnDisable() {
    if (sceneLoadedHandler_ != 0) SceneManager::RemoveSceneLoadedHandler(sceneLoadedHandler_);
    sceneLoadedHandler_ = 0;
}

void Map::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Map::ToggleMapUI(bool flag) {
    if (mapUI) mapUI->SetActive(flag);
}

void Map::Update() {
    if (SceneSwitchTimer::running() && Instance == this && ActiveSceneListed())
        SceneSwitchTimer::Arrived(SceneManager::GetActiveScene().name, "result screen -> map");
}

bool Map::ActiveSceneListed() const {
    const std::string active = SceneManager::GetActiveScene().name;
    for (const std::string& name : enableMapSceneNames)
        if (name == active) return true;
    return false;
}

void Map::OnSceneLoaded(const Scene& /*scene*/, LoadSceneMode /*mode*/) {
    // A duplicate on its way out hears the load that made it; it must not act as the overlay.
    if (gameObject().destroyRequested()) return;
    ToggleMapUI(false);
    if (ActiveSceneListed()) ToggleMapUI(true);
}

}  // namespace forecourt
