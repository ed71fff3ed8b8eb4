#include "frontend/GameWindow.h"

#include <SDL2/SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstdlib>
#include <string_view>

namespace forecourt {

namespace {

// Mesa's software rasteriser starts a thread per core. For this game's frames most of them cost
// more than they save: at 1280x720 the whole process spent about 28 ms of CPU a frame with fifteen
// rasteriser threads, 22 ms with two and 17 ms with one. One thread, though, takes about 18 ms to
// draw a frame, past a 60 Hz display's 16.7 ms, so with vsync the game would fall to half rate;
// two draw it in about 13 ms. A player's own LP_NUM_THREADS wins, and a GPU driver never reads it.
// Set before the video subsystem loads the GL driver.
constexpr const char* kSoftwareRasteriserThreads = "2";

void LimitSoftwareRasteriserThreads() { setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, 0); }

}  // namespace

GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(const std::string& title, int width, int height, bool fullscreen, std::string& error, bool vsync) {
    LimitSoftwareRasteriserThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    // With no display SDL falls back to drivers that draw nowhere; a player would see nothing,
    // so take those only when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY lead nowhere)";
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window's own framebuffer is never multisampled: smoothing edges is the renderer's
    // choice, made per renderer and setting (see MultisampleTarget), and asking the driver for it
    // here cost a software renderer a second, slower context set-up.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ && !CreateContext(error)) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_ && error.empty()) error = std::string("no window (") + SDL_GetError() + ")";
    if (!window_) return false;
    error.clear();
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    FindRealSize();
    // Created fullscreen, the window is as much a switch as F11's: the desktop may not make it so.
    if (fullscreen) switch_.emplace(true, SDL_GetTicks64() / 1000.0);
    RefreshSize();
    return true;
}

bool GameWindow::CreateContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return false;
    }
    if (epoxy_gl_version() < 33) {
        error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
                " found, 3.3 needed";
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        return false;
    }
    glRenderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glDescription_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " + glRenderer_;
    return true;
}

// Only GLX is asked: it is where SDL's belief and the window part (X11 without a window manager);
// elsewhere SDL's figures are the desktop's own answers.
void GameWindow::FindRealSize() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (!epoxy_has_glx(info.info.x11.display) || !glXGetCurrentContext()) return;
    glxDisplay_ = glXGetCurrentDisplay();
    glxDrawable_ = glXGetCurrentDrawable();
}

std::optional<PixelSize> GameWindow::RealSize() const {
    if (!glxDisplay_ || !glxDrawable_) return std::nullopt;
    unsigned width = 0, height = 0;
    auto* display = static_cast<Display*>(glxDisplay_);
    glXQueryDrawable(display, glxDrawable_, GLX_WIDTH, &width);
    glXQueryDrawable(display, glxDrawable_, GLX_HEIGHT, &height);
    if (width == 0 || height == 0) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

bool GameWindow::RefreshSize() {
    PixelSize points, claimed;
    SDL_GetWindowSize(window_, &points.width, &points.height);
    SDL_GL_GetDrawableSize(window_, &claimed.width, &claimed.height);
    // A round trip to the X server each: asked when SDL's belief moves, and every frame of a switch.
    if (glxDisplay_ && (switch_ || askedAt_ != claimed)) {
        real_ = RealSize();
        askedAt_ = claimed;
    }
    return sizes_.Observe(points, claimed, real_);
}

bool GameWindow::RequestFullscreen(bool on, std::string& error) {
    if (!switch_ && fullscreen() == on) return true;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        error = SDL_GetError();
        return false;
    }
    switch_.emplace(on, SDL_GetTicks64() / 1000.0);
    RefreshSize();
    return true;
}

std::optional<GameWindow::SwitchEnd> GameWindow::CheckSwitch() {
    if (!switch_) return std::nullopt;
    PixelSize claimed;
    SDL_GL_GetDrawableSize(window_, &claimed.width, &claimed.height);
    const std::optional<PixelSize> real = RealSize();
    const FullscreenSwitch::Outcome outcome = switch_->Check(fullscreen(), claimed, real, SDL_GetTicks64() / 1000.0);
    if (outcome == FullscreenSwitch::Outcome::Waiting) return std::nullopt;
    const bool target = switch_->target();
    switch_.reset();
    if (outcome == FullscreenSwitch::Outcome::Done) {
        RefreshSize();
        return SwitchEnd{target, std::nullopt};
    }
    // Nobody resized the window, and SDL will not notice: leave fullscreen and tell SDL the size the
    // window kept (on X11 its points are its pixels), so nothing goes on believing the display's.
    if (fullscreen()) SDL_SetWindowFullscreen(window_, 0);
    if (real) SDL_SetWindowSize(window_, real->width, real->height);
    RefreshSize();
    SwitchEnd end{false, std::nullopt};
    if (target) end.failure = "Fullscreen failed: the desktop did not resize the window (is a window manager running?)";
    return end;
}

}  // namespace forecourt
