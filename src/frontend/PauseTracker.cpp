/*
 * Merges the minimised and unfocused states into one pause state and tells the engine only when it
 * flips.
 */
#include "frontend/PauseTracker.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

namespace forecourt {

void PauseTracker::Update(bool minimised, bool unfocused) {
    minimised_ = minimised;
    unfocused_ = unfocused;
    const bool paused = minimised || unfocused;
    // Minimising a window that is already unfocused ends here, with both causes recorded.
    if (paused == paused_) return;
    paused_ = paused;
    Log::Info(paused ? "Window hidden or unfocused: game paused" : "Window back: game resumed");
    engine_.DispatchApplicationPause(paused);
}

}  // namespace forecourt
