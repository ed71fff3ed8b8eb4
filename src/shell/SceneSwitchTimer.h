#pragma once
// Measures how long the player waits at a scene switch: from the click on a scene-loading button
// to the first frame of what the player came for (the running shift, the map), in wall-clock
// time, whatever the game's frame times. Each measurement is logged once, as
// "Scene switch <what>: <ms> ms", so a run of the game prints its own figures.
#include <chrono>
#include <optional>
#include <string>

namespace forecourt {

class SceneSwitchTimer {
public:
    // A new click restarts the measurement.
    static void Start(std::string target);
    // Logs the time since Start when the switch was to `target`, once.
    static void Arrived(const std::string& target, const std::string& what);
    static bool running() { return start_.has_value(); }

private:
    static std::optional<std::chrono::steady_clock::time_point> start_;
    static std::string target_;
};

}  // namespace forecourt
