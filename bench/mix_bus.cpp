// The sound device asks for 1024 frames every 23 ms and the bus mixes them on its thread while
// the game waits for nothing but the bus's lock: this measures one such buffer with as many
// voices as a busy forecourt has (engines at their pitch, loops, one-shots), limiter working.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/MixBus.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;

forecourt::MixBus::Samples Noise(std::size_t count, unsigned seed) {
    auto samples = std::make_shared<std::vector<float>>(count);
    unsigned state = seed;
    for (float& value : *samples) {
        state = state * 1664525u + 1013904223u;
        value = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
    return samples;
}

void MixOneBuffer(benchmark::State& state) {
    forecourt::MixBus bus(kRate);
    const auto voices = static_cast<int>(state.range(0));
    for (int v = 0; v < voices; ++v) {
        forecourt::VoiceSettings settings;
        settings.loop = true;
        settings.pitch = 0.9f + 0.05f * static_cast<float>(v % 20);  // engines at every speed
        settings.pan = std::sin(static_cast<float>(v));
        settings.gain = 0.8f;
        bus.Start(static_cast<forecourt::VoiceId>(v + 1), Noise(kRate, static_cast<unsigned>(v) + 1), settings);
    }
    std::vector<float> out(kBuffer * 2);
    for (auto _ : state) {
        bus.Render(out.data(), kBuffer);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBuffer));
}
BENCHMARK(MixOneBuffer)->Arg(1)->Arg(16)->Arg(48);

}  // namespace
