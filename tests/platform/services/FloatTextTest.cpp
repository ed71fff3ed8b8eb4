// The one text form of floats: shortest round-trip digits, plain or with an exponent by magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/services/FloatText.h"

namespace forecourt {
namespace {

// Used in both directions: the writer must produce the text from the value, and the reader must
// produce the value from the text.
struct Written {
    float value;
    const char* text;
};

TEST(FloatText, WritesShortestDigitsPlainOrWithExponentByMagnitude) {
    // Plain form runs from exponent -4 up to, but not including, the larger of 7 and the number of
    // digits. So 16777216, with eight digits and exponent 7, stays plain, while 123456789 shortens
    // to eight digits with exponent 8 and switches to exponent form.
    const Written cases[] = {
        {0.75f, "0.75"},
        {1.0f, "1"},
        {37.6f, "37.6"},
        {0.1f, "0.1"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},       // exponent -4: still plain
        {0.00025f, "0.00025"},
        {0.00001f, "1E-05"},       // exponent -5: exponent form, two digits at least
        {0.000025f, "2.5E-05"},
        {1000000.0f, "1000000"},   // one digit, exponent 6 < 7
        {1234567.0f, "1234567"},
        {10000000.0f, "1E+07"},    // one digit, exponent 7: not below max(1, 7)
        {16777216.0f, "16777216"}, // eight digits carry exponent 7
        {123456789.0f, "1.2345679E+08"},
        {1.5e10f, "1.5E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Written& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << "for " << c.text;
}

TEST(FloatText, EveryFloatReadsBackToTheSameBits) {
    // A sweep across the whole bit space, every sign and exponent included.
    int checked = 0;
    // The counter is 64 bits wide because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. The odd step varies the low bits too, and takes about 128 samples from the
    // 2^23 patterns of each exponent.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65521) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Many bit patterns are NaN but they share one text, so their bits cannot come back.
        if (std::isnan(value)) continue;
        float back = 0.0f;
        const std::string text = FloatToText(value);
        ASSERT_TRUE(TryParseFloat(text, back)) << text;
        // Comparing bits catches a lost minus sign on zero, which == would accept.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
        ++checked;
    }
    // About 65,550 patterns are visited and roughly 256 of them are NaN, so a lower count means
    // the sweep skipped real numbers.
    EXPECT_GT(checked, 60000);
}

TEST(FloatText, ReadsAnyDecimalOrExponentForm) {
    const Written cases[] = {
        {37.6f, "37.6"}, {-0.5f, "-.5"}, {5.0f, "5."}, {2.0f, "+2"}, {0.00001f, "1e-05"},
        {15000000.0f, "1.5E+07"}, {16777216.0f, "16777216"}, {0.0001f, "0.0001"},
    };
    for (const Written& c : cases) {
        // No row expects -1, so a parser that reports success without writing the value is caught.
        float value = -1.0f;
        EXPECT_TRUE(TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    float value = 0.0f;
    // Zero and minus zero compare equal, and NaN does not equal itself, so these two need signbit
    // and isnan.
    ASSERT_TRUE(TryParseFloat("-0", value));
    EXPECT_TRUE(std::signbit(value));
    ASSERT_TRUE(TryParseFloat("NaN", value));
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(TryParseFloat("-INF", value));
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
}

TEST(FloatText, RefusesAnythingButANumberAndLeavesTheTargetAlone) {
    // Leading and trailing spaces, a decimal comma and hexadecimal are refused as well as broken
    // numbers, whatever the locale would allow.
    const char* cases[] = {"", " 1", "1 ", "1,5", "0x10", "1e", "abc", "+-1", "++1", "+", "-", "1.2.3",
                           "3.5e38" /* beyond a float */, "1e-50" /* below the smallest float */};
    for (const char* text : cases) {
        // 42 appears in none of the texts, so any write to the target shows.
        float value = 42.0f;
        EXPECT_FALSE(TryParseFloat(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 42.0f) << '"' << text << '"';
    }
}

TEST(FloatText, ANumberAFloatCannotHoldIsOutOfRangeNotNoNumber) {
    // The smallest subnormal is about 1.4e-45. 1e-45 rounds up to it, but 1e-46 is under half of
    // it and would silently become zero, so it is OutOfRange. A true zero such as 0e-50 is Ok, and
    // "1e40x" is NotANumber because the form is judged before the size.
    const struct {
        const char* text;
        FloatParse expected;
    } cases[] = {
        {"1e40", FloatParse::OutOfRange},  {"-1e40", FloatParse::OutOfRange},
        {"1e-50", FloatParse::OutOfRange}, {"-1E-50", FloatParse::OutOfRange},
        {"1e-46", FloatParse::OutOfRange}, {"0.0000000000000000000000000000000000000000000000001", FloatParse::OutOfRange},
        {"1e-45", FloatParse::Ok} /* the smallest subnormal */,
        {"0e-50", FloatParse::Ok},         {"-0.000", FloatParse::Ok},
        {"abc", FloatParse::NotANumber},   {"1e40x", FloatParse::NotANumber},
    };
    for (const auto& c : cases) {
        float value = 42.0f;
        EXPECT_EQ(ParseFloatText(c.text, value), c.expected) << c.text;
        if (c.expected != FloatParse::Ok) {
            EXPECT_EQ(value, 42.0f) << c.text;
        }
    }
}

}  // namespace
}  // namespace forecourt
