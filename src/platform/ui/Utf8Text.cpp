/*
 * Filters typed bytes down to printable UTF-8, and counts, cuts and trims the text that remains.
 * Only the filter decodes and checks characters; the other three functions take each byte that is
 * not a continuation byte as the start of a character, so their answers hold only for text that is
 * already well formed.
 */
#include "platform/ui/Utf8Text.h"

namespace forecourt {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one character at `at`; returns its length, or 0 when the bytes there are malformed.
size_t DecodeOne(std::string_view text, size_t at, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length;
    char32_t value;
    char32_t smallest;
    if (lead < 0x80) return out = lead, 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, and the check keeps the loop below
    // from reading past it.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // `smallest` catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must
    // reach.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace

std::string SanitizeTypedText(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    size_t at = 0;
    while (at < typed.size()) {
        char32_t character = 0;
        const size_t length = DecodeOne(typed, at, character);
        if (length == 0) {
            // Skips one byte only, so a good character right after a broken lead byte is still
            // found.
            ++at;
            continue;
        }
        if (!IsControl(character)) kept.append(typed.substr(at, length));
        at += length;
    }
    return kept;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (const char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        if (IsContinuation(static_cast<unsigned char>(text[at]))) continue;
        // Stops on the lead byte of the character after the last one wanted, so the cut never
        // splits a character; a count of 0 stops at once and gives an empty view.
        if (seen++ == count) break;
    }
    return text.substr(0, at);
}

bool RemoveLastCharacter(std::string& text) {
    if (text.empty()) return false;
    size_t at = text.size() - 1;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    text.erase(at);
    return true;
}

}  // namespace forecourt
