#pragma once
// Scripts without a window: keys, pointer and typing go straight to the game input, and a
// screenshot is the blank picture a headless camera gives (black, the window's size), so the
// same script runs with and without a display. The script's game controller goes straight to
// the game's pad input.
#include <filesystem>

#include "app/GameInput.h"
#include "app/ScriptHost.h"

namespace forecourt {

class HeadlessScriptHost final : public ScriptHost {
public:
    // `screenshotFolder` takes the pictures of F12.
    HeadlessScriptHost(GameInput& input, Vector2 windowSize, std::filesystem::path screenshotFolder);

    void Key(std::string_view key, bool down) override;
    void PointerDown(const Vector2& point, PointerButton button) override { input_.PointerDown(point, button); }
    void PointerMove(const Vector2& point) override { input_.PointerMove(point); }
    void PointerUp(const Vector2& point, PointerButton button) override { input_.PointerUp(point, button); }
    void TypeText(std::string_view utf8) override { input_.TypeText(utf8); }
    Vector2 windowSize() const override { return windowSize_; }
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;
    bool PadAttach(bool attach, std::string& error) override;
    bool PadButton(std::string_view button, bool down, std::string& error) override;
    bool PadAxis(std::string_view axis, float value, std::string& error) override;

private:
    bool HavePad(std::string& error) const;

    GameInput& input_;
    Vector2 windowSize_;
    std::filesystem::path screenshotFolder_;
    bool padAttached_ = false;
};

}  // namespace forecourt
