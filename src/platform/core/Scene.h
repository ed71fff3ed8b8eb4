#pragma once
// Scenes: named builders registered once per process, loaded by the engine in single or additive
// mode, now or asynchronously. A load requested during a frame takes place at the end of that frame
// (asynchronous loads one frame later, so isLoading() is true for at least one frame). A single load
// ends every scene except the objects marked DontDestroyOnLoad; the active scene is the first scene
// of the last single load, and additive loads do not change it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forecourt {

class Engine;

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;  // 0: no scene
    std::string name;
    bool isValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

using SceneBuilder = std::function<void()>;
using SceneLoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

// The engine's scene state; game code uses the SceneManager facade below.
class SceneManagerState {
public:
    explicit SceneManagerState(Engine& engine);

    void Load(std::string_view name, LoadSceneMode mode, bool async, std::shared_ptr<AsyncOperation> operation);
    // Builds a scene at once (start-up and tests); false when no such scene is registered.
    bool LoadNow(std::string_view name, LoadSceneMode mode);
    void RunPendingLoads();
    bool isLoading() const { return !pending_.empty(); }

    Scene activeScene() const { return active_; }
    void SetActiveScene(const Scene& scene);
    const std::vector<Scene>& loadedScenes() const { return loaded_; }
    int dontDestroyOnLoadHandle();
    int defaultSceneHandle();
    Scene SceneByHandle(int handle) const;

    int AddSceneLoadedHandler(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int id);

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::int64_t frameRequested;
        bool async;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Build(const std::string& name, LoadSceneMode mode);

    Engine& engine_;
    std::vector<Scene> loaded_;
    Scene active_;
    int nextHandle_ = 1;
    int dontDestroyHandle_ = 0;
    std::vector<PendingLoad> pending_;
    std::vector<std::pair<int, SceneLoadedHandler>> loadedHandlers_;
    int nextHandlerId_ = 1;
};

class SceneManager {
public:
    // Registers (or replaces) the builder of a scene for the whole process.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();
    static const SceneBuilder* FindBuilder(std::string_view name);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static bool isLoading();
    static Scene GetActiveScene();
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static int AddSceneLoadedHandler(SceneLoadedHandler handler);
    static void RemoveSceneLoadedHandler(int id);
};

}  // namespace forecourt
