// The engine a shift benchmark runs: the shipped data, the settings in memory (no data folder),
// quiet logs, and "GAME3D" loaded on its own, its player on the autopilot when asked.
#pragma once

#include <cstdint>
#include <memory>

#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "scenes/GameScenes.h"
#include "shift/ShiftContext.h"

namespace forecourt {

inline std::unique_ptr<Engine> ShiftBenchEngine(std::uint64_t seed, bool autopilot = false) {
    Log::SetStderrEnabled(false);
    RegisterGameScenes();
    EngineOptions options;
    options.assetsDir = build::kSourceDataDir;
    options.seed = seed;
    auto engine = std::make_unique<Engine>(options);
    ShiftContext::Of(*engine).autopilotRequested = autopilot;
    engine->scenes().LoadNow("GAME3D", LoadSceneMode::Single);
    return engine;
}

}  // namespace forecourt
