#include "app/HeadlessScriptHost.h"

#include <string>

#include "app/ScreenshotNames.h"
#include "platform/render/Image.h"
#include "platform/services/Log.h"

namespace forecourt {

HeadlessScriptHost::HeadlessScriptHost(GameInput& input, Vector2 windowSize, std::filesystem::path screenshotFolder)
    : input_(input), windowSize_(windowSize), screenshotFolder_(std::move(screenshotFolder)) {}

void HeadlessScriptHost::Key(std::string_view key, bool down) {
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

}  // namespace forecourt
