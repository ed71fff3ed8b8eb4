// The map at scale: 1,000 owned stations with four busy workers each. Per-frame cost of all their
// money boxes, the set-up after a day away, what reaches the disk in 600 idle frames, and one
// confirmed purchase of the real map (8 stations) written durably.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/GameScenes.h"

namespace forecourt {
namespace {

// BusyNetwork makes the station list, BuildBoxes gives each station a box tied to it by index, and
// EngineOnDisk gives an engine a folder of its own where real writes matter. Each benchmark makes
// its engine first and its objects after, with all of that outside the timed loop. The purchase
// benchmark uses none of the made-up stations: it loads the map scene and works through the
// Instance objects found there.
constexpr int kStations = 1000;
constexpr double kFrame = 1.0 / 60.0;

// Owns a folder for as long as the object lives. The process id keeps two runs at once apart, and
// the name keeps benchmarks in one process apart. Pass it by reference, since a copy's destructor
// would remove the folder too.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("forecourt-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

SharedGasStationList BusyNetwork() {
    auto stations = std::make_shared<GasStationList>();
    for (int i = 0; i < kStations; ++i) {
        GasStation station;
        station.index = i;
        station.workplaces.resize(4);
        station.Unlock();
        for (WorkPlace& workplace : station.workplaces) {
            workplace.slotType = TypeOfWorkPlace::Busy;
            workplace.level = 2;
            workplace.efficiency = 35.0f;
        }
        stations->push_back(station);
    }
    return stations;
}

// A marker's box with its visible parts, as the map scene gives it.
std::vector<MapMoneyBox*> BuildBoxes(const SharedGasStationList& stations) {
    std::vector<MapMoneyBox*> boxes;
    for (int i = 0; i < kStations; ++i) {
        GameObject& marker = GameObject::Create("Station " + std::to_string(i));
        auto& box = marker.AddComponent<MapMoneyBox>();
        // Prices repeat every eight stations: 1.6 for station 0, up to 3.0 for station 7, then 1.6
        // again for station 8.
        box.avgFuelPrice = 1.6f + 0.2f * static_cast<float>(i % 8);
        box.maxMoney = 1.0e7f;
        box.moneyBox = GameObject::Create("MoneyBox", marker);
        box.coinAnimations = GameObject::Create("Coins", marker);
        box.moneyMaxIndicator = GameObject::Create("Full", marker);
        box.moneyLabel = GameObject::Create("Amount", marker).AddComponent<UILabel>();
        box.fillBar = GameObject::Create("Bar", marker).AddComponent<UISprite>();
        // Comes last, so the set-up runs with the price, the cap and the visible parts already in
        // place.
        box.Initialization(GasStationRef(stations, i));
        boxes.push_back(&box);
    }
    return boxes;
}

// An engine whose settings and saves go to `folder`, as a real run's do.
std::unique_ptr<Engine> EngineOnDisk(const TempFolder& folder) {
    EngineOptions options;
    options.dataDir = folder.path();
    options.headless = true;
    return std::make_unique<Engine>(options);
}

// Run with 0 and then 1; the difference between the two times is the cost of the 1,000 boxes. The
// station list is built in both runs, so only the boxes differ.
void BM_MoneyBoxesPerFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;  // memory-only settings: the frame's own cost, no disk
    const SharedGasStationList stations = BusyNetwork();
    const bool withBoxes = state.range(0) == 1;
    if (withBoxes) BuildBoxes(stations);
    engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    state.SetLabel(withBoxes ? "1000 busy boxes, whole engine frame" : "empty engine frame (baseline)");
}
BENCHMARK(BM_MoneyBoxesPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SetUpAfter24HoursAway(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const SharedGasStationList stations = BusyNetwork();
    const std::vector<MapMoneyBox*> boxes = BuildBoxes(stations);
    const std::string dayAgo = (DateTime::Now() - TimeSpan::FromHours(24)).ToStoredMoment();
    std::vector<std::string> keys;
    for (int i = 0; i < kStations; ++i) keys.push_back(MapMoneyBox::kTimeKey + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        // Put back before every pass, untimed, so that each pass starts from the same stored
        // moment whatever the last one wrote. The moment is fixed before the loop, so the time
        // away is 24 hours plus the run so far.
        for (const std::string& key : keys) Settings::SetString(key, dayAgo);
        state.ResumeTiming();
        for (MapMoneyBox* box : boxes) box->Initialization(box->gasStation);
    }
    state.SetLabel("1000 boxes set up at once (a resume)");
}
BENCHMARK(BM_SetUpAfter24HoursAway)->Unit(benchmark::kMillisecond);

// Gives 0 when stat fails, so a file that first appears between two calls also shows as a change,
// from 0 to its inode.
ino_t InodeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

void BM_DiskWritesIn600IdleFrames(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    TempFolder folder("idle");
    // Declared after the folder, so the engine is destroyed first and still has its folder while
    // it shuts down.
    const std::unique_ptr<Engine> running = EngineOnDisk(folder);
    Engine& engine = *running;
    const SharedGasStationList stations = BusyNetwork();
    BuildBoxes(stations);
    // Writes out what building the boxes stored, so that it is not counted as a write of the idle
    // frames.
    Settings::Save();
    const std::filesystem::path settings = folder.path() / "settings";
    const std::filesystem::path save = folder.path() / "GasStation.xml";
    int settingsWrites = 0, saveWrites = 0;
    for (auto _ : state) {
        ino_t settingsInode = InodeOf(settings), saveInode = InodeOf(save);
        for (int frame = 0; frame < 600; ++frame) {
            engine.Frame(kFrame);
            // Every replacement is a new file (written beside, then renamed over).
            const ino_t nowSettings = InodeOf(settings), nowSave = InodeOf(save);
            settingsWrites += nowSettings != settingsInode ? 1 : 0;
            saveWrites += nowSave != saveInode ? 1 : 0;
            settingsInode = nowSettings;
            saveInode = nowSave;
        }
    }
    state.counters["settings_writes"] = settingsWrites;
    state.counters["save_writes"] = saveWrites;
    state.SetLabel("600 frames of 1/60 s = 10 s of play; the settings flush at most once a second");
}
// The counts add up over iterations, so a single one is needed for them to mean writes in 600
// frames.
BENCHMARK(BM_DiskWritesIn600IdleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ConfirmedPurchaseToDurableFile(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    TempFolder folder("purchase");
    const std::unique_ptr<Engine> running = EngineOnDisk(folder);
    Engine& engine = *running;
    RegisterGameScenes();
    Resources::SetRoot(Application::dataPath());
    engine.scenes().LoadNow("game", LoadSceneMode::Single);
    // A frame runs before the two Instance pointers are dereferenced below; both must be set by
    // then.
    engine.Frame(kFrame);
    NetworkOfGasStation& network = *NetworkOfGasStation::Instance;
    MapGasStationTransactions& transactions = *MapGasStationTransactions::Instance;
    network.GasStationsSelectionManager->SelectCurrentGasStation(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass undoes the last purchase: level 1 first, then the price, then money for one
        // more. Without this the level would climb and the money shrink from pass to pass.
        GasStation& station = (*network.gasStations)[0];
        station.level = 1;
        station.NewPriceUpgrade();
        Settings::SetInt(RewardedVideoController::kCurrencyKey, 1000000);
        transactions.OpenUpgradeGasStationDialogWindow();
        state.ResumeTiming();
        // Debit, level-up, the saved game written with fsync and the settings flushed with it.
        transactions.TransactionDialogYes();
    }
    state.SetLabel("8-station map: GasStation.xml and settings, each temp + fsync + rename + folder fsync");
}
BENCHMARK(BM_ConfirmedPurchaseToDurableFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace forecourt
