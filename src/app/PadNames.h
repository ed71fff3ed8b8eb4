#pragma once
// The names of a game controller's buttons and sticks between the window, input scripts and the
// game: SDL's own names for them ("a", "start", "dpup", "leftx"), so a script drives a virtual
// controller with exactly the names a real one reports. The order of each list is SDL's too.
#include <optional>
#include <string_view>

namespace forecourt {

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
inline constexpr int kPadButtonCount = 15;

// Stick axes run from -1 to 1; on the y axes -1 is pushed away from the player, as SDL reports.
enum class PadAxis { LeftX, LeftY, RightX, RightY };
inline constexpr int kPadAxisCount = 4;

// Names are taken in any case; nothing for a name the game does not know.
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);
std::string_view PadButtonName(PadButton button);
std::string_view PadAxisName(PadAxis axis);

}  // namespace forecourt
