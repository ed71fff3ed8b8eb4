/*
 * Takes one picture per listed object and writes each to a PNG file. Start finds the camera,
 * checks that a run is possible, makes the folder and starts the coroutine CaptureAll, which shows
 * an item, waits for the end of the frame, captures it and hides it again. Both a refused start
 * and a completed run end in Finish, so a caller waiting on onAllTaken hears of either.
 */
#include "shell/ScreenshotMaker.h"

#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/services/Log.h"

namespace forecourt {

namespace {

// Works byte by byte on plain ASCII, so a letter that takes two bytes in UTF-8 becomes two
// underscores.
bool SafeCharacter(char c) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit || c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')';
}

std::filesystem::path ScreenshotFolder() { return std::filesystem::path(Application::persistentDataPath()) / "screenshots"; }

}  // namespace

std::string ScreenshotMaker::SafeNamePart(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        // A second dot in a row would make "..", a step up out of the folder.
        const bool secondDot = c == '.' && !safe.empty() && safe.back() == '.';
        // For example, "a/b..c" becomes "a_b._c": the slash and the second dot are each replaced,
        // and the length stays the same.
        safe += SafeCharacter(c) && !secondDot ? c : '_';
    }
    return safe;
}

// With the prefix "day", an item named "Car 1", no postfix and 1280 by 800, the name is
// "screen_day_Car 1_1280x800.png".
std::filesystem::path ScreenshotMaker::FileFor(const GameObject& item) const {
    std::string name = "screen";
    if (!prefix.empty()) name += "_" + SafeNamePart(prefix);
    name += "_" + SafeNamePart(item.name);
    if (!postfix.empty()) name += "_" + SafeNamePart(postfix);
    name += "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    return ScreenshotFolder() / name;
}

bool ScreenshotMaker::CanStart() const {
    if (items.empty()) {
        Log::Warning("ScreenshotMaker on '" + objectName() + "': no items to photograph");
        return false;
    }
    if (width <= 0 || height <= 0) {
        Log::Warning("ScreenshotMaker on '" + objectName() + "': a picture of " + std::to_string(width) + "x" +
                     std::to_string(height) + " cannot be taken");
        return false;
    }
    if (!Mcamera) {
        Log::Warning("ScreenshotMaker on '" + objectName() + "': the scene has no main camera");
        return false;
    }
    return true;
}

void ScreenshotMaker::Start() {
    // Looked up before CanStart, which refuses the run when it is unset.
    Mcamera = Camera::main();
    if (!CanStart()) {
        Finish();
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(ScreenshotFolder(), error);
    // The run goes on without the folder; each picture that cannot be written then logs its own
    // error.
    if (error) Log::Error("Cannot make the folder " + ScreenshotFolder().string() + ": " + error.message());
    StartCoroutine(CaptureAll(), "CaptureAll");
}

Coroutine ScreenshotMaker::CaptureAll() {
    for (; currentItemIndex < static_cast<int>(items.size()); ++currentItemIndex) {
        GameObject* item = items[static_cast<size_t>(currentItemIndex)].get();
        if (!item) {
            Log::Warning("ScreenshotMaker on '" + objectName() + "': items[" + std::to_string(currentItemIndex) +
                         "] is unset; skipped");
            continue;
        }
        item->SetActive(true);
        // Other code runs during this wait, and item is a raw pointer taken before it, so the
        // reference in the list is tested again before item is used.
        co_await EndOfFrame{};
        // The item or the camera may have gone while the frame ran; an item still there is hidden
        // again either way, so no run leaves one standing in the scene.
        if (!items[static_cast<size_t>(currentItemIndex)]) continue;
        if (Mcamera) {
            Capture(*item);
        } else {
            Log::Warning("ScreenshotMaker on '" + objectName() + "': the main camera is gone; items[" +
                         std::to_string(currentItemIndex) + "] '" + item->name + "' not taken");
        }
        item->SetActive(false);
    }
    Finish();
}

void ScreenshotMaker::Capture(GameObject& item) {
    Camera& camera = *Mcamera;
    const RenderTexturePtr target = RenderTexture::Create(width, height, 24);
    // This is the scene's main camera, so its aspect is kept here and put back after the picture,
    // and its target is cleared. 1280 by 800 needs an aspect of 1.6; another value would stretch
    // the image.
    const float aspect = camera.aspect;
    camera.aspect = static_cast<float>(width) / static_cast<float>(height);
    camera.targetTexture = target;
    camera.Render();
    const Image picture = target->ReadPixels(0, 0, width, height);
    camera.targetTexture = nullptr;
    camera.aspect = aspect;

    const std::filesystem::path file = FileFor(item);
    std::string error;
    if (!picture.WritePng(file, error)) {
        Log::Error("Could not write the screenshot " + file.string() + ": " + error);
        return;
    }
    // Counts only files that were written, so written() can be lower than the number of items.
    ++written_;
    Log::Info("Took screenshot to: " + file.string());
}

void ScreenshotMaker::Finish() {
    if (onAllTaken) onAllTaken();
}

}  // namespace forecourt
