// The map with its rewards: the free, video and wheel buttons with their
// countdowns running, the casino panel open and its wheel turning, the ads SDK loaded. Reported:
// the cost of one headless frame (update, layout and the SDK, no drawing), and how often the
// settings file is written in 600 frames of 1/60 s (the goal: only the store's own flush of
// the claims made before the run, nothing written frame after frame).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/DateTime.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "rewards/MapCasino.h"
#include "rewards/RotateAround.h"
#include "scenes/GameScenes.h"

namespace forecourt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The map with the countdowns live (every reward claimed a minute ago), the
// casino panel open and the wheel at full speed with no decay, so it turns for the whole run.
void PrepareScene(Engine& engine, const char* scene) {
    const std::string aMinuteAgo = DateTime::Now().AddSeconds(-60.0).ToStoredMoment();
    for (const char* key : {"timebaseditem_0", "timebaseditem_1", "timebaseditem_2", "WheelOfFortune_TimeBasedItem"})
        engine.settings().SetString(key, aMinuteAgo);
    RegisterGameScenes();
    engine.scenes().LoadNow(scene, LoadSceneMode::Single);
    for (int i = 0; i < 180; ++i) engine.Frame(kFrame);  // the SDK starts and loads its ads
    MapCasino& casino = *MapCasino::Instance;
    casino.OpenCasinoInfo();
    casino.PlayWheelOfFortune(3000);
    casino.WheelRotate->slowDown = false;
    engine.Frame(kFrame);
}

// The settings file is replaced by a rename on every write, so a new inode is a new write.
ino_t InodeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

void BM_RewardsFrame(benchmark::State& state, const char* scene) {
    Log::SetStderrEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("forecourt-bench-rewards-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    EngineOptions options;
    options.dataDir = data;
    options.assetsDir = build::kSourceDataDir;
    options.seed = 7;
    {
        Engine engine(options);
        PrepareScene(engine, scene);
        for (auto _ : state) engine.Frame(kFrame);

        // Disk writes in 600 frames, counted apart from the timing above.
        engine.settings().Save();
        const std::filesystem::path file = data / "settings";
        int writes = 0;
        ino_t last = InodeOf(file);
        for (int frame = 0; frame < 600; ++frame) {
            engine.Frame(kFrame);
            const ino_t now = InodeOf(file);
            if (now != last) ++writes;
            last = now;
        }
        state.counters["settings_writes_in_600_frames"] = writes;
        state.SetLabel("1/60 s frames, casino open, wheel turning, three countdowns");
    }
    std::filesystem::remove_all(data);
}
// The whole map, and the rewards alone ("Rewards": the same buttons, panels and ads without the
// city, its markers and money boxes), to tell the rewards' share from the map's.
BENCHMARK_CAPTURE(BM_RewardsFrame, map, "game")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RewardsFrame, rewards_alone, "Rewards")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace forecourt
