// Writing and reading back a saved game with a 1,000-station network: the text form alone, and the
// whole file path (safe write with fsync and backup; read, parse and check).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "brand_save/SaveGameFile.h"
#include "brand_save/SaveSlotSerializer.h"

namespace {

using namespace forecourt;

// All the benchmarks work on the same slot from LargeNetwork, built before the timed loops: two
// turn it into text and back in memory, and two go through SaveGameFile in a TempFolder. The
// reading ones first make their own input with the matching writer. A failed parse, load or timed
// write marks the run as an error, so its time is not taken for a result.
constexpr int kStations = 1000;

// Every station half grown: two hired workers, one free place, one locked.
SaveSlot LargeNetwork() {
    SaveSlot slot;
    slot.apkVer = "0.1.0";
    slot.isBranded = true;
    // An ampersand must be escaped in XML, so this name is not plain text for the save.
    slot.nameOfBrand = "Bench & Co";
    for (int i = 0; i < kStations; ++i) {
        GasStation station;
        station.name = "Station " + std::to_string(i);
        station.index = i;
        station.price = 4000 * i;
        station.workplaces.resize(4);
        station.Unlock();
        for (int level = 1; level < 4; ++level) station.LevelUp();
        for (int w = 0; w < 2; ++w) {
            // Set after the level-ups, so these two slots end up Busy while the other two keep
            // what Unlock and LevelUp left.
            WorkPlace& workplace = station.workplaces[static_cast<std::size_t>(w)];
            workplace.slotType = TypeOfWorkPlace::Busy;
            workplace.level = 2;
            workplace.efficiency = 35.0f;
            // Four numbers are set aside per station, so names do not repeat: station 2 has
            // workers 8 and 9.
            workplace.workerName = "Worker " + std::to_string(i * 4 + w);
        }
        slot.gasStation->push_back(station);
    }
    return slot;
}

// The path depends only on the process id, so one object at a time may live: its destructor would
// remove the folder under a second one.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() / ("forecourt-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_SerializeSaveSlot(benchmark::State& state) {
    const SaveSlot slot = LargeNetwork();
    const SaveSlotSerializer serializer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = serializer.Serialize(slot);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SerializeSaveSlot)->Unit(benchmark::kMillisecond);

void BM_DeserializeSaveSlot(benchmark::State& state) {
    const SaveSlotSerializer serializer;
    const std::string text = serializer.Serialize(LargeNetwork());
    for (auto _ : state) {
        // A new slot for each pass, so no stations are left over from the pass before; making and
        // destroying it is part of the time.
        SaveSlot slot;
        std::string error;
        if (!serializer.Deserialize(text, slot, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(slot.gasStation->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DeserializeSaveSlot)->Unit(benchmark::kMillisecond);

void BM_WriteSaveFile(benchmark::State& state) {
    const TempFolder folder;
    const SaveGameFile file(folder.path() / "GasStation.xml");
    const SaveSlot slot = LargeNetwork();
    for (auto _ : state) {
        if (!file.Write(slot)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMillisecond);

void BM_LoadSaveFile(benchmark::State& state) {
    const TempFolder folder;
    const SaveGameFile file(folder.path() / "GasStation.xml");
    const SaveSlot slot = LargeNetwork();
    // The result is not checked here: a failed write shows up below as a load that is not Loaded.
    file.Write(slot);
    for (auto _ : state) {
        const SaveLoadResult result = file.Load(SaveSlot{}, 5);
        if (result.outcome != SaveLoadOutcome::Loaded) state.SkipWithError("load did not read the save");
        benchmark::DoNotOptimize(result.slot.gasStation->data());
    }
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMillisecond);

}  // namespace
