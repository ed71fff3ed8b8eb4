/*
 * Checks calendar moments and time spans counted in ticks of 100 ns, and the 64-bit stored form
 * that carries a moment between machines. Stored text holds UTC ticks with the sign bit set, so
 * reading it turns the instant into the wall clock of whoever reads. Tests that depend on a zone
 * pin it for their scope. Those that need a known "now" install a function in Clock, and must
 * reset it afterwards because the clock is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ServicesTestHelpers.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"

namespace forecourt {
namespace {

using testing::CentralEurope;
using testing::PinnedTimeZone;

// Ticks count from 0001-01-01, so this is 738,885 whole days of 864,000,000,000 ticks each.
constexpr int64_t NewYear2024UtcTicks = 638'396'640'000'000'000;

// The component getters give what is left after the larger units are taken out, while the Total
// getters give the whole span in one unit: 86400 + 7200 + 180 + 4.5 = 93784.5 seconds.
TEST(TimeSpanTest, TotalsComponentsAndArithmetic) {
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.5 / 86400);

    // Negating flips the sign of each component. The parts of a negative span are not floored to a
    // more negative day with positive hours.
    const TimeSpan back = -span;
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_EQ(span + back, TimeSpan());
    EXPECT_LT(back, span);
    TimeSpan sum;
    sum += TimeSpan::FromSeconds(90);
    sum -= TimeSpan::FromSeconds(30);
    EXPECT_EQ(sum, TimeSpan::FromMinutes(1));
}

TEST(TimeSpanTest, FromSecondsRoundsToTicksAndSaturates) {
    // This is 1.5 ticks, so cutting off the fraction would give 1. The negative twin must round
    // the same distance from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000015).Ticks(), 2);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000015).Ticks(), -2);
    // A double this large does not fit in 64 bits, and converting it directly would be undefined
    // in C++. The result is therefore pinned to the integer limits, and NaN, which has no nearest
    // tick, becomes 0.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
}

TEST(DateTimeTest, CalendarPartsRoundTrip) {
    // The rows cover both ends of the calendar, the Unix epoch and a leap day. The last one is
    // 9,999,999 ticks short of MaxTicks because the constructor sets whole seconds and the
    // calendar ends at fraction .9999999.
    const struct {
        int year, month, day, hour, minute, second;
        int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks},
        {2024, 1, 1, 0, 0, 0, NewYear2024UtcTicks},
        {2024, 2, 29, 23, 59, 59, 638'448'479'990'000'000},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - 9'999'999},
    };
    for (const auto& c : cases) {
        const DateTime moment(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(moment.Ticks(), c.ticks) << c.year;
        EXPECT_EQ(moment.Year(), c.year);
        EXPECT_EQ(moment.Month(), c.month);
        EXPECT_EQ(moment.Day(), c.day);
        EXPECT_EQ(moment.Hour(), c.hour);
        EXPECT_EQ(moment.Minute(), c.minute);
        EXPECT_EQ(moment.Second(), c.second);
    }
    // 2023 has no 29 February. Parts that name no real day throw instead of rolling over into the
    // next month.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticGivesSpansAndClampsAtTheCalendarEnds) {
    const DateTime start(2024, 12, 31, 23, 0, 0, DateTimeKind::Local);
    // 5400 seconds carry 23:00 across midnight, the month and the year at once, and the result
    // keeps the Local kind of its start.
    const DateTime later = start.AddSeconds(3600 * 1.5);
    EXPECT_EQ(later.ToString(), "2025-01-01 00:30:00");
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ((start - later).TotalSeconds(), -5400.0);
    EXPECT_LT(start, later);
    EXPECT_EQ(later - TimeSpan::FromMinutes(90), start);
    // Adding the largest span to any positive tick count would overflow 64 bits, so the sum has to
    // be clamped without first being computed in plain int64_t.
    EXPECT_EQ((start + TimeSpan(std::numeric_limits<int64_t>::max())).Ticks(), DateTime::MaxTicks);
    // This is -1e25 ticks: the seconds saturate to the smallest 64-bit value first, then the
    // moment clamps to tick 0.
    EXPECT_EQ(start.AddSeconds(-1e18).Ticks(), 0);
    // Saturated spans, as FromSeconds gives for huge values, clamp the same way in either direction.
    EXPECT_EQ((start - TimeSpan::FromSeconds(-1e300)).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((start - TimeSpan::FromSeconds(1e300)).Ticks(), 0);
    // The smallest 64-bit value has no positive counterpart, so its negation gives the largest
    // value instead of overflowing back to itself.
    EXPECT_EQ((-TimeSpan::FromSeconds(-1e300)).Ticks(), std::numeric_limits<int64_t>::max());
}

TEST(DateTimeTest, LocalMomentIsStoredAsNegativeUtcTicks) {
    PinnedTimeZone zone(CentralEurope);
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), NewYear2024UtcTicks);
    // The sign bit takes 2^63 off the UTC ticks: 638396640000000000 - 9223372036854775808 =
    // -8584975396854775808. A Utc moment gets the same text as its local equivalent below, so the
    // stored form does not remember which kind it came from.
    EXPECT_EQ(utc.ToStoredMoment(), "-8584975396854775808");

    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.ToString(), "2024-01-01 01:00:00");
    // For a Local moment the binary form holds the UTC ticks, not those of the 01:00 wall clock,
    // which would be 36,000,000,000 higher.
    EXPECT_EQ(local.ToBinary(), -8584975396854775807 - 1);
    EXPECT_EQ(local.ToStoredMoment(), "-8584975396854775808");
}

TEST(DateTimeTest, StoredMomentReadsBackAsLocalTimeOfTheReader) {
    // One text is read in two zones. The inner scopes end the first pin before the second begins,
    // and the wall clocks differ by six hours while the instant stays the same.
    const std::string stored = "-8584975396854775808";
    DateTime moment;
    {
        PinnedTimeZone zone(CentralEurope);
        ASSERT_TRUE(DateTime::TryParseStoredMoment(stored, moment));
        EXPECT_EQ(moment.Kind(), DateTimeKind::Local);
        EXPECT_EQ(moment.ToString(), "2024-01-01 01:00:00");
    }
    {
        PinnedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        ASSERT_TRUE(DateTime::TryParseStoredMoment(stored, moment));
        EXPECT_EQ(moment.ToString(), "2023-12-31 19:00:00");
        EXPECT_EQ(moment.ToStoredMoment(), stored);
    }
}

TEST(DateTimeTest, LocalTimeRoundTripsThroughUtcAcrossSummerTime) {
    PinnedTimeZone zone(CentralEurope);
    // Winter is UTC+1 and summer UTC+2. The two March rows sit one wall-clock hour and one second
    // apart, yet their UTC times differ by a single second, because 02:00 to 03:00 is skipped that
    // night.
    const struct {
        DateTime local;
        const char* utc;
    } cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local), "2024-01-15 11:00:00"},
        {DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local), "2024-07-15 10:00:00"},
        {DateTime(2024, 3, 31, 1, 59, 59, DateTimeKind::Local), "2024-03-31 00:59:59"},
        {DateTime(2024, 3, 31, 3, 0, 0, DateTimeKind::Local), "2024-03-31 01:00:00"},
        {DateTime(2024, 10, 27, 3, 30, 0, DateTimeKind::Local), "2024-10-27 02:30:00"},
    };
    for (const auto& c : cases) {
        const DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(utc.ToString(), c.utc) << c.local.ToString();
        EXPECT_EQ(utc.ToLocalTime(), c.local) << c.local.ToString();

        // The same moment must also survive the stored text, which passes through UTC in both
        // directions.
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseStoredMoment(c.local.ToStoredMoment(), parsed));
        EXPECT_EQ(parsed, c.local) << c.local.ToString();
    }
    // 02:30 on the night the clocks go back happens twice; it resolves to the later (winter) one.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime().ToString(),
              "2024-10-27 01:30:00");
}

TEST(DateTimeTest, BinaryFormKeepsTheKind) {
    const DateTime utc(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc);
    const DateTime plain(2024, 5, 1, 8, 0, 0);
    // Bit 62 marks Utc and the sign bit marks Local. An Unspecified moment sets neither, so its
    // binary form is just its ticks.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (int64_t{1} << 62));
    EXPECT_EQ(plain.ToBinary(), plain.Ticks());
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
    EXPECT_EQ(DateTime::FromBinary(plain.ToBinary()).Kind(), DateTimeKind::Unspecified);
    // With every bit set, the tick part is 2^62 - 1, far beyond MaxTicks, so no moment matches it.
    EXPECT_THROW(DateTime::FromBinary(-1), std::out_of_range);
}

TEST(DateTimeTest, InvalidStoredMomentsAreRejected) {
    // The elements are std::string because the last one needs its explicit length: 20 characters
    // of valid text plus a NUL that a C string would hide. The parser has to consume the whole
    // length, not stop at the NUL.
    const std::string invalid[] = {
        "",
        " ",
        "-8584975396854775808 ",
        " -8584975396854775808",
        "+638396640000000000",
        "abc",
        "12abc",
        "1.5",
        "0x10",
        "-",
        "9223372036854775808",            // one past the largest 64-bit value
        "-9223372036854775809",           // one below the smallest
        "99999999999999999999999",
        "3155378976000000000",            // one tick after 9999-12-31 23:59:59.9999999
        "-6067993060854775808",           // a local moment one tick past the end
        "-1",                             // all tick bits set
        std::string("-8584975396854775808\0", 21),
    };
    for (const std::string& text : invalid) {
        // A rejected text must leave the target as it was, so callers can put a default there
        // before parsing.
        DateTime untouched(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseStoredMoment(text, untouched)) << '"' << text << '"';
        EXPECT_EQ(untouched, DateTime(2000, 1, 1)) << text;
    }
    DateTime last;
    // One tick less than the rejected 3155378976000000000 is the last moment that exists.
    EXPECT_TRUE(DateTime::TryParseStoredMoment("3155378975999999999", last));
    EXPECT_EQ(last.Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeTest, NowComesFromTheReplaceableClock) {
    PinnedTimeZone zone(CentralEurope);
    // The installed function supplies UTC. Now() adds the pinned zone's two summer hours, and
    // UtcNow() passes the value through.
    Clock::SetForTests([] { return DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc); });
    EXPECT_EQ(DateTime::Now().ToString(), "2024-06-01 14:00:00");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-06-01 12:00:00");
    // The last check needs the real clock, so the reset comes before it.
    Clock::Reset();
    EXPECT_GT(DateTime::Now().Year(), 2023);
}

// Both runs of the hour that repeats when the clocks go back, east and west of UTC: a moment
// taken from the clock is stored as its own instant and reads back as the same wall-clock time.
TEST(DateTimeTest, MomentsInTheRepeatedHourKeepTheirInstant) {
    constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
    // Within each zone the two rows share the same local text, and their stored values differ by
    // 36,000,000,000 ticks, one hour. Wall-clock digits alone cannot tell them apart, so the
    // moment has to keep more than those.
    const struct {
        const char* zone;
        DateTime utc;
        const char* local;
        const char* stored;
    } cases[] = {
        // New York, 2024-11-03: 01:30 EDT, then 01:30 EST an hour later.
        {NewYork, DateTime(2024, 11, 3, 5, 30, 0, DateTimeKind::Utc), "2024-11-03 01:30:00", "-8584709950854775808"},
        {NewYork, DateTime(2024, 11, 3, 6, 30, 0, DateTimeKind::Utc), "2024-11-03 01:30:00", "-8584709914854775808"},
        // Central Europe, 2024-10-27: 02:30 CEST, then 02:30 CET.
        {CentralEurope, DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc), "2024-10-27 02:30:00", "-8584716178854775808"},
        {CentralEurope, DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc), "2024-10-27 02:30:00", "-8584716142854775808"},
    };
    for (const auto& c : cases) {
        PinnedTimeZone zone(c.zone);
        // The function holds a reference to the current row, so the clock must be reset or
        // replaced before the table goes out of scope.
        Clock::SetForTests([&c] { return c.utc; });
        const DateTime now = DateTime::Now();
        EXPECT_EQ(now.ToString(), c.local);
        EXPECT_EQ(now.ToStoredMoment(), c.stored) << c.zone << " " << c.utc.ToString();
        // Working from the wall clock alone would give 06:30 UTC for both New York rows. The first
        // needs the offset it was taken with.
        EXPECT_EQ(now.ToUniversalTime(), c.utc) << c.zone << " " << c.utc.ToString();

        DateTime read;
        ASSERT_TRUE(DateTime::TryParseStoredMoment(c.stored, read));
        EXPECT_EQ(read.ToString(), c.local);
        EXPECT_EQ(read.ToStoredMoment(), c.stored) << "a moment read back is stored unchanged";
    }
    Clock::Reset();
}

TEST(DateTimeTest, ARepeatedWallClockTimeAloneIsTheStandardTimeOneInEveryZone) {
    PinnedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // Nothing says which 01:30 is meant, so standard time (UTC-5) wins and gives 06:30. The
    // neighbours are unambiguous: 00:59 is still summer time (UTC-4), and 02:00 is already
    // standard.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0, DateTimeKind::Local).ToUniversalTime().ToString(), "2024-11-03 06:30:00");
    EXPECT_EQ(DateTime(2024, 11, 3, 0, 59, 0, DateTimeKind::Local).ToUniversalTime().ToString(), "2024-11-03 04:59:00");
    EXPECT_EQ(DateTime(2024, 11, 3, 2, 0, 0, DateTimeKind::Local).ToUniversalTime().ToString(), "2024-11-03 07:00:00");
    // Arithmetic on a local moment is on its wall clock; the offset it came with no longer applies.
    Clock::SetForTests([] { return DateTime(2024, 11, 3, 5, 30, 0, DateTimeKind::Utc); });
    // Now is 01:30 summer time. Two hours on the wall clock give 03:30, which is standard time and
    // so 08:30 UTC. Adding to the instant would have given 07:30.
    EXPECT_EQ((DateTime::Now() + TimeSpan::FromSeconds(7200)).ToUniversalTime().ToString(), "2024-11-03 08:30:00");
    Clock::Reset();
}

}  // namespace
}  // namespace forecourt
