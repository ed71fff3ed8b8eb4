#pragma once
// The SDL2 window and its OpenGL 3.3 core context (through libepoxy), with vsync, resizing and
// fullscreen. Opening fails with a message that says what is missing (a display, or OpenGL 3.3)
// rather than crashing, so the caller can suggest --headless.
//
// Its size is one current figure (WindowSizes) that the picture, the UI and the pointer share,
// taken again on each size event and each frame. A fullscreen switch is only asked for here; the
// desktop carries it out later, or never, so each frame's CheckSwitch tells when it is done, and
// a switch that never shows is undone so SDL, the window and the game agree again.
#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "frontend/WindowSizing.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool Open(const std::string& title, int width, int height, bool fullscreen, std::string& error, bool vsync = true);

    // Drawable pixels (larger than the window's size on a high-density screen).
    int drawableWidth() const { return sizes_.drawable().width; }
    int drawableHeight() const { return sizes_.drawable().height; }
    // Window coordinates (mouse events) to drawable pixels.
    Vector2 ToDrawable(int x, int y) const {
        return sizes_.ToDrawable(static_cast<float>(x), static_cast<float>(y));
    }
    // True when the drawable's size changed.
    bool RefreshSize();

    // Starts a switch (or takes the window's word when it already is so); false with SDL's reason
    // when SDL refuses it outright, and the window stays as it was.
    bool RequestFullscreen(bool on, std::string& error);
    struct SwitchEnd {
        bool fullscreen = false;              // what the window is now
        std::optional<std::string> failure;  // set when that is not what was asked
    };
    // Once per frame after the events: how the switch under way ended, once it has.
    std::optional<SwitchEnd> CheckSwitch();
    // SDL's word, which a switch under way may yet prove wrong.
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
    void Present() { SDL_GL_SwapWindow(window_); }
    SDL_Window* sdl() const { return window_; }
    const std::string& glDescription() const { return glDescription_; }
    // The driver's GL_RENDERER text ("llvmpipe (LLVM 15.0.6, 256 bits)", a GPU's name, ...).
    const std::string& glRenderer() const { return glRenderer_; }

private:
    bool CreateContext(std::string& error);
    void FindRealSize();
    std::optional<PixelSize> RealSize() const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    WindowSizes sizes_;
    // The X display and GLX drawable to ask the real size of, when the context is GLX's.
    void* glxDisplay_ = nullptr;
    unsigned long glxDrawable_ = 0;
    // SDL's drawable size when the real one was last asked; asked again when SDL's changes.
    std::optional<PixelSize> askedAt_;
    std::optional<PixelSize> real_;
    std::optional<FullscreenSwitch> switch_;
    std::string glDescription_;
    std::string glRenderer_;
};

}  // namespace forecourt
