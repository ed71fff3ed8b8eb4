#include "app/GameRunner.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "Version.h"
#include "app/FrameStats.h"
#include "app/GameInput.h"
#include "app/HeadlessScriptHost.h"
#include "app/InputScript.h"
#include "app/InstallLayout.h"
#include "app/PadNames.h"
#include "app/ScreenshotNames.h"
#include "app/ScriptRunner.h"
#include "app/StopSignals.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/WindowMode.h"
#include "brand_save/SaveLoadXML.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"
#include "platform/services/WriteTogether.h"
#include "shell/NewGame.h"
#include "shell/TouchControls.h"
#include "platform/services/SettingsStore.h"
#include "scenes/GameScenes.h"
#include "scenes/shift/ShiftReport.h"
#include "scenes/UnreadableFileScene.h"
#include "shell/GameOptions.h"
#include "shift/ShiftContext.h"

#if FORECOURT_HAS_FRONTEND
#include "app/FrontendModule.h"
#endif

namespace forecourt {

namespace {

// What stands in the way of a data folder at `dir`, in words, or empty when it is usable.
std::string DataDirProblem(const std::filesystem::path& dir) {
    std::error_code error;
    // exists follows the link while is_symlink looks at the link itself, so the pair is true just
    // for a link whose target is missing. It is tested before any folder is created, so that the
    // message can name the target.
    if (std::filesystem::is_symlink(dir, error) && !std::filesystem::exists(dir, error)) {
        return "it is a symbolic link to '" + std::filesystem::read_symlink(dir, error).string() +
               "', which does not exist";
    }
    // A folder that already exists is not an error here, and missing parents are made as well.
    std::filesystem::create_directories(dir, error);
    if (error) return error.message();
    if (!std::filesystem::is_directory(dir, error)) return "not a folder";
    return {};
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    const std::string problem = DataDirProblem(dir);
    if (!problem.empty()) {
        std::fprintf(stderr, "forecourt: cannot use data folder '%s': %s\n", dir.c_str(), problem.c_str());
        return false;
    }
    return true;
}

// Before anything reads the folder, what a killed run left half done is finished or dropped, so
// the game starts on whole files: a New game's moves, a purchase's saved game and debit, and the
// temporary files of writes that never ended (this process holds the folder's lock, so every
// one of them is left over, whatever pid it names).
bool FinishInterruptedWrites(const std::filesystem::path& dir) {
    for (const char* name : {"settings", SaveLoadXML::kFileName, SaveLoadXML::kJournalName}) RemoveStaleTemporaryFiles(dir / name, true);
    const new_game::MoveResult newGame = new_game::FinishInterrupted(dir);
    if (!newGame.ok) {
        std::fprintf(stderr, "forecourt: cannot finish the New game begun earlier: %s\n", newGame.error.c_str());
        return false;
    }
    const JournalRecovery purchase = FinishInterruptedWrite(dir / SaveLoadXML::kJournalName);
    switch (purchase.outcome) {
    case JournalRecovery::Outcome::None: break;
    case JournalRecovery::Outcome::Completed:
    case JournalRecovery::Outcome::Dropped: Log::Info(purchase.message); break;
    case JournalRecovery::Outcome::SetAside: Log::Warning(purchase.message); break;
    case JournalRecovery::Outcome::Failed:
        std::fprintf(stderr, "forecourt: %s\n", purchase.message.c_str());
        return false;
    }
    return true;
}

// Asked before each headless frame: the game wants to quit, a signal arrived, or the engine
// recorded a start failure.
bool StopRequested(const Engine& engine) { return engine.quitRequested() || StopSignalled() || engine.startFailure(); }

// The exit code and message of a run that could not go on, or whose last save of a file failed.
int FinalExitCode(const Engine& engine, int code) {
    // A start failure outranks everything else, and the list of unsaved files is then not printed.
    if (const auto& failure = engine.startFailure()) {
        std::fprintf(stderr, "forecourt: %s\n", failure->message.c_str());
        return kStartFailedExitCode;
    }
    const std::vector<FileWriteFailure> unsaved = FilesWhoseLastWriteFailed();
    for (const FileWriteFailure& failed : unsaved) {
        std::fprintf(stderr, "forecourt: not saved: %s\n", failed.error.c_str());
    }
    // Any unsaved file replaces the code passed in, even that of a failed script; with none, the
    // code passes through unchanged.
    return unsaved.empty() ? code : kNotSavedExitCode;
}

using Clock = std::chrono::steady_clock;

std::filesystem::path ScreenshotFolder(const std::filesystem::path& dataDir) { return dataDir / "screenshots"; }

int RunHeadless(Engine& engine, const AppOptions& options, GameInput& input, ScriptRunner* script,
                FrameStats* stats) {
    auto last = Clock::now();
    std::int64_t frame = 0;
    while (!StopRequested(engine)) {
        // Tested before the frame runs, so a limit of 0 runs no frame and a limit of 3 runs frames
        // 0, 1 and 2.
        if (options.frames && frame >= *options.frames) break;
        double dt;
        // A fixed step does not look at the clock, and nothing in this loop sleeps, so the game
        // can run faster than real time. Without it, each step is the real time since the previous
        // reading.
        if (options.fixedDt) {
            dt = *options.fixedDt;
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        if (stats) stats->BeginFrame();
        // The script acts before input.BeginFrame, so look movement and wheel notches it makes are
        // published for this same engine frame and not the next.
        if (script) script->BeforeFrame(dt);
        input.BeginFrame(static_cast<float>(dt));
        engine.Frame(dt);
        // Nothing is drawn here, so the render time is 0 and the whole wall time counts as update.
        if (stats) stats->EndFrame(0.0);
        ++frame;
    }
    return 0;
}

#if FORECOURT_HAS_FRONTEND
SinkButton ToSink(PointerButton button) { return button == PointerButton::Left ? SinkButton::Left : SinkButton::Right; }
PointerButton FromSink(SinkButton button) { return button == SinkButton::Left ? PointerButton::Left : PointerButton::Right; }

// The window's input, handed to the game's input.
class WindowInput final : public InputSink {
public:
    explicit WindowInput(GameInput& input) : input_(input) {}
    void KeyDown(std::string_view key) override { input_.KeyDown(key); }
    void KeyUp(std::string_view key) override { input_.KeyUp(key); }
    void PointerDown(const Vector2& point, SinkButton button) override { input_.PointerDown(point, FromSink(button)); }
    void PointerMove(const Vector2& point) override { input_.PointerMove(point); }
    void PointerUp(const Vector2& point, SinkButton button) override { input_.PointerUp(point, FromSink(button)); }
    void TypeText(std::string_view utf8) override { input_.TypeText(utf8); }
    void Wheel(float notches) override { input_.Wheel(notches); }
    void ReleaseAll() override { input_.ReleaseAll(); }
    void Touched() override { TouchControls::NoteTouch(); }
    void BeginFrame(float frameSeconds) override { input_.BeginFrame(frameSeconds); }
    void PadConnected(std::string_view name, bool connected) override { input_.pad().Connected(name, connected); }
    void PadButton(std::string_view button, bool down) override {
        if (const auto known = PadButtonNamed(button)) input_.pad().Button(*known, down);
    }
    void PadAxis(std::string_view axis, float value) override {
        if (const auto known = PadAxisNamed(axis)) input_.pad().Axis(*known, value);
    }

private:
    GameInput& input_;
};

// A script in the window: keys go through the window's own key handling (so F11 and F12 act
// as on the keyboard), pointer moves through the same input as the mouse, the script's game
// controller is a virtual one the window sees as plugged in, and screenshots are read back from
// the drawn picture.
class WindowScriptHost final : public ScriptHost {
public:
    explicit WindowScriptHost(InputSink& sink) : sink_(sink) {}
    // control_ is null until this call, and the key, window size, screenshot and pad methods use
    // it unchecked. RunInWindow attaches it at the start of each beforeFrame hook, ahead of the
    // script.
    void Attach(WindowControl& control) { control_ = &control; }

    void Key(std::string_view key, bool down) override { control_->InjectKey(key, down); }
    void PointerDown(const Vector2& point, PointerButton button) override { sink_.PointerDown(point, ToSink(button)); }
    void PointerMove(const Vector2& point) override { sink_.PointerMove(point); }
    void PointerUp(const Vector2& point, PointerButton button) override { sink_.PointerUp(point, ToSink(button)); }
    void TypeText(std::string_view utf8) override { sink_.TypeText(utf8); }
    Vector2 windowSize() const override { return control_->drawableSize(); }
    // True means the request was made, not that the picture was written. A failure comes back
    // later through TakeScreenshotFailure, which is why the error text is left untouched.
    bool Screenshot(const std::filesystem::path& file, std::string&) override {
        control_->RequestScreenshot(file);
        return true;
    }
    std::optional<std::string> TakeScreenshotFailure() override { return control_->TakeScreenshotFailure(); }
    bool PadAttach(bool attach, std::string& error) override {
        return attach ? control_->virtualPad().Attach(error) : control_->virtualPad().Detach(error);
    }
    bool PadButton(std::string_view button, bool down, std::string& error) override {
        return control_->virtualPad().SetButton(button, down, error);
    }
    bool PadAxis(std::string_view axis, float value, std::string& error) override {
        return control_->virtualPad().SetAxis(axis, value, error);
    }

private:
    InputSink& sink_;
    WindowControl* control_ = nullptr;
};

int RunInWindow(Engine& engine, const AppOptions& options, const std::string& startScene,
                const std::filesystem::path& dataDir, GameInput& input, const InputScript* script,
                std::unique_ptr<ScriptRunner>& runner, FrameStats* stats) {
    const bool failedBeforeStart = engine.startFailure().has_value();
    WindowInput sink(input);
    WindowScriptHost host(sink);
    if (script) runner = std::make_unique<ScriptRunner>(*script, host, engine);
    WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = engine.System<WindowMode>().fullscreen();
    config.vsync = game_options::IsOn(engine.settings(), OptionId::Vsync);
    config.fixedDt = options.fixedDt;
    config.frames = options.frames;
    config.nextScreenshotPath = [folder = ScreenshotFolder(dataDir)] { return NextScreenshotPath(folder); };
    WindowedHooks hooks;
    hooks.input = &sink;
    bool messageShown = failedBeforeStart;
    hooks.beforeFrame = [&](WindowControl& control, double frameSeconds) {
        host.Attach(control);
        // A file that cannot be read stops the game in its tracks; the player is told which and why.
        if (!messageShown && engine.startFailure() && engine.startFailure()->file) {
            messageShown = true;
            engine.scenes().LoadNow(kUnreadableFileScene, LoadSceneMode::Single);
        }
        if (runner) runner->BeforeFrame(frameSeconds);
    };
    if (stats) {
        hooks.frameStarting = [stats] { stats->BeginFrame(); };
        hooks.frameTimed = [stats](double renderSeconds) { stats->EndFrame(renderSeconds); };
    }
    const std::string firstScene = failedBeforeStart ? std::string(kUnreadableFileScene) : startScene;
    return RunWindowedFromModule(engine, config, firstScene, StopSignalled(), std::move(hooks));
}
#endif

// Every file is written by now: the quit save waited for a settings write under way and made
// its own, saved games are written as they change, and the log is closed. What is left in memory
// goes with the process; only what it printed has to be flushed.
[[noreturn]] void EndProcess(int code) {
    // _Exit flushes no stdio buffers and runs no destructors or atexit handlers, so output still
    // buffered by printf would be lost without this.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace

int RunGame(const AppOptions& options, RunEnd end) {
    Log::SetLevel(options.logLevel);
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? std::filesystem::path(Application::DefaultPersistentDataPath()) : std::filesystem::path(options.dataDir);
    if (!PrepareDataDir(dataDir)) return 1;
    // Taken before the log is opened: a refused second copy must not write into the first's log.
    DataFolderLock::Outcome folderLock = DataFolderLock::Take(dataDir);
    if (!folderLock.lock) {
        std::fprintf(stderr, "forecourt: %s\n", folderLock.error.c_str());
#if FORECOURT_HAS_FRONTEND
        // Started from a desktop launcher, stderr is seen by nobody; a scripted run has nobody to
        // close the box.
        if (!options.headless && options.script.empty())
            ShowRefusalFromModule("Forecourt", folderLock.error + ".\n\nData folder: " + dataDir.string());
#endif
        return 1;
    }
    Log::SetLogFile((dataDir / "forecourt.log").string());
    if (!FinishInterruptedWrites(dataDir)) {
        Log::SetLogFile("");
        return 1;
    }

    RegisterGameScenes();
    const std::string startScene =
        !options.scene.empty() ? options.scene : options.autoplay ? AutoplayStartScene() : DefaultStartScene();
    if (!SceneManager::IsRegistered(startScene)) {
        std::string names;
        for (const std::string& name : SceneManager::RegisteredNames()) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "forecourt: no scene named '%s' (scenes: %s)\n", startScene.c_str(), names.c_str());
        return 2;
    }

    EngineOptions engineOptions;
    engineOptions.dataDir = dataDir;
    engineOptions.assetsDir = options.assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(options.assetsDir);
    engineOptions.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(std::random_device{}());
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);
    ShiftContext::Of(engine).autopilotRequested = options.autoplay;
    Log::Info("Forecourt " + std::string(build::kVersion) + " (commit " + build::SourceCommit() + ") starting scene '" + startScene + "'");
    game_options::CheckStored(engine.settings());
    game_options::ApplyToEngine(engine);
    // What the window opens as; headless, what the options row shows all the same.
    engine.System<WindowMode>().Settle(options.fullscreen || game_options::IsOn(engine.settings(), OptionId::Fullscreen));

    std::optional<InputScript> script;
    if (!options.script.empty()) {
        ScriptParseResult parsed = InputScriptParser::Load(options.script);
        if (!parsed.ok()) {
            std::fprintf(stderr, "forecourt: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }
    FrameStats stats;
    FrameStats* statsOrNull = options.frameStats ? &stats : nullptr;
    GameInput input(engine);
    std::unique_ptr<ScriptRunner> runner;

    int code = 0;
    if (options.headless) {
        HeadlessScriptHost host(input, Vector2(static_cast<float>(options.width), static_cast<float>(options.height)),
                                ScreenshotFolder(dataDir));
        if (script) runner = std::make_unique<ScriptRunner>(*script, host, engine);
        if (!engine.startFailure()) {
            engine.scenes().LoadNow(startScene, LoadSceneMode::Single);
            code = RunHeadless(engine, options, input, runner.get(), statsOrNull);
        }
    } else {
#if FORECOURT_HAS_FRONTEND
        code = RunInWindow(engine, options, startScene, dataDir, input, script ? &*script : nullptr, runner, statsOrNull);
        if (code == kNoWindowExitCode) return code;
#else
        std::fprintf(stderr, "forecourt: this build has no window support; run with --headless\n");
        return 1;
#endif
    }
    if (runner && runner->failed()) {
        std::fprintf(stderr, "forecourt: input script failed: %s\n", runner->failure().c_str());
        code = ScriptRunner::kFailedExitCode;
    }
    if (options.frameStats) std::printf("%s\n", stats.Report().c_str());
    // A played script is checked by the same figures as a simulated shift.
    if (options.autoplay || runner)
        for (const std::string& line : ShiftReportLines()) std::printf("%s\n", line.c_str());
    if (const int signal = StopSignalNumber()) Log::Info("Stopped by signal " + std::to_string(signal) + "; saving");
    engine.DispatchApplicationQuit();
    code = FinalExitCode(engine, code);
    if (options.stateHash) std::printf("state-hash: %016llx\n", static_cast<unsigned long long>(engine.StateHash()));
    engine.settings().FinishPendingWrite();
    Log::SetLogFile("");
    if (end == RunEnd::EndProcess) EndProcess(code);
    return code;
}

}  // namespace forecourt
