/*
 * Holds a component's side of its coroutines and delayed calls. The records are shared with the
 * engine's queues, so stopping or cancelling sets flags that the engine checks when a queue entry
 * comes up. StartCoroutine and Invoke hand the new work to the engine, which runs it.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

namespace forecourt {

Component::~Component() {
    // Frames of sequences that never finished belong to this component; release them with it.
    for (const auto& record : coroutines_) {
        // The queues may still hold these records: a sequence that destroyed its own object is
        // still running, and an OnDestroy may have asked for an Invoke after the engine cancelled
        // them. Neither may reach back into this component once it is gone.
        record->owner = nullptr;
        // A running frame is not suspended, and destroying it would be undefined behaviour. With a
        // stop requested, Engine::ResumeCoroutine destroys it at its next suspension.
        if (record->finished || record->running) continue;
        record->finished = true;
        record->handle.destroy();
    }
    for (const auto& record : invokes_) {
        record->owner = nullptr;
        record->cancelled = true;
    }
}

const std::string& Component::objectName() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told, as it reads the new value to choose between OnEnable and
    // OnDisable.
    enabled_ = enabled;
    gameObject_->engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::StartCoroutine(Coroutine sequence, std::string name) {
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("Coroutine '" + name + "' not started: object '" + gameObject_->name + "' is inactive");
        // The sequence has not run at all yet; its destructor frees the frame on return.
        return;
    }
    gameObject_->engine().StartCoroutine(*this, std::move(sequence), std::move(name));
}

void Component::StopCoroutine(std::string_view name) {
    // Loops over a copy, because stopping a suspended sequence erases its record from coroutines_
    // through ForgetCoroutine.
    const auto running = coroutines_;
    for (const auto& record : running)
        if (record->name == name) gameObject_->engine().StopCoroutineRecord(record);
}

void Component::StopAllCoroutines() {
    const auto running = coroutines_;
    for (const auto& record : running) gameObject_->engine().StopCoroutineRecord(record);
}

int Component::runningCoroutineCount() const {
    // A sequence that stopped itself stays listed until it suspends, but is no longer counted.
    return static_cast<int>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                          [](const auto& record) { return !record->finished && !record->stopRequested; }));
}

void Component::ForgetCoroutine(const CoroutineRecord* record) {
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                     [record](const auto& entry) { return entry.get() == record; }),
                      coroutines_.end());
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // A negative interval marks a single call; an interval of 0 would repeat every frame.
    InvokeRepeating(std::move(name), seconds, -1.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> call) {
    if (destroyed_) return;
    auto record = std::make_shared<InvokeRecord>();
    record->owner = this;
    record->name = std::move(name);
    record->call = std::move(call);
    record->interval = interval;
    // Finished single calls are marked cancelled too, so this keeps the list from growing with
    // each Invoke.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& r) { return r->cancelled; }),
                   invokes_.end());
    invokes_.push_back(record);
    gameObject_->engine().ScheduleInvoke(record, seconds);
}

void Component::CancelInvoke(std::string_view name) {
    // Only flagged: the engine's queue still holds the record, and RunInvoke skips it when it
    // comes due.
    for (const auto& record : invokes_)
        if (record->name == name) record->cancelled = true;
}

void Component::CancelInvoke() {
    for (const auto& record : invokes_) record->cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [name](const auto& record) { return !record->cancelled && record->name == name; });
}

bool Component::IsInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(), [](const auto& record) { return !record->cancelled; });
}

}  // namespace forecourt
