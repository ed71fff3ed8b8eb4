#pragma once
// The names keys go by between the window, input scripts and the game: the window's own names
// for the keys the game uses ("W", "Up", "Escape", "F12", ...). Scripts may write them in any
// case and with a few common aliases ("Esc", "Enter").
#include <optional>
#include <string>
#include <string_view>

namespace forecourt {

// The key's canonical name, or nothing when the game knows no such key.
std::optional<std::string> CanonicalKeyName(std::string_view written);

}  // namespace forecourt
