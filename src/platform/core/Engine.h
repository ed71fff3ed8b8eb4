#pragma once
// The engine: owns every scene object, runs the frame, keeps time, the timed work (coroutines,
// delayed invocations and destroys), the scenes, the settings store and the random generator.
//
// One frame (Frame(realDelta)) runs, in this order:
//   1. time: unscaled delta = realDelta capped at 1/3 s; delta = that x timeScale
//   2. Start of every enabled, active component not yet started
//   3. fixed steps of fixedDeltaTime from an accumulator of game time (at most 16 a frame):
//      FixedUpdate, then each system's body step, then each system's after-step (trigger events)
//   4. Update, in creation order
//   5. timed work due by now, in due order (coroutine resumptions, invocations, delayed destroys)
//   6. LateUpdate
//   7. render (the front end's callback; nothing when headless)
//   8. end of frame: EndOfFrame coroutines, pending destroys, pending scene loads and their
//      scene-loaded notifications, settings autosave (at most once a second of real time)
// A component created during a frame gets Start and its first Update in the next frame. Given the
// same seed, frame times and input, a run is deterministic; StateHash() summarises it.
//
// Exactly one engine is current at a time (the last one constructed); the static facades (Time,
// Settings, Random, SceneManager, Application, GameObject::Create) reach it. Engines end in the
// reverse order of their start, and the one started before becomes current again; ending another
// one first is a programming error (an assert, and a logged error without asserts).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/StartFailure.h"

namespace forecourt {

class Component;
class GameObject;
class Transform;
class SettingsStore;
class RandomGenerator;
struct InvokeRecord;

// A part of the engine that works on every fixed step or frame (physics, audio, ...). Systems are
// created on first use through Engine::System<T>() and live as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStepBodies(float /*dt*/) {}
    virtual void FixedStepEvents(float /*dt*/) {}
    // After LateUpdate, before rendering.
    virtual void LateFrame(float /*unscaledDt*/) {}
};

struct EngineOptions {
    std::filesystem::path dataDir;      // persistent data folder; empty: settings stay in memory
    std::filesystem::path assetsDir;    // installed data/ folder
    std::uint64_t seed = 0;
    bool headless = true;
    bool gyroscopeSupported = false;
};

struct InvokeRecord {
    Component* owner = nullptr;
    std::string name;
    std::function<void()> call;
    float interval = -1.0f;  // repeat interval; negative: once
    bool cancelled = false;
};

class Engine {
public:
    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
    static constexpr int kMaxFixedStepsPerFrame = 16;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    void Frame(double realDeltaSeconds);

    // ----- time
    float timeScale() const { return timeScale_; }
    // Below 0 counts as 0; NaN and infinity are refused with an error.
    void SetTimeScale(float scale);
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtime() const { return realtime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // ----- services
    SettingsStore& settings() { return *settings_; }
    RandomGenerator& random() { return *random_; }
    const EngineOptions& options() const { return options_; }
    SceneManagerState& scenes() { return *scenes_; }

    // ----- objects
    GameObject& CreateObject(std::string name, Transform* parent);
    void RequestDestroy(GameObject& object, float delaySeconds);
    void RequestDestroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void MarkDontDestroyOnLoad(GameObject& object);
    GameObject* FindObject(std::string_view nameOrPath) const;
    // Root objects of a scene (or of all scenes for handle 0), in creation order.
    std::vector<GameObject*> Roots(int sceneHandle = 0) const;
    int RootSiblingIndex(const GameObject& object) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t objectCount() const { return objects_.size(); }

    // While a build scope is open, new components are not woken; closing the outermost scope wakes
    // them in creation order (Awake, then OnEnable). Scene loads and Instantiate use it.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // ----- timed work
    void ScheduleGameTime(const std::shared_ptr<CoroutineRecord>& record, float seconds);
    void ScheduleRealtime(const std::shared_ptr<CoroutineRecord>& record, float seconds);
    void ScheduleEndOfFrame(const std::shared_ptr<CoroutineRecord>& record);
    void ScheduleWaitUntil(const std::shared_ptr<CoroutineRecord>& record, std::function<bool()> predicate);
    void ScheduleInvoke(const std::shared_ptr<InvokeRecord>& record, float seconds);
    void StartCoroutine(Component& owner, Coroutine sequence, std::string name);
    void StopCoroutineRecord(const std::shared_ptr<CoroutineRecord>& record);

    // ----- systems
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // ----- application
    void SetRenderCallback(std::function<void()> render) { render_ = std::move(render); }
    void DispatchApplicationPause(bool paused);
    void DispatchApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The first failure reported keeps its place: later ones are usually its consequences.
    void ReportStartFailure(StartFailure failure);
    const std::optional<StartFailure>& startFailure() const { return startFailure_; }
    bool screenNeverSleeps() const { return screenNeverSleeps_; }
    void SetScreenNeverSleeps(bool value) { screenNeverSleeps_ = value; }

    // FNV-1a over the objects (names, active flags, transforms, each component's HashState) and the
    // settings store.
    std::uint64_t StateHash() const;

    // Rises whenever an object is switched on or off or gets another parent, or a component is
    // added, woken, enabled, disabled or destroyed: what is kept about the tree compares it.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Internal: used by GameObject and Component.
    void NoteStructureChanged() { ++structureVersion_; }
    void RegisterComponent(Component& component);
    void OnActivationChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);
    int buildingSceneHandle() const;
    void SetBuildingScene(int handle) { buildingScene_ = handle; }
    void ReparentRoot(GameObject& object, bool becameRoot);

private:
    struct TimedEntry {
        double due;
        std::uint64_t sequence;
        std::int64_t frameQueued;
        // Exactly one of these is set.
        std::shared_ptr<CoroutineRecord> coroutine;
        std::shared_ptr<InvokeRecord> invoke;
        Ref<GameObject> destroyTarget;
        bool operator>(const TimedEntry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };
    using TimedQueue = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<TimedEntry>>;
    struct WaitUntilEntry {
        std::shared_ptr<CoroutineRecord> record;
        std::function<bool()> predicate;
        std::int64_t frameQueued;
    };

    double WallSeconds() const;
    void AdvanceTime(double realDelta);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunTimedWork();
    void RunEndOfFrame();
    void RunPendingDestroys();
    void CompactComponents();
    void CompactComponentSlots();
    void Wake(Component& component);
    void ResumeCoroutine(const std::shared_ptr<CoroutineRecord>& record);
    void RunInvoke(const std::shared_ptr<InvokeRecord>& record);
    void DestroyTree(GameObject& object);
    // Destroys each root that `doomed` picks, once. An OnDestroy on the way may destroy, adopt or
    // create other roots: the walk holds Refs, and takes only those that are still roots.
    void DestroyRoots(const std::function<bool(const GameObject&)>& doomed);
    void DestroyComponentNow(Component& component);
    void EraseObject(GameObject& object);
    void DestroyEverything();
    static bool IsLive(const Component* component);
    template <class F>
    void ForEachLiveComponent(F&& visit);
    template <class F>
    void RunFrameHook(std::vector<size_t>& slots, unsigned char hook, F&& visit);
    void LearnEmptyFrameHooks(Component& component);
    // Puts a component that is live now into the lists of the hooks its class fills in.
    void ListInFrameHooks(Component& component);
    void DropDormantFromFrameHooks();
    void RebuildFrameHookSlots();
    template <class F>
    void ForEachSystem(F&& visit);

    friend class SceneManagerState;

    EngineOptions options_;
    Engine* previous_ = nullptr;

    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    double fixedAccumulator_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;

    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<RandomGenerator> random_;
    std::unique_ptr<SceneManagerState> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
    size_t liveObjects_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    size_t deadComponentSlots_ = 0;       // nulls in components_, closed up at a frame's end
    // Slots in components_ of the live components (started, enabled, on an active object) whose
    // class may fill in a per-frame hook, in creation order. Most components leave most hooks
    // empty, and most of the rest wait on inactive objects; a pass over every component for each
    // hook would cost more than the hooks that do run. A component joins a list the moment it
    // comes to life (Start, enabled, its object activated); one that went dormant is dropped at
    // the end of the frame, and skipped until then.
    std::vector<size_t> updateSlots_, lateUpdateSlots_, fixedUpdateSlots_;
    bool frameHookSlotsStale_ = false;
    bool frameHooksMayHoldDormant_ = false;
    // Where the hook pass that is running has got to in its list.
    struct RunningHookPass {
        std::vector<size_t>* slots = nullptr;
        size_t index = 0;
        size_t count = 0;
    };
    RunningHookPass runningHook_;
    std::vector<size_t> movedSlots_;  // kept between compactions, to spare the allocation
    // Which hooks a class leaves empty, learnt from its first live instance; later instances, and
    // those that never run (inactive templates), are left out from the start.
    std::unordered_map<std::type_index, unsigned char> emptyFrameHooksByClass_;
    std::vector<Ref<Component>> pendingStart_;
    std::optional<std::uint64_t> startsCheckedAt_;  // structure version at the last pass over them
    // Refs: a builder may DestroyImmediate an object it made before the scope closes.
    std::vector<Ref<Component>> pendingWake_;
    int buildDepth_ = 0;
    int buildingScene_ = 0;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;

    TimedQueue gameTimeQueue_;
    TimedQueue realtimeQueue_;
    std::vector<WaitUntilEntry> waitUntil_;
    std::vector<std::shared_ptr<CoroutineRecord>> endOfFrame_;
    std::uint64_t nextSequence_ = 0;

    // Systems are looked up on every raycast and many UI asks: at the index of a number for each
    // system class (handed out on first use), not by comparing type names.
    template <class T>
    static std::size_t SystemClassNumber() {
        static const std::size_t number = nextSystemClassNumber_++;
        return number;
    }
    static inline std::size_t nextSystemClassNumber_ = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // in creation order
    std::vector<EngineSystem*> systemsByNumber_;  // indexed by class number; null: none yet
    std::function<void()> render_;
    bool quitRequested_ = false;
    std::optional<StartFailure> startFailure_;
    bool screenNeverSleeps_ = false;
    bool shuttingDown_ = false;
    std::uint64_t structureVersion_ = 0;
};

template <class T>
T& Engine::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    const std::size_t number = SystemClassNumber<T>();
    if (systemsByNumber_.size() <= number) systemsByNumber_.resize(number + 1, nullptr);
    systemsByNumber_[number] = created.get();
    systems_.push_back(std::move(created));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    const std::size_t wanted = SystemClassNumber<T>();
    return wanted < systemsByNumber_.size() ? static_cast<T*>(systemsByNumber_[wanted]) : nullptr;
}

}  // namespace forecourt

#include "platform/core/GameObject.h"

namespace forecourt {

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Component* component : components_) {
        if (!component || component->destroyed()) continue;
        if (!includeInactive && !component->gameObject().activeInHierarchy()) continue;
        if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (!component || component->destroyed()) continue;
        if (!includeInactive && !component->gameObject().activeInHierarchy()) continue;
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

}  // namespace forecourt
