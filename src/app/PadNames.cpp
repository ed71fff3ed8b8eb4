/*
 * Translates pad buttons and axes to and from their text names through two tables indexed by enum
 * value. Reading a name is a linear search that yields nothing when no entry matches; writing one
 * is a direct index.
 */
#include "app/PadNames.h"

#include <array>
#include <cctype>

namespace forecourt {

namespace {

// The position is the enum value: "dpup" stands at 11 and so does DpadUp. Reordering one without
// the other silently swaps buttons.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright",
};
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames = {"leftx", "lefty", "rightx", "righty"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

template <typename Enum, size_t N>
std::optional<Enum> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (SameIgnoringCase(name, names[i])) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) { return Named<PadButton>(kButtonNames, name); }
std::optional<PadAxis> PadAxisNamed(std::string_view name) { return Named<PadAxis>(kAxisNames, name); }
std::string_view PadButtonName(PadButton button) { return kButtonNames[static_cast<size_t>(button)]; }
std::string_view PadAxisName(PadAxis axis) { return kAxisNames[static_cast<size_t>(axis)]; }

}  // namespace forecourt
