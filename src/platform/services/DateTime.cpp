/*
 * Converts between 100 ns tick counts, calendar fields, local and UTC time, and a 64-bit form that
 * carries the kind in its top two bits. The helpers work in days and ticks and ask the system for
 * zone offsets; the class methods build on them. A local moment made from an instant keeps its UTC
 * offset, which ToUniversalTime, and through it ToBinary, prefers to the zone rules. Conversions
 * and sums clamp before constructing, because the tick constructor throws outside the calendar's
 * range.
 */
#include "platform/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/services/Clock.h"

namespace forecourt {

namespace {

// The kind sits above the ticks: MaxTicks is about 3.16e18 and bit 62 is worth about 4.61e18, so a
// valid tick count never reaches either flag.
constexpr uint64_t LocalFlag = uint64_t{1} << 63;
constexpr uint64_t UtcFlag = uint64_t{1} << 62;
constexpr uint64_t TicksMask = UtcFlag - 1;
constexpr int64_t DaysFrom0001To1970 = 719'162;

// Rounds toward minus infinity, where plain division rounds toward zero: -1 by 400 gives -1, not
// 0. The remainders taken from it below therefore stay non-negative.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-date algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the leap day that
    // ends the fourth year: (1460 - 1) / 365 gives 3, while 1460 / 365 would already give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int64_t ClampTicks(int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

// Seconds east of UTC in force at the given UTC moment, by the system's zone rules.
int64_t LocalOffsetSecondsAt(int64_t utcTicks) {
    // Floored so that a fraction of a second before 1970 falls in second -1 rather than second 0.
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm parts{};
    if (!localtime_r(&seconds, &parts)) {
        return 0;
    }
    return parts.tm_gmtoff;
}

// UTC ticks of a local wall-clock time by the zone rules alone. Of a time that occurs twice (the
// clocks going back) the later, standard-time moment; a time that never occurs (the clocks going
// forward) is read with the offset in force before the change.
int64_t UtcTicksOfWallClock(int64_t localTicks) {
    // The local ticks are read as if they were UTC, which is wrong by less than a day, so probing
    // a day to either side gives the offsets before and after a change near this time.
    const int64_t before = LocalOffsetSecondsAt(localTicks - TimeSpan::TicksPerDay) * TimeSpan::TicksPerSecond;
    const int64_t after = LocalOffsetSecondsAt(localTicks + TimeSpan::TicksPerDay) * TimeSpan::TicksPerSecond;
    const int64_t withBefore = localTicks - before;
    const int64_t withAfter = localTicks - after;
    const bool beforeFits = LocalOffsetSecondsAt(withBefore) * TimeSpan::TicksPerSecond == before;
    const bool afterFits = LocalOffsetSecondsAt(withAfter) * TimeSpan::TicksPerSecond == after;
    if (beforeFits && afterFits) {
        // Away from a change both results are the same. When +2 h gives way to +1 h at 01:00 UTC,
        // 02:30 fits as 00:30 and as 01:30 UTC, and the larger is the standard-time one.
        return std::max(withBefore, withAfter);
    }
    // Neither fits in a gap: when +1 h gives way to +2 h at 01:00 UTC, 02:30 is taken as 01:30
    // UTC, which shows as 03:30.
    return afterFits ? withAfter : withBefore;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth runs, since that indexes a table with month - 1.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
                       minute < 60 && second >= 0 && second < 60;
    if (!valid) {
        throw std::out_of_range("DateTime has no such date or time");
    }
    const int64_t days = DaysFromCivil(year, month, day) + DaysFrom0001To1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Now() { return Clock::Now().ToLocalTime(); }

DateTime DateTime::UtcNow() { return Clock::Now().ToUniversalTime(); }

DateTime DateTime::SystemNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(ClampTicks(UnixEpochTicks + sinceEpoch.count()), DateTimeKind::Utc).ToLocalTime();
}

DateTime::Civil DateTime::Date() const {
    Civil civil{};
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - DaysFrom0001To1970, civil.year, civil.month, civil.day);
    return civil;
}

int DateTime::Year() const { return Date().year; }
int DateTime::Month() const { return Date().month; }
int DateTime::Day() const { return Date().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const int64_t offset = LocalOffsetSecondsAt(ticks_) * TimeSpan::TicksPerSecond;
    const int64_t localTicks = ClampTicks(ticks_ + offset);
    DateTime local(localTicks, DateTimeKind::Local);
    // A clamped moment is no longer the instant plus the offset.
    if (localTicks == ticks_ + offset) {
        local.utcOffsetTicks_ = offset;
    }
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const int64_t utcTicks = utcOffsetTicks_ ? ticks_ - *utcOffsetTicks_ : UtcTicksOfWallClock(ticks_);
    return DateTime(ClampTicks(utcTicks), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    int64_t sum = 0;
    // Signed overflow is undefined, so it is caught here; a span near the int64_t maximum then
    // ends at MaxTicks.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &sum)) {
        sum = span.Ticks() < 0 ? MinTicks : MaxTicks;
    }
    return DateTime(ClampTicks(sum), kind_);
}

int64_t DateTime::ToBinary() const {
    switch (kind_) {
    case DateTimeKind::Local:
        return static_cast<int64_t>(static_cast<uint64_t>(ToUniversalTime().ticks_) | LocalFlag);
    case DateTimeKind::Utc:
        return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | UtcFlag);
    case DateTimeKind::Unspecified:
        break;
    }
    return ticks_;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    // Both flags are masked off, so ticks cannot be negative and only the upper end needs a test.
    // A value of -1 leaves about 4.61e18, over MaxTicks, and is refused.
    const auto ticks = static_cast<int64_t>(bits & TicksMask);
    if (ticks > MaxTicks) {
        return std::nullopt;
    }
    // With the local flag, bit 62 only marks a wall-clock time in the hour that repeats when the
    // clocks go back; the UTC ticks still name the moment, so it reads like any local moment.
    if (bits & LocalFlag) {
        return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    }
    if (bits & UtcFlag) {
        return DateTime(ticks, DateTimeKind::Utc);
    }
    return DateTime(ticks, DateTimeKind::Unspecified);
}

DateTime DateTime::FromBinary(int64_t value) {
    if (auto moment = TryFromBinary(value)) {
        return *moment;
    }
    throw std::out_of_range("DateTime binary value holds no valid moment: " + std::to_string(value));
}

// Going through local time sets the local flag whatever the kind was, so a UTC moment is read back
// as Local.
std::string DateTime::ToStoredMoment() const { return std::to_string(ToLocalTime().ToBinary()); }

bool DateTime::TryParseStoredMoment(std::string_view text, DateTime& out) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [parsedEnd, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or plus sign and reports a number too large for int64_t as
    // an error; the end test refuses trailing text such as "12x".
    if (text.empty() || error != std::errc() || parsedEnd != end) {
        return false;
    }
    const std::optional<DateTime> moment = TryFromBinary(value);
    if (!moment) {
        return false;
    }
    out = *moment;
    return true;
}

std::string DateTime::ToString() const {
    const Civil civil = Date();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day, Hour(),
                  Minute(), Second());
    return text;
}

}  // namespace forecourt
