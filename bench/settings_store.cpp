// The money boxes write two keys per owned station every frame, so the settings store must take
// thousands of sets per frame without touching the disk. These measure 10,000 sets in one go.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/services/SettingsStore.h"

namespace {

constexpr int SetsPerRun = 10'000;

struct Keys {
    std::vector<std::string> ints;
    std::vector<std::string> strings;
    Keys() {
        for (int i = 0; i < SetsPerRun / 2; ++i) {
            ints.push_back("MoneyBoxCurrentMoney_GasStation_" + std::to_string(i));
            strings.push_back("MoneyBoxLastTime_GasStation_" + std::to_string(i));
        }
    }
};

const Keys& SharedKeys() {
    static const Keys keys;
    return keys;
}

void SetAll(forecourt::SettingsStore& store, const Keys& keys, int round) {
    const std::string moment = "-858497539685477" + std::to_string(5808 + round % 1000);
    for (int i = 0; i < SetsPerRun / 2; ++i) {
        store.SetInt(keys.ints[i], i + round);
        store.SetString(keys.strings[i], moment);
    }
}

// The steady state of a running game: the same keys rewritten with new values.
void BM_TenThousandSetsOfExistingKeys(benchmark::State& state) {
    const Keys& keys = SharedKeys();
    forecourt::SettingsStore store;
    SetAll(store, keys, 0);
    int round = 1;
    for (auto _ : state) {
        SetAll(store, keys, round++);
        benchmark::DoNotOptimize(store.dirty());
    }
    state.SetItemsProcessed(state.iterations() * SetsPerRun);
}
BENCHMARK(BM_TenThousandSetsOfExistingKeys)->Unit(benchmark::kMicrosecond);

// The first frame after a fresh start: every set creates its key.
void BM_TenThousandSetsIntoAnEmptyStore(benchmark::State& state) {
    const Keys& keys = SharedKeys();
    for (auto _ : state) {
        forecourt::SettingsStore store;
        SetAll(store, keys, 0);
        benchmark::DoNotOptimize(store.size());
        state.PauseTiming();
        store = forecourt::SettingsStore();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SetsPerRun);
}
BENCHMARK(BM_TenThousandSetsIntoAnEmptyStore)->Unit(benchmark::kMicrosecond);

}  // namespace
