/*
 * Turns requests to load a scene into built scenes. The static facade forwards to the current
 * engine's SceneManagerState, while the builders sit in one map shared by the whole process. Load
 * only queues a request; RunPendingLoads empties the queue through Build, which LoadNow reaches
 * directly. Scenes and the group that survives single loads draw their handles from one counter
 * starting at 1, so 0 stays free to mean "no scene".
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"

namespace forecourt {

namespace {
// Built on the first call, so Register also works from static initialisers. std::less<> lets find
// take a string_view without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

SceneManagerState::SceneManagerState(Engine& engine) : engine_(engine) {}

int SceneManagerState::defaultSceneHandle() {
    if (active_.isValid()) return active_.handle;
    // Objects made before any scene load (tests, start-up) live in an untitled scene.
    active_ = Scene{nextHandle_++, "Untitled"};
    // Listed like a built scene, so SceneByHandle finds it and the next single load clears it.
    loaded_.push_back(active_);
    return active_.handle;
}

int SceneManagerState::dontDestroyOnLoadHandle() {
    if (dontDestroyHandle_ == 0) dontDestroyHandle_ = nextHandle_++;
    return dontDestroyHandle_;
}

Scene SceneManagerState::SceneByHandle(int handle) const {
    for (const Scene& scene : loaded_)
        if (scene.handle == handle) return scene;
    // This group is never in loaded_, so it needs its own test. Until the group exists its handle
    // is 0, which must not match a request for handle 0.
    if (handle != 0 && handle == dontDestroyHandle_) return Scene{handle, "DontDestroyOnLoad"};
    return Scene{};
}

// A scene that is not loaded leaves the active one as it was.
void SceneManagerState::SetActiveScene(const Scene& scene) {
    for (const Scene& loaded : loaded_)
        if (loaded.handle == scene.handle) active_ = loaded;
}

void SceneManagerState::Load(std::string_view name, LoadSceneMode mode, bool async,
                             std::shared_ptr<AsyncOperation> operation) {
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' does not exist");
        // Marked done although nothing was built, so a caller polling isDone does not wait
        // forever; progress stays 0.
        if (operation) operation->isDone = true;
        return;
    }
    pending_.push_back(PendingLoad{std::string(name), mode, engine_.frameCount(), async, std::move(operation)});
}

bool SceneManagerState::LoadNow(std::string_view name, LoadSceneMode mode) {
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' does not exist");
        return false;
    }
    Build(std::string(name), mode);
    return true;
}

void SceneManagerState::RunPendingLoads() {
    // In request order; an asynchronous load waits one frame and holds back the loads behind it.
    while (!pending_.empty()) {
        PendingLoad& next = pending_.front();
        // A load asked for in frame 10 is held while frameCount() is 10 and built once it reads
        // 11.
        if (next.async && next.frameRequested >= engine_.frameCount()) {
            if (next.operation) next.operation->progress = 0.5f;
            return;
        }
        // Taken out of the queue before building: a builder or handler may call Load, and the
        // growing vector would leave `next` dangling. A plain load queued that way still runs in
        // this loop.
        PendingLoad load = std::move(next);
        pending_.erase(pending_.begin());
        Build(load.name, load.mode);
        if (load.operation) {
            load.operation->progress = 1.0f;
            load.operation->isDone = true;
        }
    }
}

void SceneManagerState::Build(const std::string& name, LoadSceneMode mode) {
    const SceneBuilder* builder = SceneManager::FindBuilder(name);
    if (!builder) return;
    if (mode == LoadSceneMode::Single) {
        engine_.DestroyRoots([this](const GameObject& root) { return root.sceneHandle() != dontDestroyHandle_; });
        // The scenes a New game replaced are gone with their writers; the new ones may write.
        engine_.settings().Unseal();
        loaded_.clear();
        active_ = Scene{};
    }
    const Scene scene{nextHandle_++, name};
    loaded_.push_back(scene);
    // An additive load becomes active only when no scene is.
    if (mode == LoadSceneMode::Single || !active_.isValid()) active_ = scene;

    // Kept so that a LoadNow made inside a builder hands back to the outer scene afterwards.
    const int previousBuilding = engine_.buildingScene_;
    engine_.SetBuildingScene(scene.handle);
    {
        // The braces end the build scope while this scene is still the building one, and before
        // the handlers run.
        Engine::BuildScope scope(engine_);
        (*builder)();
    }
    engine_.SetBuildingScene(previousBuilding);

    // Walks a copy, since a handler may add or remove handlers. One removed during the walk is
    // still called this time; one added waits for the next load.
    const auto handlers = loadedHandlers_;
    for (const auto& [id, handler] : handlers) handler(scene, mode);
}

int SceneManagerState::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    loadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
    // Still the id stored above, as the counter moves on only after this read.
    return nextHandlerId_++;
}

void SceneManagerState::RemoveSceneLoadedHandler(int id) {
    loadedHandlers_.erase(std::remove_if(loadedHandlers_.begin(), loadedHandlers_.end(),
                                         [id](const auto& entry) { return entry.first == id; }),
                          loadedHandlers_.end());
}

// ---------------------------------------------------------------- facade

void SceneManager::Register(std::string name, SceneBuilder builder) { Registry()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return FindBuilder(name) != nullptr; }

// The pointer stays good while other scenes are registered, because map nodes do not move;
// registering the same name again replaces the builder behind it.
const SceneBuilder* SceneManager::FindBuilder(std::string_view name) {
    const auto& registry = Registry();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Engine::Current().scenes().Load(name, mode, false, nullptr);
}

// The caller and the queue share the operation, so either may let go of it first.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    Engine::Current().scenes().Load(name, mode, true, operation);
    return operation;
}

bool SceneManager::isLoading() { return Engine::Current().scenes().isLoading(); }

Scene SceneManager::GetActiveScene() { return Engine::Current().scenes().activeScene(); }

int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().scenes().loadedScenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Engine::Current().scenes().loadedScenes();
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<size_t>(index)] : Scene{};
}

int SceneManager::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    return Engine::Current().scenes().AddSceneLoadedHandler(std::move(handler));
}

void SceneManager::RemoveSceneLoadedHandler(int id) { Engine::Current().scenes().RemoveSceneLoadedHandler(id); }

}  // namespace forecourt
