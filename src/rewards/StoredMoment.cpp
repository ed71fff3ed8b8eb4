#include "rewards/StoredMoment.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Settings.h"
#include "platform/services/Log.h"
#include "platform/ui/UISprite.h"

namespace forecourt::stored_moment {

std::optional<DateTime> Read(const std::string& key) {
    if (!Settings::HasKey(key)) return std::nullopt;
    const std::string text = Settings::GetString(key);
    DateTime moment;
    if (!DateTime::TryParseStoredMoment(text, moment)) {
        Log::Warning("Stored time under \"" + key + "\" is not a valid moment (\"" + text + "\"); counted as never claimed");
        return std::nullopt;
    }
    return moment.ToLocalTime();
}

void Write(const std::string& key, const DateTime& moment) { Settings::SetString(key, moment.ToStoredMoment()); }

void CheckOnStart(const std::string& key, float interval, DateTime& currentDate, DateTime& oldDate,
                  TimeSpan& difference, bool& available, UISprite* indicator) {
    currentDate = DateTime::Now();
    std::optional<DateTime> stored = Read(key);
    // A claim ahead of the clock (the clock was set back) would make the wait longer than one
    // period; it counts as made now, and is stored so, or every launch would start it again.
    if (stored) KeepClaimBehind(key, currentDate, *stored);
    oldDate = stored.value_or(currentDate);
    if (stored) {
        // A claim at this very moment is a claim: the wait starts, nothing is paid again.
        difference = currentDate - oldDate;
        available = difference.TotalSeconds() >= interval;
        if (indicator) indicator->SetFillAmount(available ? 1.0f : 0.0f);
    } else if (!available) {
        Write(key, currentDate);
    }
}

void KeepClaimBehind(const std::string& key, const DateTime& now, DateTime& oldDate) {
    if (now < oldDate) {
        oldDate = now;
        Write(key, now);
    }
}

float WaitFill(double elapsedSeconds, float interval) {
    const float fill = static_cast<float>(elapsedSeconds) / interval;
    // Zero elapsed over a zero interval is NaN, which clamp would pass on. Otherwise 45 of 60
    // seconds gives 0.75.
    if (std::isnan(fill)) return 0.0f;
    return std::clamp(fill, 0.0f, 1.0f);
}

bool ShowWaitFill(UISprite* indicator, double elapsedSeconds, float interval) {
    const float fill = WaitFill(elapsedSeconds, interval);
    if (indicator) indicator->SetFillAmount(fill);
    return fill >= 1.0f;
}

}  // namespace forecourt::stored_moment
