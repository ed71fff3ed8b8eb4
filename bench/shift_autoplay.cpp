// A whole five-minute shift on the real "GAME3D" scene with full traffic, the autopilot playing the
// attendant, in headless frames of 1/60 s: what `make sim` plays. Reported per shift, per frame and
// as game seconds per wall second. Peak memory is the whole process's: run
// `/usr/bin/time -v build/release/bench/bench_shift_autoplay` for it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "scenes/GameScenes.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/PlayerAutopilot.h"
#include "shift/ShiftContext.h"

namespace forecourt {
namespace {

constexpr int kShiftFrames = 18000;
constexpr double kFrame = 1.0 / 60.0;

void BM_AutoplayedShift(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    RegisterGameScenes();
    double served = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        EngineOptions options;  // no data folder: settings stay in memory
        options.assetsDir = build::kSourceDataDir;
        options.seed = 1;
        options.headless = true;
        Engine engine(options);
        ShiftContext::Of(engine).autopilotRequested = true;
        engine.scenes().LoadNow("GAME3D", LoadSceneMode::Single);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kShiftFrames; ++frame) engine.Frame(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (const Game3d* shift = ShiftContext::Of(engine).Find<Game3d>())
            for (const Ref<HoseFuel>& pump : shift->hoseFuels_All()) served += pump->carsServed;
    }
    const double shifts = static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(wall / (shifts * kShiftFrames) * 1e6);  // microseconds
    state.counters["game_per_wall"] = benchmark::Counter(shifts * kShiftFrames * kFrame / wall);
    state.counters["cars_served"] = benchmark::Counter(served / shifts);
    state.SetLabel("18000 frames of 1/60 s per iteration; per_frame in microseconds");
}
BENCHMARK(BM_AutoplayedShift)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace forecourt
