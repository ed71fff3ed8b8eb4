/*
 * Maps a key name as written in a script to one fixed spelling. A single letter or digit is
 * handled first, then the named keys, then the aliases; case is ignored throughout.
 */
#include "app/KeyNames.h"

#include <array>
#include <cctype>

namespace forecourt {

namespace {

// The casts matter: tolower is undefined for negative char values, which non-ASCII bytes can be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// These spellings are returned as they stand, and other code compares them exactly, as with "F12".
constexpr std::array kNamedKeys = {
    "Up",  "Down", "Left", "Right", "Space", "Return", "Escape", "Backspace", "Tab", "Shift",
    "F1",  "F2",   "F3",   "F4",    "F5",    "F6",     "F7",     "F8",        "F9",  "F10", "F11", "F12",
};

struct Alias {
    std::string_view written;
    std::string_view key;
};
// `key` is returned without a lookup, so it must be spelled as in kNamedKeys.
constexpr std::array kAliases = {Alias{"Esc", "Escape"}, Alias{"Enter", "Return"}};

}  // namespace

// "w" gives "W", "f12" gives "F12" and "enter" gives "Return". Empty or unknown names give
// nothing.
std::optional<std::string> CanonicalKeyName(std::string_view written) {
    if (written.size() == 1 && std::isalnum(static_cast<unsigned char>(written[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(written[0]))));
    for (const char* name : kNamedKeys)
        if (SameIgnoringCase(written, name)) return std::string(name);
    for (const Alias& alias : kAliases)
        if (SameIgnoringCase(written, alias.written)) return std::string(alias.key);
    return std::nullopt;
}

}  // namespace forecourt
