#include "frontend/WindowedRun.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "frontend/GameWindow.h"
#include "frontend/GamepadInput.h"
#include "frontend/GlSceneRenderer.h"
#include "frontend/GlUiRenderer.h"
#include "frontend/MixerAudioBackend.h"
#include "frontend/MultisampleTarget.h"
#include "frontend/PauseTracker.h"
#include "frontend/SdlKeyNames.h"
#include "frontend/TextCache.h"
#include "frontend/TextureCache.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/WindowMode.h"
#include "platform/render/Image.h"
#include "platform/render/Multisampling.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Everything that lives while the window is open. Construction order matters: the GL objects
// need the context, and go before it.
class WindowSession final : public WindowControl {
public:
    WindowSession(Engine& engine, const WindowConfig& config, const std::atomic<bool>& stop, WindowedHooks hooks)
        : engine_(engine), config_(config), stop_(stop), hooks_(std::move(hooks)), pause_(engine) {}
    ~WindowSession() override;

    bool Open(std::string& error);
    void Run(const std::string& startScene);

    Vector2 drawableSize() const override {
        return {static_cast<float>(window_.drawableWidth()), static_cast<float>(window_.drawableHeight())};
    }
    void InjectKey(std::string_view key, bool down) override { OnKey(key, down, false); }
    void RequestScreenshot(const std::filesystem::path& file) override { pendingScreenshot_ = file; }
    std::optional<std::string> TakeScreenshotFailure() override {
        auto failure = std::move(screenshotFailure_);
        screenshotFailure_.reset();
        return failure;
    }
    VirtualPad& virtualPad() override {
        StartPads();  // a script may plug its pad in before the first picture is up
        return pads_;
    }

private:
    void StartAudio();
    void StartPads();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void OnKey(std::string_view key, bool down, bool repeat);
    void Render();
    void WriteScreenshot(const std::filesystem::path& file);
    void ResizeUi();
    void FollowWindowMode();
    void ApplyScreenSleep();

    Engine& engine_;
    const WindowConfig& config_;
    const std::atomic<bool>& stop_;
    WindowedHooks hooks_;
    GameWindow window_;
    GamepadInput pads_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    MultisampleTarget multisample_;
    int samples_ = 0;
    bool closeRequested_ = false;
    PauseTracker pause_;
    bool looking_ = false;
    Vector2 lookPoint_{0.0f};
    std::optional<std::filesystem::path> pendingScreenshot_;
    std::optional<std::string> screenshotFailure_;
    double renderSeconds_ = 0.0;
    std::optional<bool> screenSleepBlocked_;
    bool audioStarted_ = false;
    bool padsStarted_ = false;
};

WindowSession::~WindowSession() {
    if (RenderWorld* world = engine_.FindSystem<RenderWorld>(); world && world->renderer() == scene_.get())
        world->SetRenderer(nullptr);
    engine_.SetRenderCallback(nullptr);
    // The mixer goes with the window; whatever plays during the quit hooks plays silently.
    if (auto* audio = engine_.FindSystem<AudioSystem>()) audio->SetBackend(nullptr);
    ui_.reset();
    scene_.reset();
    texts_.reset();
    textures_.reset();
}

bool WindowSession::Open(std::string& error) {
    if (!window_.Open(config_.title, config_.width, config_.height, config_.fullscreen, error, config_.vsync)) return false;
    engine_.System<WindowMode>().Settle(config_.fullscreen);
    Log::Info("Window " + std::to_string(window_.drawableWidth()) + "x" + std::to_string(window_.drawableHeight()) +
              ", OpenGL " + window_.glDescription());
    textures_ = std::make_unique<TextureCache>();
    texts_ = std::make_unique<TextCache>();
    scene_ = std::make_unique<GlSceneRenderer>(*textures_, *texts_);
    ui_ = std::make_unique<GlUiRenderer>(*textures_, *texts_);
    if (!scene_->Init(error) || !ui_->Init(error)) {
        error = "the renderer could not start: " + error;
        return false;
    }
    RenderWorld& world = engine_.System<RenderWorld>();
    world.SetRenderer(scene_.get());
    world.defaultMultisampling = Multisampling::DefaultFor(window_.glRenderer());
    samples_ = Multisampling::Chosen(engine_.settings(), world.defaultMultisampling);
    Log::Info("Multisampling " + (samples_ > 0 ? std::to_string(samples_) + "x" : std::string("off")));
    engine_.SetRenderCallback([this] { Render(); });
    ResizeUi();
    SDL_StartTextInput();
    return true;
}

// The sound device opens once the first picture is up, so a slow device does not hold back the
// first frame; the first frame plays on the silent backend, and its loops carry over. It opens
// on the main thread, as SDL asks of starting and stopping its subsystems (its init is not
// thread-safe against the window's event calls); a missing device costs that one frame SDL's
// wait for its device-watching thread.
void WindowSession::StartAudio() {
    audioStarted_ = true;
    std::string error;
    if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error)) {
        engine_.System<AudioSystem>().SetBackend(std::move(mixer));
    } else {
        Log::Info("No sound device (" + error + "); playing silently");
    }
}

// Controllers start after the first picture too (SDL's controller support takes about a
// millisecond to start); the ones already plugged in arrive as "added" events all the same.
void WindowSession::StartPads() {
    if (padsStarted_) return;
    padsStarted_ = true;
    if (std::string padError; !pads_.Start(padError)) Log::Info("No game controllers (" + padError + ")");
}

void WindowSession::ResizeUi() {
    // The size must be read afresh before it is passed on, or the UI would be laid out for the old
    // one.
    window_.RefreshSize();
    UISystem::Of(engine_).SetScreenSize(window_.drawableWidth(), window_.drawableHeight());
}

// The game's wish (F11, the options row) is carried out here, and what came of it goes back: the
// window's real state, and the reason when that is not what was asked.
void WindowSession::FollowWindowMode() {
    WindowMode& mode = engine_.System<WindowMode>();
    if (const std::optional<bool> wish = mode.TakeRequest()) {
        if (std::string error; !window_.RequestFullscreen(*wish, error)) {
            const std::string failure = (*wish ? "Fullscreen failed: " : "Leaving fullscreen failed: ") + error;
            Log::Warning(failure);
            mode.Fail(window_.fullscreen(), failure);
        }
    }
    if (const std::optional<GameWindow::SwitchEnd> end = window_.CheckSwitch()) {
        if (end->failure) {
            Log::Warning(*end->failure);
            mode.Fail(end->fullscreen, *end->failure);
        } else {
            mode.Settle(end->fullscreen);
        }
    }
    // The picture, the layout and the pointer follow the window every frame, so a size event that
    // told SDL's belief rather than the window's is put right as soon as the window shows otherwise.
    if (window_.RefreshSize()) UISystem::Of(engine_).SetScreenSize(window_.drawableWidth(), window_.drawableHeight());
}

void WindowSession::Run(const std::string& startScene) {
    engine_.scenes().LoadNow(startScene, LoadSceneMode::Single);
    auto last = Clock::now();
    std::int64_t frame = 0;
    while (!stop_ && !closeRequested_ && !engine_.quitRequested()) {
        if (config_.frames && frame >= *config_.frames) break;
        ++frame;
        if (hooks_.frameStarting) hooks_.frameStarting();
        // The first frame is drawn before the window's first events are read (SDL builds its
        // keyboard map then, about 0.6 ms): nothing a player did can be among them yet, and the
        // size they may bring was taken as the window opened.
        if (frame > 1) HandleEvents();
        if (stop_ || closeRequested_) break;
        FollowWindowMode();
        const auto now = Clock::now();
        const double dt = config_.fixedDt ? *config_.fixedDt : Seconds(now - last);
        last = now;
        if (hooks_.beforeFrame) hooks_.beforeFrame(*this, dt);
        if (hooks_.input) hooks_.input->BeginFrame(static_cast<float>(dt));
        renderSeconds_ = 0.0;
        engine_.Frame(dt);
        ApplyScreenSleep();
        if (pause_.minimised()) {
            // Nothing to show; do not spin a core while the player is elsewhere.
            SDL_Delay(50);
        } else {
            // The software rasteriser does most of its work in the swap, so it counts as drawing.
            const auto presentStart = Clock::now();
            window_.Present();
            renderSeconds_ += Seconds(Clock::now() - presentStart);
        }
        if (hooks_.frameTimed) hooks_.frameTimed(renderSeconds_);
        if (!audioStarted_) StartAudio();
        StartPads();
    }
}

// The game asks for the screen to stay awake during a shift; the desktop's screen saver follows
// that wish, and only when it changes.
void WindowSession::ApplyScreenSleep() {
    const bool block = engine_.screenNeverSleeps();
    // An empty optional equals neither true nor false, so the first frame goes through and sets
    // the screen saver either way.
    if (screenSleepBlocked_ == block) return;
    screenSleepBlocked_ = block;
    if (block) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void WindowSession::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        InputSink* input = hooks_.input;
        switch (event.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const std::string key = GameKeyName(event.key.keysym.sym);
                if (!key.empty()) OnKey(key, event.type == SDL_KEYDOWN, event.key.repeat != 0);
                break;
            }
            case SDL_TEXTINPUT:
                if (input) input->TypeText(event.text.text);
                break;
            case SDL_FINGERDOWN:
                if (input) input->Touched();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (!input || (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)) break;
                if (event.button.which == SDL_TOUCH_MOUSEID) input->Touched();
                const bool right = event.button.button == SDL_BUTTON_RIGHT;
                const Vector2 point = right && looking_ ? lookPoint_ : window_.ToDrawable(event.button.x, event.button.y);
                const SinkButton button = right ? SinkButton::Right : SinkButton::Left;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    if (right) {
                        // Captured while looking, so the view keeps turning at the window's edge.
                        looking_ = true;
                        lookPoint_ = point;
                        SDL_SetRelativeMouseMode(SDL_TRUE);
                    }
                    input->PointerDown(point, button);
                } else {
                    if (right) {
                        looking_ = false;
                        SDL_SetRelativeMouseMode(SDL_FALSE);
                    }
                    input->PointerUp(point, button);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                if (input) {
                    const float notches = event.wheel.preciseY;
                    input->Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
                }
                break;
            case SDL_MOUSEMOTION:
                if (!input) break;
                if (looking_) {
                    lookPoint_ += window_.ToDrawable(event.motion.xrel, event.motion.yrel);
                    input->PointerMove(lookPoint_);
                } else {
                    input->PointerMove(window_.ToDrawable(event.motion.x, event.motion.y));
                }
                break;
            default:
                pads_.HandleEvent(event, input);
                break;
        }
    }
}

void WindowSession::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ResizeUi();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            pause_.SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The window may come back in another size, so the UI is fitted before the pause is
            // lifted.
            ResizeUi();
            pause_.SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases of keys and buttons held now go to another window; without this they
            // would stay down in the game.
            if (hooks_.input) hooks_.input->ReleaseAll();
            // A look in progress ends too, or the mouse would stay captured while the player is
            // elsewhere.
            if (looking_) {
                looking_ = false;
                SDL_SetRelativeMouseMode(SDL_FALSE);
            }
            pause_.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            pause_.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        default:
            break;
    }
}

void WindowSession::OnKey(std::string_view key, bool down, bool repeat) {
    // F11 is the game's, like the options row it shares its setting with.
    if (key == "F12") {
        if (down && !repeat && config_.nextScreenshotPath) pendingScreenshot_ = config_.nextScreenshotPath();
        return;
    }
    InputSink* input = hooks_.input;
    if (!input) return;
    // Held keys repeat only where repeating means something: deleting text.
    if (repeat && key != "Backspace") return;
    if (down) {
        input->KeyDown(key);
    } else {
        input->KeyUp(key);
    }
}

void WindowSession::Render() {
    if (pause_.minimised()) return;
    const auto start = Clock::now();
    const int width = window_.drawableWidth(), height = window_.drawableHeight();
    RenderWorld& world = engine_.System<RenderWorld>();
    const SceneSize scene = multisample_.Begin(width, height, samples_, world.sceneResolution);
    scene_->RenderWindowCameras(world, scene.width, scene.height);
    multisample_.End();
    ui_->Render(engine_, width, height, engine_.realtime());
    if (pendingScreenshot_) {
        WriteScreenshot(*pendingScreenshot_);
        pendingScreenshot_.reset();
    }
    texts_->EndFrame();
    renderSeconds_ = Seconds(Clock::now() - start);
}

void WindowSession::WriteScreenshot(const std::filesystem::path& file) {
    const int width = window_.drawableWidth(), height = window_.drawableHeight();
    std::vector<std::uint8_t> rows(static_cast<size_t>(width) * height * 3);
    // Rows are packed without padding to match the buffer: at width 101 a row is 303 bytes, which
    // the default alignment of 4 would stretch to 304.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run from the bottom; the picture's from the top.
    Image picture(width, height);
    const size_t stride = static_cast<size_t>(width) * 3;
    // Picture row 0 takes GL row height - 1, row 1 the one below it, and so on.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride,
                    picture.pixels().data() + y * stride);
    std::string error;
    if (picture.WritePng(file, error)) {
        Log::Info("Took screenshot to: " + file.string());
    } else {
        Log::Error(error);
        // Kept for TakeScreenshotFailure, since the request was made earlier and its caller is no
        // longer waiting for an answer.
        screenshotFailure_ = error;
    }
}

}  // namespace

// Returns 0 after a normal run and kNoWindowExitCode when the window or a renderer could not
// start, with the reason on stderr.
int RunWindowed(Engine& engine, const WindowConfig& config, const std::string& startScene,
                const std::atomic<bool>& stopSignalled, WindowedHooks hooks) {
    std::string error;
    int code = 0;
    {
        // The inner block ends the session, and with it the window and GL objects, before SDL_Quit
        // takes SDL down beneath them.
        WindowSession session(engine, config, stopSignalled, std::move(hooks));
        if (session.Open(error)) {
            session.Run(startScene);
        } else {
            std::fprintf(stderr,
                         "forecourt: cannot open the game window: %s.\n"
                         "Run 'forecourt --headless' to play without a window.\n",
                         error.c_str());
            code = kNoWindowExitCode;
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace forecourt

extern "C" bool ForecourtShowRefusal(const char* title, const char* text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0;
}

// C linkage gives the entry point a plain, unmangled symbol name. The parameters are still C++
// types, so both sides must be built with matching definitions of them.
extern "C" int ForecourtRunWindowed(forecourt::Engine& engine, const forecourt::WindowConfig& config,
                                    const std::string& startScene, const std::atomic<bool>& stopSignalled,
                                    forecourt::WindowedHooks hooks) {
    return forecourt::RunWindowed(engine, config, startScene, stopSignalled, std::move(hooks));
}
