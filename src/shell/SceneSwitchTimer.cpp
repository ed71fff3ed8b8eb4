/*
 * Holds one start time and one target name, which a new Start overwrites, and logs the elapsed
 * milliseconds on arrival.
 */
#include "shell/SceneSwitchTimer.h"

#include <cstdio>

#include "platform/services/Log.h"

namespace forecourt {

std::optional<std::chrono::steady_clock::time_point> SceneSwitchTimer::start_;
std::string SceneSwitchTimer::target_;

void SceneSwitchTimer::Start(std::string target) {
    start_ = std::chrono::steady_clock::now();
    target_ = std::move(target);
}

void SceneSwitchTimer::Arrived(const std::string& target, const std::string& what) {
    // An arrival at another target leaves the measurement running.
    if (!start_ || target != target_) return;
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - *start_;
    // Makes later arrivals return early, so callers may report every frame.
    start_.reset();
    char text[160];
    std::snprintf(text, sizeof text, "Scene switch %s: %.1f ms", what.c_str(), waited.count());
    Log::Info(text);
}

}  // namespace forecourt
