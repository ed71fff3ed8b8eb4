#pragma once
// Plays the engine in an SDL2 window with an OpenGL 3.3 core context: the game's own loop when
// there is a display. Nothing in this header needs SDL or OpenGL.
//
// Each frame: window events (input goes to the InputSink in window pixels, y down; minimising or
// losing focus pauses the game's components, restoring resumes them), the beforeFrame hook
// (input scripts), the engine's frame, whose render step draws the 3D view of every camera and
// the UI over it, then the picture is shown. A pending screenshot is read back from the finished
// picture before it is shown. The loop ends on a window close, the stop flag (SIGINT, SIGTERM),
// the engine's quit request or after config.frames frames; the caller then runs the quit hooks.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"

namespace forecourt {

class Engine;

// Returned when there is no display or no OpenGL 3.3, so a caller can suggest --headless.
inline constexpr int kNoWindowExitCode = 3;

enum class SinkButton { Left, Right };

// Where the window's input goes.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void KeyDown(std::string_view key) = 0;  // names as in app/KeyNames.h
    virtual void KeyUp(std::string_view key) = 0;
    virtual void PointerDown(const Vector2& point, SinkButton button) = 0;
    virtual void PointerMove(const Vector2& point) = 0;
    virtual void PointerUp(const Vector2& point, SinkButton button) = 0;
    virtual void TypeText(std::string_view utf8) = 0;
    // Notches of the mouse wheel, + away from the player (zoom in).
    virtual void Wheel(float notches) = 0;
    // The window lost the focus: let go of every key and button.
    virtual void ReleaseAll() = 0;
    // A finger touched the screen (its press also arrives as the left button).
    virtual void Touched() {}
    // Before each engine frame, with its length.
    virtual void BeginFrame(float frameSeconds) = 0;
    // Game controllers, by SDL's names for their buttons and axes ("a", "start", "leftx"); axis
    // values from -1 to 1. A controller that goes away first says so, then sends nothing more.
    virtual void PadConnected(std::string_view name, bool connected) = 0;
    virtual void PadButton(std::string_view button, bool down) = 0;
    virtual void PadAxis(std::string_view axis, float value) = 0;
};

// A game controller that exists only in software, plugged in and driven by an input script; the
// game sees it exactly as a real one (SDL's virtual joystick). Each call gives false and the
// reason when it cannot be done.
class VirtualPad {
public:
    virtual ~VirtualPad() = default;
    virtual bool Attach(std::string& error) = 0;
    virtual bool Detach(std::string& error) = 0;
    virtual bool SetButton(std::string_view button, bool down, std::string& error) = 0;
    virtual bool SetAxis(std::string_view axis, float value, std::string& error) = 0;
};

// What a per-frame hook may do to the running window.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    // The drawable size in pixels: the space of pointer points and of the UI.
    virtual Vector2 drawableSize() const = 0;
    // A key as if typed on the keyboard (F11 and F12 included).
    virtual void InjectKey(std::string_view key, bool down) = 0;
    // The next finished picture goes to this PNG file.
    virtual void RequestScreenshot(const std::filesystem::path& file) = 0;
    // A requested screenshot that could not be written, once.
    virtual std::optional<std::string> TakeScreenshotFailure() = 0;
    virtual VirtualPad& virtualPad() = 0;
};

struct WindowConfig {
    std::string title = "Forecourt";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::optional<double> fixedDt;  // frame length to pass the engine instead of real time
    std::optional<std::int64_t> frames;  // stop cleanly after this many frames
    // Where F12 puts the next picture.
    std::function<std::filesystem::path()> nextScreenshotPath;
};

struct WindowedHooks {
    InputSink* input = nullptr;
    std::function<void(WindowControl&, double frameSeconds)> beforeFrame;
    // Around each pass of the loop (events, the frame, the picture shown); frameTimed gets the
    // wall time spent drawing and showing the picture, the buffer swap included.
    std::function<void()> frameStarting;
    std::function<void(double renderSeconds)> frameTimed;
};

// Loads `startScene` once the window is up. Returns the exit code: 0, or kNoWindowExitCode with
// a message on stderr when no window or OpenGL context can be had.
int RunWindowed(Engine& engine, const WindowConfig& config, const std::string& startScene,
                const std::atomic<bool>& stopSignalled, WindowedHooks hooks);

// The game opens the front end as a module (beside its binary in a build folder, in its private
// library folder once installed) only when it needs a window, so a headless run loads none of
// SDL, OpenGL and what they pull in; the module takes the engine from the binary. This is its one entry point, looked up by name.
inline constexpr const char* kFrontendModuleFile = "libforecourt_frontend.so";
inline constexpr const char* kRunWindowedSymbol = "ForecourtRunWindowed";
using RunWindowedFunction = int(Engine&, const WindowConfig&, const std::string&, const std::atomic<bool>&,
                                WindowedHooks);
// A refusal before there is a game to show it in (the data folder in use): a message box the player
// closes. False when no box could be shown (no display); the caller has printed it anyway.
inline constexpr const char* kShowRefusalSymbol = "ForecourtShowRefusal";
using ShowRefusalFunction = bool(const char* title, const char* text);

}  // namespace forecourt

extern "C" forecourt::RunWindowedFunction ForecourtRunWindowed;
extern "C" forecourt::ShowRefusalFunction ForecourtShowRefusal;
