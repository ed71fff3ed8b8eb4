#pragma once
// Frame time as game code sees it. Game time is real time (capped per frame) times the time scale.
// Inside FixedUpdate, deltaTime() is the fixed step.
#include <cstdint>

namespace forecourt {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Game time since the engine started (sum of deltaTime).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace forecourt
