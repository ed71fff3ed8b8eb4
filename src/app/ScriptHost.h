#pragma once
// What an input script acts on: the window when there is one, the bare engine when headless.
// Points are window pixels (y down), the same the UI hit test uses.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameInput.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void Key(std::string_view key, bool down) = 0;
    virtual void PointerDown(const Vector2& point, PointerButton button) = 0;
    virtual void PointerMove(const Vector2& point) = 0;
    virtual void PointerUp(const Vector2& point, PointerButton button) = 0;
    virtual void TypeText(std::string_view utf8) = 0;
    virtual Vector2 windowSize() const = 0;
    // Asks for a PNG of the next picture drawn; false (with the reason) when it cannot be taken.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
    // A screenshot asked for earlier that could not be written, once.
    virtual std::optional<std::string> TakeScreenshotFailure() { return std::nullopt; }
    // The script's own game controller, plugged in and driven as a player would a real one; false
    // and the reason when it cannot be done (nothing plugged in, or plugged in twice).
    virtual bool PadAttach(bool attach, std::string& error) {
        (void)attach;
        error = "no game controllers here";
        return false;
    }
    virtual bool PadButton(std::string_view button, bool down, std::string& error) {
        (void)button, (void)down;
        return PadAttach(true, error);
    }
    virtual bool PadAxis(std::string_view axis, float value, std::string& error) {
        (void)axis, (void)value;
        return PadAttach(true, error);
    }
};

}  // namespace forecourt
