#pragma once
// A length of time in ticks of 100 ns, the unit DateTime counts in.
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace forecourt {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; values beyond the representable range saturate, NaN is zero.
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr int64_t Ticks() const { return ticks_; }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Components of the span (a negative span has negative components).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The most negative span has no positive twin; it saturates, as FromSeconds does, instead of
    // overflowing (DateTime - span negates).
    constexpr TimeSpan operator-() const {
        return TimeSpan(ticks_ == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -ticks_);
    }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks_ -= other.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
        const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        if (std::isnan(ticks)) {
            return TimeSpan();
        }
        // 2^63 is exactly representable; anything at or beyond it would overflow the conversion.
        constexpr double limit = 9223372036854775808.0;
        if (ticks >= limit) {
            return TimeSpan(std::numeric_limits<int64_t>::max());
        }
        if (ticks < -limit) {
            return TimeSpan(std::numeric_limits<int64_t>::min());
        }
        return TimeSpan(static_cast<int64_t>(ticks));
    }

    int64_t ticks_ = 0;
};

}  // namespace forecourt
