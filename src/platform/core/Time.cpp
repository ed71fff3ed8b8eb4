/*
 * Reads the current engine's clocks on each call and holds no time itself.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace forecourt {

float Time::deltaTime() { return Engine::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
// Narrowing costs precision in long runs: from 131072 s (about 36 hours) neighbouring floats are
// 1/64 s apart, so short intervals are better measured with timeAsDouble().
float Time::time() { return static_cast<float>(Engine::Current().time()); }
double Time::timeAsDouble() { return Engine::Current().time(); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().unscaledTime()); }
double Time::realtimeSinceStartup() { return Engine::Current().realtime(); }
std::int64_t Time::frameCount() { return Engine::Current().frameCount(); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }

}  // namespace forecourt
