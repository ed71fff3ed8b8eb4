#pragma once
// The SDL2 window and its OpenGL 3.3 core context (through libepoxy), with vsync, resizing and
// a fullscreen toggle. Opening fails with a message that says what is missing (a display, or
// OpenGL 3.3) rather than crashing, so the caller can suggest --headless.
#include <SDL2/SDL.h>

#include <string>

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
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Window coordinates (mouse events) to drawable pixels.
    Vector2 ToDrawable(int x, int y) const;
    void RefreshSize();
    void ToggleFullscreen();
    void Present() { SDL_GL_SwapWindow(window_); }
    SDL_Window* sdl() const { return window_; }
    const std::string& glDescription() const { return glDescription_; }
    // The driver's GL_RENDERER text ("llvmpipe (LLVM 15.0.6, 256 bits)", a GPU's name, ...).
    const std::string& glRenderer() const { return glRenderer_; }

private:
    bool CreateContext(std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    std::string glDescription_;
    std::string glRenderer_;
};

}  // namespace forecourt
