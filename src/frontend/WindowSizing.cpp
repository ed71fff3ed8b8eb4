/*
 * Works out the picture's size and the pointer scale from the reported sizes, and judges whether a
 * fullscreen switch has ended.
 */
#include "frontend/WindowSizing.h"

namespace forecourt {

bool WindowSizes::Observe(PixelSize points, PixelSize claimed, std::optional<PixelSize> real) {
    // Taken from claimed even when real differs: 800 points and 1600 claimed pixels give 2. A zero
    // side gives 1 instead of a division by zero.
    scaleX_ = points.width > 0 ? static_cast<float>(claimed.width) / static_cast<float>(points.width) : 1.0f;
    scaleY_ = points.height > 0 ? static_cast<float>(claimed.height) / static_cast<float>(points.height) : 1.0f;
    const PixelSize next = real && real->width > 0 && real->height > 0 ? *real : claimed;
    const bool changed = next != drawable_;
    drawable_ = next;
    return changed;
}

FullscreenSwitch::Outcome FullscreenSwitch::Check(bool sdlFullscreen, PixelSize claimed, std::optional<PixelSize> real,
                                                  double nowSeconds) const {
    // Tested before the clock, so a switch that shows late is still Done.
    const bool shown = sdlFullscreen == target_ && (!real || *real == claimed);
    if (shown) return Outcome::Done;
    return nowSeconds - start_ >= kPatienceSeconds ? Outcome::Failed : Outcome::Waiting;
}

}  // namespace forecourt
