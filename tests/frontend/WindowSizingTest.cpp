// The window's one current size and the check of a fullscreen switch. The figures are those seen
// under Xvfb at 1920x1080: without a window manager SDL reports the display's size the moment it
// asks for fullscreen, while the window stays as it was, and keeps believing it after leaving.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/WindowSizing.h"

namespace forecourt::testing {
namespace {

constexpr PixelSize kWindow{960, 540};
constexpr PixelSize kDisplay{1920, 1080};

TEST(WindowSizesTest, PictureLayoutAndPointerShareOneSize) {
    struct Case {
        const char* why;
        PixelSize points, claimed;
        std::optional<PixelSize> real;
        PixelSize drawable;
        Vector2 pointer;  // where window point (100, 50) lands
    };
    const Case cases[] = {
        {"plain window", kWindow, kWindow, kWindow, kWindow, {100.0f, 50.0f}},
        // The fault: drawn and laid out at SDL's 1920x1080, the window showed one corner of it.
        {"SDL believes a fullscreen nobody made", kDisplay, kDisplay, kWindow, kWindow, {100.0f, 50.0f}},
        {"no real size to ask (not GLX): SDL's word", kDisplay, kDisplay, std::nullopt, kDisplay, {100.0f, 50.0f}},
        {"a high-density screen: points are half the pixels", {640, 360}, {1280, 720}, std::nullopt, {1280, 720},
         {200.0f, 100.0f}},
        {"a real size of nothing (window going away) is no answer", kWindow, kWindow, PixelSize{0, 0}, kWindow,
         {100.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        WindowSizes sizes;
        sizes.Observe(c.points, c.claimed, c.real);
        EXPECT_EQ(sizes.drawable(), c.drawable) << c.why;
        const Vector2 point = sizes.ToDrawable(100.0f, 50.0f);
        EXPECT_FLOAT_EQ(point.x, c.pointer.x) << c.why;
        EXPECT_FLOAT_EQ(point.y, c.pointer.y) << c.why;
    }
}

TEST(WindowSizesTest, TellsOnlyAChangeOfThePicturesSize) {
    WindowSizes sizes;
    EXPECT_TRUE(sizes.Observe(kWindow, kWindow, kWindow));
    EXPECT_FALSE(sizes.Observe(kWindow, kWindow, kWindow));
    EXPECT_FALSE(sizes.Observe(kDisplay, kDisplay, kWindow)) << "SDL's belief moved, the window did not";
    EXPECT_TRUE(sizes.Observe(kDisplay, kDisplay, kDisplay));
}

TEST(FullscreenSwitchTest, DoneWhenSdlAndTheWindowAgreeFailedWhenTheyNeverDo) {
    using Outcome = FullscreenSwitch::Outcome;
    constexpr double kLate = FullscreenSwitch::kPatienceSeconds;
    struct Case {
        const char* why;
        bool toFullscreen;
        bool sdlFullscreen;
        PixelSize claimed;
        std::optional<PixelSize> real;
        double after;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a window manager made it", true, true, kDisplay, kDisplay, 0.0, Outcome::Done},
        {"the window manager has not answered yet", true, true, kDisplay, kWindow, 0.1, Outcome::Waiting},
        {"no window manager: nobody ever resizes", true, true, kDisplay, kWindow, kLate, Outcome::Failed},
        {"leaving, between SDL's word and the window's", false, false, kDisplay, PixelSize{1920, 540}, 0.0,
         Outcome::Waiting},
        {"left", false, false, kWindow, kWindow, 0.0, Outcome::Done},
        {"left without a window manager: SDL keeps the display's size", false, false, kDisplay, kWindow, kLate,
         Outcome::Failed},
        {"no real size to ask: SDL's flag is the answer", true, true, kDisplay, std::nullopt, 0.0, Outcome::Done},
        {"SDL has not switched", true, false, kWindow, kWindow, 0.1, Outcome::Waiting},
    };
    for (const Case& c : cases) {
        const FullscreenSwitch change(c.toFullscreen, 10.0);
        EXPECT_EQ(change.Check(c.sdlFullscreen, c.claimed, c.real, 10.0 + c.after), c.outcome) << c.why;
    }
}

}  // namespace
}  // namespace forecourt::testing
