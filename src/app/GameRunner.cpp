#include "app/GameRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "Version.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "scenes/GameScenes.h"

#if FORECOURT_HAS_FRONTEND
#include "frontend/WindowedRun.h"
#endif

namespace forecourt {

namespace {

std::atomic<bool> stopSignalled{false};

void OnStopSignal(int) { stopSignalled = true; }

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "forecourt: cannot use data folder '%s': %s\n", dir.c_str(),
                     error ? error.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

int RunHeadless(Engine& engine, const AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::int64_t frame = 0;
    while (!engine.quitRequested() && !stopSignalled) {
        if (options.frames && frame >= *options.frames) break;
        double dt;
        if (options.fixedDt) {
            dt = *options.fixedDt;
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine.Frame(dt);
        ++frame;
    }
    return 0;
}

}  // namespace

int RunGame(const AppOptions& options) {
    Log::SetLevel(options.logLevel);
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? std::filesystem::path(Application::DefaultPersistentDataPath()) : std::filesystem::path(options.dataDir);
    if (!PrepareDataDir(dataDir)) return 1;
    Log::SetLogFile((dataDir / "forecourt.log").string());

    RegisterGameScenes();
    const std::string startScene = options.scene.empty() ? DefaultStartScene() : options.scene;
    if (!SceneManager::IsRegistered(startScene)) {
        std::string names;
        for (const std::string& name : SceneManager::RegisteredNames()) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "forecourt: no scene named '%s' (scenes: %s)\n", startScene.c_str(), names.c_str());
        return 2;
    }

    EngineOptions engineOptions;
    engineOptions.dataDir = dataDir;
    engineOptions.assetsDir = options.assetsDir.empty() ? std::filesystem::path(build::kSourceDataDir) : std::filesystem::path(options.assetsDir);
    engineOptions.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(std::random_device{}());
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);
    InstallStopSignals();
    Log::Info("Forecourt " + std::string(build::kVersion) + " starting scene '" + startScene + "'");

    int code = 0;
    if (options.headless) {
        engine.scenes().LoadNow(startScene, LoadSceneMode::Single);
        code = RunHeadless(engine, options);
    } else {
#if FORECOURT_HAS_FRONTEND
        code = RunWindowed(engine, options, startScene, stopSignalled);
#else
        std::fprintf(stderr, "forecourt: this build has no window support; run with --headless\n");
        return 1;
#endif
    }
    engine.DispatchApplicationQuit();
    if (options.stateHash) std::printf("state-hash: %016llx\n", static_cast<unsigned long long>(engine.StateHash()));
    Log::SetLogFile("");
    return code;
}

}  // namespace forecourt
