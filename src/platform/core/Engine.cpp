#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Snapshot.h"
#include "platform/core/StateHasher.h"
#include "platform/services/Log.h"
#include "platform/services/RandomGenerator.h"
#include "platform/services/Resources.h"
#include "platform/services/SettingsStore.h"

namespace forecourt {

namespace {
Engine* currentEngine = nullptr;

// When a wait of `seconds` started at `now` is over. Waits and frame times are floats, so the
// clock can fall just short of the exact due time: five frames of 0.02f add up to 0.0999999978 s
// while 0.1f is 0.1000000015 s, and the wait would end a frame late. Both roundings stay within a
// few parts in ten million of the wait; a millionth of it covers them and is far below a frame.
double DueTime(double now, float seconds) {
    const double wait = seconds > 0.0f ? seconds : 0.0;
    return now + wait * (1.0 - 1e-6);
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(currentEngine) {
    currentEngine = this;
    const auto settingsFile = options_.dataDir.empty() ? std::filesystem::path() : options_.dataDir / "settings";
    settings_ = std::make_unique<SettingsStore>(settingsFile);
    settings_->Load();
    if (const auto& unreadable = settings_->loadFailure()) {
        ReportStartFailure({"cannot read the settings file " + unreadable->Message(), unreadable});
    }
    random_ = std::make_unique<RandomGenerator>(options_.seed);
    scenes_ = std::make_unique<SceneManagerState>(*this);
    if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
}

Engine::~Engine() {
    shuttingDown_ = true;
    DestroyEverything();
    systemsByNumber_.clear();
    systems_.clear();
    if (currentEngine == this) {
        currentEngine = previous_;
        return;
    }
    // Ended before an engine started after it: that one stays current, and the one that would
    // have come back after it must not be this engine, about to be freed.
    for (Engine* later = currentEngine; later; later = later->previous_) {
        if (later->previous_ != this) continue;
        later->previous_ = previous_;
        break;
    }
    Log::Error("An engine ended while a later one was current: engines end in the reverse order of their start");
    assert(!"engines end in the reverse order of their start");
}

Engine& Engine::Current() {
    if (!currentEngine) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() { return currentEngine; }

// ---------------------------------------------------------------- frame

void Engine::Frame(double realDeltaSeconds) {
    AdvanceTime(realDeltaSeconds);
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    RunTimedWork();
    RunLateUpdates();
    ForEachSystem([this](EngineSystem& system) { system.LateFrame(unscaledDeltaTime_); });
    if (render_) render_();
    RunEndOfFrame();
    RunPendingDestroys();
    scenes_->RunPendingLoads();
    RunPendingDestroys();
    CompactComponents();
    // The once-a-second flush counts the wall clock, not the frames' time: a headless run at a
    // fixed frame time simulates minutes in a second and would otherwise write every few frames.
    settings_->SaveIfDue(WallSeconds());
}

double Engine::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void Engine::SetTimeScale(float scale) {
    // Game time is a running sum: one NaN or infinite frame would spoil it for the rest of the run.
    if (!std::isfinite(scale)) {
        Log::Error("Time scale " + std::to_string(scale) + " ignored: it is not a finite number");
        return;
    }
    timeScale_ = scale < 0.0f ? 0.0f : scale;
}

void Engine::AdvanceTime(double realDelta) {
    // No frame lasts a negative, NaN or infinite time; the clocks are running sums and would never recover.
    if (!(realDelta > 0.0) || !std::isfinite(realDelta)) realDelta = 0.0;
    unscaledDeltaTime_ = static_cast<float>(std::min(realDelta, static_cast<double>(kMaxFrameDelta)));
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    realtime_ += realDelta;
    ++frameCount_;
}

void Engine::RunStarts() {
    // A waiting component can start only once it is enabled and its object active, and both come
    // with a change of the structure; without one since the last pass, none of them can.
    if (pendingStart_.empty() || startsCheckedAt_ == structureVersion_) return;
    startsCheckedAt_ = structureVersion_;  // a Start that changes the structure brings the next pass
    // Components of inactive objects wait here frame after frame: they keep their places in the
    // list rather than being copied into a new one each frame.
    std::vector<Ref<Component>> waiting;
    waiting.swap(pendingStart_);  // Starts may queue new components meanwhile
    size_t kept = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].get();
        if (!component || component->destroyed_ || component->started_) continue;
        if (component->awoken_ && component->enabled_ && component->gameObject_->activeInHierarchy()) {
            component->started_ = true;
            ListInFrameHooks(*component);
            component->Start();
        } else {
            if (kept != i) waiting[kept] = std::move(waiting[i]);
            ++kept;
        }
    }
    waiting.resize(kept);
    // Keep creation order: the ones still waiting go before any queued during these Starts.
    waiting.insert(waiting.end(), std::make_move_iterator(pendingStart_.begin()),
                   std::make_move_iterator(pendingStart_.end()));
    pendingStart_.swap(waiting);
}

template <class F>
void Engine::ForEachSystem(F&& visit) {
    // By index: a system's step may run game code that creates the first instance of another
    // system, which grows the list; the new one joins from the next pass.
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) visit(*systems_[i]);
}

bool Engine::IsLive(const Component* component) {
    return component && component->started_ && component->enabled_ && !component->destroyed_ &&
           component->gameObject_->activeInHierarchy();
}

template <class F>
void Engine::ForEachLiveComponent(F&& visit) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (IsLive(components_[i])) visit(*components_[i]);
}

template <class F>
void Engine::RunFrameHook(std::vector<size_t>& slots, unsigned char hook, F&& visit) {
    // The pass's place is kept in the engine: a hook that brings a component to life inserts it
    // into this list, before or after the place (see ListInFrameHooks).
    runningHook_ = {&slots, 0, slots.size()};
    for (; runningHook_.index < runningHook_.count; ++runningHook_.index) {
        Component* component = components_[slots[runningHook_.index]];
        if (!IsLive(component)) continue;
        visit(*component);
        // Looked up again: the hook may have destroyed its own component.
        if (components_[slots[runningHook_.index]] == component && (component->emptyFrameHooks_ & hook)) {
            emptyFrameHooksByClass_[std::type_index(typeid(*component))] |= hook;
            frameHookSlotsStale_ = true;
        }
    }
    runningHook_ = {};
}

void Engine::LearnEmptyFrameHooks(Component& component) {
    const auto known = emptyFrameHooksByClass_.find(std::type_index(typeid(component)));
    if (known != emptyFrameHooksByClass_.end()) component.emptyFrameHooks_ |= known->second;
}

void Engine::ListInFrameHooks(Component& component) {
    if (!IsLive(&component)) return;
    LearnEmptyFrameHooks(component);
    const std::pair<std::vector<size_t>*, unsigned char> lists[] = {{&updateSlots_, Component::kUpdateHook},
                                                                    {&lateUpdateSlots_, Component::kLateUpdateHook},
                                                                    {&fixedUpdateSlots_, Component::kFixedUpdateHook}};
    for (const auto& [slots, hook] : lists) {
        if ((component.emptyFrameHooks_ & hook) || (component.frameHookLists_ & hook)) continue;
        component.frameHookLists_ |= hook;
        const auto at = std::lower_bound(slots->begin(), slots->end(), component.engineSlot_);
        const auto position = static_cast<size_t>(at - slots->begin());
        slots->insert(at, component.engineSlot_);
        // In the running pass, one created before the component being visited is passed over, as
        // it would have been had it been live from the start of the pass; one created after it is
        // visited in turn.
        if (runningHook_.slots != slots) continue;
        ++runningHook_.count;
        if (position <= runningHook_.index) ++runningHook_.index;
    }
}

void Engine::DropDormantFromFrameHooks() {
    for (std::vector<size_t>* slots : {&updateSlots_, &lateUpdateSlots_, &fixedUpdateSlots_}) {
        std::erase_if(*slots, [this](size_t slot) {
            Component* component = components_[slot];
            if (IsLive(component)) return false;
            if (component) component->frameHookLists_ = 0;
            return true;
        });
    }
    frameHooksMayHoldDormant_ = false;
}

void Engine::RebuildFrameHookSlots() {
    updateSlots_.clear();
    lateUpdateSlots_.clear();
    fixedUpdateSlots_.clear();
    for (Component* component : components_) {
        if (!component) continue;
        component->frameHookLists_ = 0;
        ListInFrameHooks(*component);
    }
    frameHookSlotsStale_ = false;
    frameHooksMayHoldDormant_ = false;
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // A tiny tolerance keeps 0.02 + 0.02 + ... from missing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        inFixedStep_ = true;
        RunFrameHook(fixedUpdateSlots_, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        ForEachSystem([this](EngineSystem& system) { system.FixedStepBodies(fixedDeltaTime_); });
        ForEachSystem([this](EngineSystem& system) { system.FixedStepEvents(fixedDeltaTime_); });
        inFixedStep_ = false;
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // A frame can never owe more than its own steps; a backlog would make every later frame slow.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixedDeltaTime_);
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::RunUpdates() {
    RunFrameHook(updateSlots_, Component::kUpdateHook, [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunFrameHook(lateUpdateSlots_, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

// ---------------------------------------------------------------- timed work

void Engine::ScheduleGameTime(const std::shared_ptr<CoroutineRecord>& record, float seconds) {
    gameTimeQueue_.push(TimedEntry{DueTime(time_, seconds), nextSequence_++, frameCount_, record, nullptr, {}});
}

void Engine::ScheduleRealtime(const std::shared_ptr<CoroutineRecord>& record, float seconds) {
    realtimeQueue_.push(TimedEntry{DueTime(realtime_, seconds), nextSequence_++, frameCount_, record, nullptr, {}});
}

void Engine::ScheduleEndOfFrame(const std::shared_ptr<CoroutineRecord>& record) { endOfFrame_.push_back(record); }

void Engine::ScheduleWaitUntil(const std::shared_ptr<CoroutineRecord>& record, std::function<bool()> predicate) {
    waitUntil_.push_back(WaitUntilEntry{record, std::move(predicate), frameCount_});
}

void Engine::ScheduleInvoke(const std::shared_ptr<InvokeRecord>& record, float seconds) {
    gameTimeQueue_.push(TimedEntry{DueTime(time_, seconds), nextSequence_++, frameCount_, nullptr, record, {}});
}

void Engine::RunTimedWork() {
    // Work queued during this frame waits for the next one, even when it is already due.
    auto runDue = [this](TimedQueue& queue, double now) {
        while (!queue.empty()) {
            const TimedEntry& top = queue.top();
            if (top.due > now || top.frameQueued >= frameCount_) break;
            TimedEntry entry = top;
            queue.pop();
            if (entry.coroutine) {
                ResumeCoroutine(entry.coroutine);
            } else if (entry.invoke) {
                RunInvoke(entry.invoke);
            } else if (GameObject* target = entry.destroyTarget.get()) {
                RequestDestroy(*target, 0.0f);
            }
        }
    };
    runDue(gameTimeQueue_, time_);
    runDue(realtimeQueue_, realtime_);

    std::vector<WaitUntilEntry> waiting;
    waiting.swap(waitUntil_);
    for (WaitUntilEntry& entry : waiting) {
        if (entry.record->finished) continue;
        if (entry.frameQueued < frameCount_ && entry.predicate()) {
            ResumeCoroutine(entry.record);
        } else {
            waitUntil_.push_back(std::move(entry));
        }
    }
}

void Engine::RunInvoke(const std::shared_ptr<InvokeRecord>& record) {
    if (record->cancelled || !record->owner || record->owner->destroyed_) return;
    if (record->interval < 0.0f) {
        record->cancelled = true;  // done: IsInvoking is false inside the call
        record->call();
        return;
    }
    record->call();
    if (!record->cancelled && !record->owner->destroyed_) ScheduleInvoke(record, record->interval);
}

void Engine::StartCoroutine(Component& owner, Coroutine sequence, std::string name) {
    auto record = std::make_shared<CoroutineRecord>();
    Coroutine::Handle handle = sequence.Release();
    record->handle = handle;
    record->owner = &owner;
    record->name = std::move(name);
    handle.promise().record = record;
    owner.coroutines_.push_back(record);
    ResumeCoroutine(record);
}

void Engine::ResumeCoroutine(const std::shared_ptr<CoroutineRecord>& recordRef) {
    const std::shared_ptr<CoroutineRecord> record = recordRef;  // may be erased from its owner below
    if (record->finished || record->running) return;
    if (!record->stopRequested) {
        record->running = true;
        record->handle.resume();
        record->running = false;
    }
    if (record->stopRequested || record->handle.done()) {
        record->finished = true;
        record->handle.destroy();
        if (record->owner) record->owner->ForgetCoroutine(record.get());
    }
}

void Engine::StopCoroutineRecord(const std::shared_ptr<CoroutineRecord>& recordRef) {
    const std::shared_ptr<CoroutineRecord> record = recordRef;
    if (record->finished) return;
    record->stopRequested = true;
    // A sequence that stops itself ends when it next suspends; any other ends now.
    if (!record->running) ResumeCoroutine(record);
}

void Engine::RunEndOfFrame() {
    std::vector<std::shared_ptr<CoroutineRecord>> due;
    due.swap(endOfFrame_);
    for (const auto& record : due) ResumeCoroutine(record);
}

// ---------------------------------------------------------------- objects

int Engine::buildingSceneHandle() const {
    if (buildingScene_ != 0) return buildingScene_;
    return scenes_->defaultSceneHandle();
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->gameObject().destroying_) {
        // Its destruction has listed the tree already: a child added now would outlive its parent.
        Log::Error("Object '" + name + "' not made a child of '" + parent->gameObject().name +
                   "': that object is being destroyed; it is destroyed at the end of the frame instead");
        GameObject& refused = CreateObject(std::move(name), nullptr);
        refused.activeSelf_ = refused.activeInHierarchy_ = false;
        RequestDestroy(refused, 0.0f);
        return refused;
    }
    std::unique_ptr<GameObject> created(new GameObject(*this, std::move(name)));
    GameObject& object = *created;
    object.engineSlot_ = objects_.size();
    objects_.push_back(std::move(created));
    ++liveObjects_;
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        object.sceneHandle_ = parent->gameObject().sceneHandle_;
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        object.sceneHandle_ = buildingSceneHandle();
        roots_.push_back(&object);
    }
    return object;
}

void Engine::ReparentRoot(GameObject& object, bool becameRoot) {
    if (becameRoot) {
        roots_.push_back(&object);
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    }
}

int Engine::RootSiblingIndex(const GameObject& object) const {
    int index = 0;
    for (const GameObject* root : roots_) {
        if (root == &object) return index;
        if (root->sceneHandle_ == object.sceneHandle_) ++index;
    }
    return -1;
}

std::vector<GameObject*> Engine::Roots(int sceneHandle) const {
    std::vector<GameObject*> result;
    for (GameObject* root : roots_)
        if (!root->destroyed_ && (sceneHandle == 0 || root->sceneHandle_ == sceneHandle)) result.push_back(root);
    return result;
}

GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view head = nameOrPath.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->destroyed_ || root->name != head || !root->activeInHierarchy()) continue;
            Transform* found = root->transform().Find(nameOrPath.substr(slash + 1));
            if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
        return nullptr;
    }
    for (const auto& object : objects_)
        if (object && !object->destroyed_ && object->activeInHierarchy() && object->name == nameOrPath)
            return object.get();
    return nullptr;
}

void Engine::RegisterComponent(Component& component) {
    NoteStructureChanged();
    component.engineSlot_ = components_.size();
    components_.push_back(&component);
    LearnEmptyFrameHooks(component);
    if (buildDepth_ > 0) {
        component.waitingToWake_ = true;
        pendingWake_.emplace_back(component);
    } else if (component.gameObject_->activeInHierarchy()) {
        Wake(component);
    }
}

void Engine::Wake(Component& component) {
    if (component.destroyed_ || component.waitingToWake_ || !component.gameObject_->activeInHierarchy()) return;
    const Ref<Component> alive(component);
    if (!component.awoken_) {
        component.awoken_ = true;
        NoteStructureChanged();
        pendingStart_.push_back(alive);
        component.Awake();
    }
    if (alive && !component.destroyed_ && component.enabled_ && component.gameObject_->activeInHierarchy())
        component.OnEnable();
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ > 0) return;
    std::vector<Ref<Component>> alive;
    alive.swap(engine_.pendingWake_);
    for (auto& ref : alive) {
        if (Component* component = ref.get()) component->waitingToWake_ = false;
    }
    for (auto& ref : alive) {
        Component* component = ref.get();
        // An earlier Awake that showed this one's object has woken it already, OnEnable included;
        // waking it again here would run OnEnable a second time.
        if (component && !component->awoken_) engine_.Wake(*component);
    }
}

void Engine::OnActivationChanged(GameObject& object, bool nowActive) {
    NoteStructureChanged();
    const auto takesOnDisable = [](const Component& component) {
        return component.awoken_ && component.enabled_ && !component.waitingToWake_;
    };
    if (nowActive) {
        for (const auto& component : object.components_) ListInFrameHooks(*component);
    } else {
        frameHooksMayHoldDormant_ = true;
        // Switching off calls nothing on a component that takes no OnDisable and runs no
        // coroutine; the objects a scene builds hidden (its dialogs) hold only such components.
        const bool anyToCall = std::any_of(object.components_.begin(), object.components_.end(), [&](const auto& component) {
            return !component->destroyed_ && (takesOnDisable(*component) || !component->coroutines_.empty());
        });
        if (!anyToCall) return;
    }
    const Snapshot<Ref<Component>, 4> components(object.components_, [](const auto& component) { return Ref<Component>(component.get()); });
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        if (!component || component->destroyed_) continue;
        if (nowActive) {
            Wake(*component);
        } else {
            if (takesOnDisable(*component)) component->OnDisable();
            if (ref) component->StopAllCoroutines();
        }
    }
}

void Engine::OnComponentEnabledChanged(Component& component) {
    NoteStructureChanged();
    if (component.enabled_) {
        ListInFrameHooks(component);
    } else {
        frameHooksMayHoldDormant_ = true;
    }
    if (!component.awoken_ || component.waitingToWake_ || component.destroyed_ ||
        !component.gameObject_->activeInHierarchy())
        return;
    if (component.enabled_) {
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Engine::RequestDestroy(GameObject& object, float delaySeconds) {
    if (object.destroyed_) return;
    if (delaySeconds > 0.0f) {
        gameTimeQueue_.push(TimedEntry{DueTime(time_, delaySeconds), nextSequence_++, frameCount_, nullptr, nullptr,
                                       Ref<GameObject>(object)});
        return;
    }
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingDestroys_.emplace_back(object);
}

void Engine::RequestDestroy(Component& component) {
    if (component.destroyed_ || component.destroyRequested_) return;
    component.destroyRequested_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Engine::RunPendingDestroys() {
    // OnDestroy may ask for more destroys; they happen in this same pass.
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroys_);
        for (auto& ref : components)
            if (Component* component = ref.get()) DestroyComponentNow(*component);
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingDestroys_);
        for (auto& ref : objects)
            if (GameObject* object = ref.get()) DestroyTree(*object);
    }
}

void Engine::DestroyImmediate(GameObject& object) { DestroyTree(object); }

void Engine::DestroyTree(GameObject& root) {
    if (root.destroyed_ || root.destroying_) return;
    root.destroyRequested_ = true;
    // From here on the tree takes no new components, children or parents (each refused with an
    // error): what this walk has not listed would outlive it or be freed under its new parent.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        object->destroying_ = true;
        for (Transform* child : object->transform_.children()) stack.push_back(&child->gameObject());
    }
    // Deactivating first runs OnDisable (children before parents) and ends coroutines.
    if (root.activeInHierarchy_) {
        root.activeSelf_ = false;
        root.RefreshActiveInHierarchy();
    }
    // Children first, as a parent's OnDestroy may still look at its children.
    std::vector<GameObject*> order;
    std::vector<std::pair<GameObject*, bool>> expanding{{&root, false}};
    while (!expanding.empty()) {
        auto [object, expanded] = expanding.back();
        expanding.pop_back();
        if (expanded) {
            order.push_back(object);
            continue;
        }
        expanding.push_back({object, true});
        const auto& children = object->transform_.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) expanding.push_back({&(*it)->gameObject(), false});
    }
    for (GameObject* object : order) {
        object->destroyed_ = true;
        // By index: a component refused during an OnDestroy still joins the list (born destroyed),
        // which may move it.
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.destroyed_) continue;
            c.StopAllCoroutines();
            c.CancelInvoke();
            if (c.awoken_) c.OnDestroy();
            c.destroyed_ = true;
            NoteStructureChanged();
            object->ForgetLookups();
            components_[c.engineSlot_] = nullptr;
            ++deadComponentSlots_;
        }
    }
    if (root.transform_.parent_) {
        root.transform_.DetachFromParent();
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    }
    for (GameObject* object : order) EraseObject(*object);
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    if (component.awoken_ && component.enabled_ && component.gameObject_->activeInHierarchy()) component.OnDisable();
    component.StopAllCoroutines();
    component.CancelInvoke();
    if (component.awoken_) component.OnDestroy();
    component.destroyed_ = true;
    NoteStructureChanged();
    component.gameObject_->ForgetLookups();
    components_[component.engineSlot_] = nullptr;
    ++deadComponentSlots_;
    auto& owned = component.gameObject_->components_;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; }),
                owned.end());
}

void Engine::EraseObject(GameObject& object) {
    const size_t slot = object.engineSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != &object) return;
    --liveObjects_;
    objects_[slot].reset();
}

void Engine::CompactComponentSlots() {
    // The living keep their order; the hook lists follow them to their new slots.
    constexpr size_t kGone = ~size_t{0};
    movedSlots_.resize(components_.size());
    size_t next = 0;
    for (size_t slot = 0; slot < components_.size(); ++slot) {
        Component* component = components_[slot];
        if (!component) {
            movedSlots_[slot] = kGone;
            continue;
        }
        movedSlots_[slot] = next;
        component->engineSlot_ = next;
        components_[next++] = component;
    }
    components_.resize(next);
    for (std::vector<size_t>* slots : {&updateSlots_, &lateUpdateSlots_, &fixedUpdateSlots_}) {
        size_t kept = 0;
        for (size_t slot : *slots)
            if (movedSlots_[slot] != kGone) (*slots)[kept++] = movedSlots_[slot];
        slots->resize(kept);
    }
    deadComponentSlots_ = 0;
}

void Engine::CompactComponents() {
    // Every pass over the components skips the empty slots; closing them up is a pass over all
    // of them, worth it once an eighth are empty (a shift destroys something most seconds).
    if (deadComponentSlots_ > 0 && deadComponentSlots_ * 8 >= components_.size()) CompactComponentSlots();
    if (frameHookSlotsStale_) RebuildFrameHookSlots();
    if (frameHooksMayHoldDormant_) DropDormantFromFrameHooks();
    if (objects_.size() > 64 && liveObjects_ < objects_.size() / 2) {
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineSlot_ = i;
    }
}

void Engine::MarkDontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    const int handle = scenes_->dontDestroyOnLoadHandle();
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->sceneHandle_ = handle;
        for (Transform* child : current->transform_.children()) stack.push_back(&child->gameObject());
    }
}

void Engine::DestroyRoots(const std::function<bool(const GameObject&)>& doomed) {
    std::vector<Ref<GameObject>> roots;
    roots.reserve(roots_.size());
    for (GameObject* root : roots_)
        if (!root->destroyed_ && doomed(*root)) roots.emplace_back(root);
    for (const Ref<GameObject>& ref : roots) {
        GameObject* root = ref.get();
        // Gone with an earlier root, or adopted by another object (it goes with that one).
        if (!root || root->destroyed_ || root->transform_.parent_ || !doomed(*root)) continue;
        DestroyTree(*root);
    }
}

void Engine::DestroyEverything() {
    // Repeat: an OnDestroy may create objects.
    for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) DestroyRoots([](const GameObject&) { return true; });
    pendingStart_.clear();
    pendingWake_.clear();
    waitUntil_.clear();
    endOfFrame_.clear();
    gameTimeQueue_ = TimedQueue();
    realtimeQueue_ = TimedQueue();
}

// ---------------------------------------------------------------- application

void Engine::DispatchApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    if (paused) settings_->Save();
}

void Engine::ReportStartFailure(StartFailure failure) {
    if (startFailure_) return;
    Log::Error("Cannot go on: " + failure.message);
    startFailure_ = std::move(failure);
}

void Engine::DispatchApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    settings_->Save();
}

// ---------------------------------------------------------------- state hash

namespace {
void HashTree(StateHasher& hash, const GameObject& object) {
    hash.Text(object.name);
    hash.Plain(static_cast<unsigned char>(object.activeSelf()));
    const Transform& t = object.transform();
    hash.Plain(t.localPosition());
    hash.Plain(t.localRotation());
    hash.Plain(t.localScale());
    for (const auto& component : object.components())
        if (!component->destroyed()) component->HashState(hash);
    const std::uint64_t children = t.children().size();
    hash.Plain(children);
    for (const Transform* child : t.children()) HashTree(hash, child->gameObject());
}
}  // namespace

std::uint64_t Engine::StateHash() const {
    StateHasher hash;
    for (const GameObject* root : roots_)
        if (!root->destroyed_) HashTree(hash, *root);
    settings_->ForEach([&hash](std::string_view key, const SettingValue& value) {
        hash.Text(key);
        hash.Plain(static_cast<unsigned char>(value.index()));
        if (const int* i = std::get_if<int>(&value)) hash.Plain(*i);
        if (const float* f = std::get_if<float>(&value)) hash.Plain(*f);
        if (const std::string* s = std::get_if<std::string>(&value)) hash.Text(*s);
    });
    return hash.value();
}

}  // namespace forecourt
