/*
 * Links each wait to the engine: co_await suspends the sequence, and await_suspend queues its
 * record to be resumed later. Engine::StartCoroutine fills in that record before the body first
 * runs.
 */
#include "platform/core/Coroutine.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

namespace forecourt {

// Returning normally takes the sequence to its final suspension, where ResumeCoroutine finds it
// done and frees the frame.
void Coroutine::promise_type::unhandled_exception() {
    // A throwing sequence ends; the game goes on, as it would after a script error.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("Coroutine '") + (record ? record->name : "") + "' failed: " + error.what());
    } catch (...) {
        Log::Error(std::string("Coroutine '") + (record ? record->name : "") + "' failed");
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle handle) const {
    Engine::Current().ScheduleGameTime(handle.promise().record, seconds);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle handle) const {
    Engine::Current().ScheduleRealtime(handle.promise().record, seconds);
}

void NextFrame::await_suspend(Coroutine::Handle handle) const {
    // Due at once, yet RunTimedWork holds back work queued in the current frame, so this resumes
    // next frame even at time scale 0.
    Engine::Current().ScheduleGameTime(handle.promise().record, 0.0f);
}

void EndOfFrame::await_suspend(Coroutine::Handle handle) const {
    Engine::Current().ScheduleEndOfFrame(handle.promise().record);
}

void WaitUntil::await_suspend(Coroutine::Handle handle) const {
    Engine::Current().ScheduleWaitUntil(handle.promise().record, predicate);
}

}  // namespace forecourt
