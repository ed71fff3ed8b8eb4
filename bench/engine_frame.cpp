// Cost of one engine frame with many idle components, and of many settings-store sets in a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

class Idle : public Component {
public:
    void Update() override {}
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; i += 10) {
        GameObject& object = GameObject::Create("o" + std::to_string(i));
        for (int j = 0; j < 10; ++j) object.AddComponent<Idle>();
    }
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.SetLabel(std::to_string(count) + " components, 60 fps frames (includes fixed steps)");
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TenThousandSettingsSetsInAFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;  // memory-only store: no data folder, so no disk write can happen
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i) keys.push_back("MoneyBoxCurrentMoney_GasStation_" + std::to_string(i));
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) Settings::SetInt(keys[static_cast<size_t>(i)], i);
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_TenThousandSettingsSetsInAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace forecourt
