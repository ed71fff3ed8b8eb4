#pragma once
// Tags the shift's zones and characters recognise each other by.
namespace forecourt::shift_tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kBot = "Bot";
// A stop zone: a car that enters it stops there.
inline constexpr const char* kTriggerStay = "TriggerStay";
// The button Escape presses to close the dialog it sits on.
inline constexpr const char* kCloseButton = "CloseButton";

}  // namespace forecourt::shift_tags
