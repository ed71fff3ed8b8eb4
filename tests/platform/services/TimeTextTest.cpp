// Clock fields keep two digits and their sign; minutes:seconds splits by integer division.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/services/TimeText.h"

namespace forecourt {
namespace {

// Two digits are a minimum and the sign is not counted: -5 gives "-05", where printf's "%02d"
// would give "-5". INT_MIN is included because negating it overflows int.
TEST(TimeText, TwoDigitFieldsKeepTheirSign) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "00"}, {5, "05"}, {59, "59"}, {100, "100"},
        {-5, "-05"}, {-59, "-59"}, {-100, "-100"},
        {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(TwoDigits(c.value), c.text) << c.value;
}

// Division truncates toward zero: -65 gives -1 and -5, while -5 gives 0 minutes, so only the
// seconds show the sign.
TEST(TimeText, MinutesAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {5, "00:05"}, {754, "12:34"}, {6000, "100:00"}, {3599, "59:59"},
        {-5, "00:-05"}, {-65, "-01:-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace forecourt
