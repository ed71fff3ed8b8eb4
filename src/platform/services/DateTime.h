#pragma once
// A calendar moment as ticks of 100 ns since 0001-01-01 00:00:00, with a kind that says whether the
// ticks are local wall-clock time, UTC, or unknown. Conversions between local time and UTC use the
// system's time-zone rules (the TZ variable or /etc/localtime, read once; call tzset() after
// changing TZ).
//
// The stored-moment form keeps a moment in the settings store as the decimal text of ToBinary():
// a local moment is its UTC ticks with bit 63 set, so the text is negative and does not depend on
// the zone it was written in; reading it converts back to local time with the present rules.
//
// A local moment made from an instant (Now(), ToLocalTime(), a stored moment) remembers the UTC
// offset it was made with, so it goes back to that very instant: a wall-clock time alone cannot
// tell apart the two runs of the hour that repeats when the clocks go back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/TimeSpan.h"

namespace forecourt {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside MinTicks..MaxTicks.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist in the calendar.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Both read the replaceable Clock.
    static DateTime Now();
    static DateTime UtcNow();
    // The present moment of the system clock, local; what Clock::Now() gives unless a test replaced it.
    static DateTime SystemNow();

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // An Unspecified moment is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    // Results beyond the calendar's ends are clamped to them. A local wall-clock time without a
    // known offset that occurs twice resolves to the later, standard-time moment.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Arithmetic and comparison work on the tick counts; the kind is carried along, not compared.
    // Arithmetic on a local moment is wall-clock arithmetic: the result forgets the offset.
    // Results beyond the calendar's ends are clamped to them rather than wrapping.
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    int64_t ToBinary() const;
    // Throws std::out_of_range when the value holds no valid moment; TryFromBinary does not.
    static DateTime FromBinary(int64_t value);
    static std::optional<DateTime> TryFromBinary(int64_t value);

    // Decimal text of ToBinary() of this moment as local time.
    std::string ToStoredMoment() const;
    // False (out untouched) for text that is not exactly a signed 64-bit decimal or holds no valid moment.
    static bool TryParseStoredMoment(std::string_view text, DateTime& out);

    // "YYYY-MM-DD HH:MM:SS", for logs and file names.
    std::string ToString() const;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil Date() const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Local moments made from an instant: local ticks minus this is the instant's UTC ticks.
    std::optional<int64_t> utcOffsetTicks_;
};

}  // namespace forecourt
