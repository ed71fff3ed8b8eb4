/*
 * Carries out script keys, pad events and screenshots with no window. Keys go to the game input,
 * except F12, which writes a picture instead. Pad calls depend on one attach flag: buttons and
 * axes are refused until PadAttach has plugged the pad in. Failures come back as false with a
 * message in `error`.
 */
#include "app/HeadlessScriptHost.h"

#include <string>

#include "app/PadNames.h"
#include "app/ScreenshotNames.h"
#include "platform/render/Image.h"
#include "platform/services/Log.h"

namespace forecourt {

// Keeps a reference to `input`, so the game input has to outlive this host.
HeadlessScriptHost::HeadlessScriptHost(GameInput& input, Vector2 windowSize, std::filesystem::path screenshotFolder)
    : input_(input), windowSize_(windowSize), screenshotFolder_(std::move(screenshotFolder)) {}

void HeadlessScriptHost::Key(std::string_view key, bool down) {
    // The match is exact, so it needs the spelling CanonicalKeyName gives. The release is
    // swallowed too, or the game would see a key go up that never went down.
    if (key == "F12") {
        if (down) {
            std::string error;
            if (!Screenshot(NextScreenshotPath(screenshotFolder_), error)) Log::Error(error);
        }
        return;
    }
    if (down) {
        input_.KeyDown(key);
    } else {
        input_.KeyUp(key);
    }
}

bool HeadlessScriptHost::Screenshot(const std::filesystem::path& file, std::string& error) {
    const Image blank(static_cast<int>(windowSize_.x), static_cast<int>(windowSize_.y));
    if (!blank.WritePng(file, error)) return false;
    Log::Info("Took screenshot to: " + file.string());
    return true;
}

namespace {
constexpr const char* kPadName = "script pad";
}  // namespace

bool HeadlessScriptHost::PadAttach(bool attach, std::string& error) {
    // Attaching twice or detaching twice is an error and leaves the pad as it was.
    if (attach == padAttached_) {
        error = attach ? "a virtual pad is attached already" : "no virtual pad is attached (pad attach first)";
        return false;
    }
    padAttached_ = attach;
    input_.pad().Connected(kPadName, attach);
    return true;
}

bool HeadlessScriptHost::HavePad(std::string& error) const {
    if (padAttached_) return true;
    error = "no virtual pad is attached (pad attach first)";
    return false;
}

bool HeadlessScriptHost::PadButton(std::string_view button, bool down, std::string& error) {
    if (!HavePad(error)) return false;
    const auto known = PadButtonNamed(button);
    // Names are looked up again here, so a caller that skipped the script parser still gets a
    // message.
    if (!known) {
        error = "the virtual pad has no button '" + std::string(button) + "'";
        return false;
    }
    input_.pad().Button(*known, down);
    return true;
}

bool HeadlessScriptHost::PadAxis(std::string_view axis, float value, std::string& error) {
    if (!HavePad(error)) return false;
    const auto known = PadAxisNamed(axis);
    if (!known) {
        error = "the virtual pad has no axis '" + std::string(axis) + "'";
        return false;
    }
    input_.pad().Axis(*known, value);
    return true;
}

}  // namespace forecourt
