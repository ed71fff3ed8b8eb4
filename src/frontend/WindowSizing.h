#pragma once
// The window's size as the picture, the UI layout and the pointer all use it, and the check of a
// fullscreen switch; pure, so it is tested without a display.
//
// SDL's figures for the window are its own belief: switching fullscreen, SDL reports the display's
// size at once (in its size events too) and counts on the desktop to resize the window. Under X11
// without a window manager nobody does, and SDL keeps believing, leaving fullscreen as well. Where
// the GL drawable's real size can be asked (GLX), that is the picture's size; SDL's ratio of
// drawable pixels to window points still turns pointer positions into pixels. A switch counts as
// done once SDL's belief and the real size agree, and as failed when they still differ after a
// while.
#include <optional>

#include "platform/core/MathTypes.h"

namespace forecourt {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// One current size, taken once per frame and on each size event.
class WindowSizes {
public:
    // `points`: SDL's window size (pointer coordinates); `claimed`: SDL's drawable size; `real`:
    // the drawable's size from the GL side, when it can be had. True when the picture's size changed.
    bool Observe(PixelSize points, PixelSize claimed, std::optional<PixelSize> real);

    PixelSize drawable() const { return drawable_; }
    Vector2 ToDrawable(float x, float y) const { return {x * scaleX_, y * scaleY_}; }

private:
    PixelSize drawable_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

// One fullscreen switch under way, from its request until the window shows it or time runs out.
class FullscreenSwitch {
public:
    // How long a desktop may take: a window manager answers within a few frames.
    static constexpr double kPatienceSeconds = 1.0;

    enum class Outcome { Waiting, Done, Failed };

    FullscreenSwitch(bool toFullscreen, double startSeconds) : target_(toFullscreen), start_(startSeconds) {}

    bool target() const { return target_; }
    // `sdlFullscreen`: SDL's flag; `claimed` and `real` as for WindowSizes.
    Outcome Check(bool sdlFullscreen, PixelSize claimed, std::optional<PixelSize> real, double nowSeconds) const;

private:
    bool target_;
    double start_;
};

}  // namespace forecourt
