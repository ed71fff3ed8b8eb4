/*
 * Gives the present moment from a replacement function when one is set, else from the system
 * clock.
 */
#include "platform/services/Clock.h"

#include <mutex>
#include <utility>

namespace forecourt {

namespace {

struct ClockState {
    std::mutex mutex;
    std::function<DateTime()> replacement;
};

ClockState& State() {
    // Never deleted, so the clock still works for code running during static destruction.
    static ClockState* state = new ClockState();
    return *state;
}

}  // namespace

DateTime Clock::Now() {
    std::function<DateTime()> replacement;
    {
        ClockState& state = State();
        std::lock_guard lock(state.mutex);
        replacement = state.replacement;
    }
    // Called on a copy outside the lock, so a replacement may itself call SetForTests or Reset
    // without deadlock.
    return replacement ? replacement() : DateTime::SystemNow();
}

void Clock::SetForTests(std::function<DateTime()> now) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.replacement = std::move(now);
}

void Clock::Reset() { SetForTests(nullptr); }

}  // namespace forecourt
