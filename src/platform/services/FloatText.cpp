#include "platform/services/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace forecourt {
namespace {

// The shortest round-trip digits of a finite float and its decimal exponent:
// value = d1.d2...dn x 10^exponent.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

ShortestDigits ShortestDigitsOf(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    ShortestDigits out;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        out.negative = true;
        ++pos;
    }
    const std::size_t exponentMark = text.find('e', pos);
    for (std::size_t i = pos; i < exponentMark; ++i) {
        if (text[i] != '.') out.digits += text[i];
    }
    std::from_chars(text.data() + exponentMark + 1 + (text[exponentMark + 1] == '+'), text.data() + text.size(),
                    out.exponent);
    return out;
}

std::string PlainLayout(const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return std::string("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    if (exponent >= count - 1) return digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
    const auto integerPart = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, integerPart) + "." + digits.substr(integerPart);
}

std::string ExponentLayout(const std::string& digits, int exponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
}

std::string NonFiniteText(float value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-INF" : "INF";
}

// True when the digits before any exponent are not all zero.
bool HasNonZeroDigit(std::string_view number) {
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

std::string FloatToText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const ShortestDigits shortest = ShortestDigitsOf(value);
    // Everyday magnitudes read best without an exponent, as long as the plain form does not
    // need more zeros than the digits themselves carry.
    const int plainLimit = std::max(static_cast<int>(shortest.digits.size()), 7);
    const bool plain = shortest.exponent >= -4 && shortest.exponent < plainLimit;
    const std::string body = plain ? PlainLayout(shortest.digits, shortest.exponent)
                                   : ExponentLayout(shortest.digits, shortest.exponent);
    return shortest.negative ? std::string("-").append(body) : body;
}

FloatParse ParseFloatText(std::string_view text, float& out) {
    // from_chars refuses a leading plus, which people (and other writers) use.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return FloatParse::NotANumber;
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ptr != text.data() + text.size()) return FloatParse::NotANumber;
    if (result.ec == std::errc::result_out_of_range) return FloatParse::OutOfRange;
    if (result.ec != std::errc{}) return FloatParse::NotANumber;
    // Some libraries round an underflow to zero without saying so; a zero from non-zero digits is one.
    if (value == 0.0f && HasNonZeroDigit(text)) return FloatParse::OutOfRange;
    out = value;
    return FloatParse::Ok;
}

bool TryParseFloat(std::string_view text, float& out) { return ParseFloatText(text, out) == FloatParse::Ok; }

}  // namespace forecourt
