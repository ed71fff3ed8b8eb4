#pragma once
// UTF-8 helpers for typed text. Text from the keyboard is outside input: it may hold broken byte
// sequences or control characters, and removing a "character" must never split a multi-byte one.
#include <cstddef>
#include <string>
#include <string_view>

namespace forecourt {

// Keeps the well-formed, printable characters of `typed`; drops malformed bytes, overlong forms,
// surrogates and control characters (line breaks and tabs included: inputs are one line).
std::string SanitizeTypedText(std::string_view typed);
// Characters (code points) of well-formed text.
size_t CountCharacters(std::string_view text);
// The first `count` characters of well-formed text.
std::string_view FirstCharacters(std::string_view text, size_t count);
// Removes the last character of well-formed text; false when it is empty.
bool RemoveLastCharacter(std::string& text);

}  // namespace forecourt
