#pragma once
// The one text form of a float that the game shows and saves: the shortest digits that read back
// to the same 32-bit value, written plainly for everyday magnitudes (0.75, 1, 37.6, 16777216) and
// with an exponent for very small or large ones (1E-05, 1E+07, 1.2345679E+08). Negative zero
// keeps its sign ("-0"); the non-finite values are "NaN", "INF" and "-INF".
#include <string>
#include <string_view>

namespace forecourt {

std::string FloatToText(float value);

// Accepts any decimal or exponent form ("37.6", "-.5", "+2", "1e-05", "1.5E+07") and the
// non-finite names above. The whole text must be the number: no spaces, no trailing junk.
// False, with `out` unchanged, for anything else, including magnitudes beyond a float's range.
bool TryParseFloat(std::string_view text, float& out);

// The same reading, telling a number that a float cannot hold ("1e40", and "1e-50", which would
// otherwise read as 0) from text that is no number at all.
enum class FloatParse { Ok, NotANumber, OutOfRange };
FloatParse ParseFloatText(std::string_view text, float& out);

}  // namespace forecourt
