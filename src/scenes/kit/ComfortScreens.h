#pragma once
// The pause menu, the options screen, the frame-time corner and the keyboard's focus ring that every playable scene carries.
// The shift's menu offers End shift; the map's does not.
namespace forecourt {

class PauseMenu;

namespace comfort_screens {

inline constexpr int kPauseDepth = 40;    // over the scene's own screens
inline constexpr int kOptionsDepth = 50;  // over the pause menu that opens it
inline constexpr int kFocusRingDepth = 80;  // over every screen, under the loading screen

PauseMenu& Build(bool inShift);

}  // namespace comfort_screens
}  // namespace forecourt
