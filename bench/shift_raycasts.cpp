// The cars' forward probes on the real "GAME3D" scene: after two simulated minutes of the shift,
// with its cars on the road and at the pumps, every car casts the ray its driver casts each frame
// (from its forward point, `distanceStopping` ahead, on its raycast mask) against the scene's
// colliders. Reported per ray; the colliders stand still while it runs, as between two frames.
#include <benchmark/benchmark.h>

#include <memory>

#include <vector>

#include "ShiftBenchEngine.h"
#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Log.h"
#include "scenes/GameScenes.h"
#include "traffic/CarDriver.h"

namespace forecourt {
namespace {

struct Probe {
    Vector3 origin, direction;
    float reach;
    int mask;
};

void BM_ShiftCarProbeRaycast(benchmark::State& state) {
    const std::unique_ptr<Engine> running = ShiftBenchEngine(1);
    Engine& engine = *running;
    for (int frame = 0; frame < 2 * 60 * 60; ++frame) engine.Frame(1.0 / 60.0);

    std::vector<Probe> probes;
    for (const CarDriver* driver : engine.FindObjectsOfType<CarDriver>()) {
        const GameObject* point = driver->forwardPoint.get();
        if (!point) continue;
        probes.push_back({point->transform().position(), point->transform().forward(), driver->distanceStopping,
                          driver->maskRaycast});
    }
    if (probes.empty()) {
        state.SkipWithError("no car on the scene");
        return;
    }
    size_t next = 0;
    long hits = 0;
    for (auto _ : state) {
        const Probe& probe = probes[next++ % probes.size()];
        hits += Physics::Raycast(probe.origin, probe.direction, probe.reach, probe.mask) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["cars"] = static_cast<double>(probes.size());
    state.counters["colliders"] = static_cast<double>(engine.System<PhysicsWorld>().colliderCount());
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShiftCarProbeRaycast);

}  // namespace
}  // namespace forecourt
