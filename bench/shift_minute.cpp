// One minute of a running shift on the real "GAME3D" scene as the game plays it: its own traffic
// queueing at the pumps, the autopilot serving them as a player would, in headless frames of
// 1/60 s. The minute measured is the shift's second one, when the first cars are at the pumps and
// more keep coming; each iteration starts a fresh shift and plays its first minute untimed.
// Reported per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "ShiftBenchEngine.h"
#include "platform/core/Engine.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/PlayerAutopilot.h"
#include "shift/ShiftContext.h"

namespace forecourt {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr double kFrame = 1.0 / 60.0;

int CarsServed() {
    int served = 0;
    if (const Game3d* shift = ShiftContext::Current().Find<Game3d>())
        for (const Ref<HoseFuel>& pump : shift->hoseFuels_All()) served += pump->carsServed;
    return served;
}

void BM_ShiftMinute(benchmark::State& state) {
    double served = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<Engine> running = ShiftBenchEngine(7, true);
        Engine& engine = *running;
        for (int frame = 0; frame < kFramesPerMinute; ++frame) engine.Frame(kFrame);
        const int servedBefore = CarsServed();
        state.ResumeTiming();
        for (int frame = 0; frame < kFramesPerMinute; ++frame) engine.Frame(kFrame);
        state.PauseTiming();
        const Game3d* shift = ShiftContext::Current().Find<Game3d>();
        if (!shift || !shift->isStarted) state.SkipWithError("the shift ended during the minute");
        served += CarsServed() - servedBefore;
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesPerMinute;
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cars_served"] = served / static_cast<double>(state.iterations());
    state.SetLabel("the second minute of a shift, 3600 frames of 1/60 s per iteration");
}
BENCHMARK(BM_ShiftMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace forecourt
