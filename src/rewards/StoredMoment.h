#pragma once
// The wall-clock timing that the timed rewards and the wheel's free spin share: the last claim is
// a stored moment in the settings store, the wait runs from it across restarts of the game.
#include <optional>
#include <string>

#include "platform/services/DateTime.h"

namespace forecourt {

class UISprite;

namespace stored_moment {

// The claim stored under `key`; nothing when there is none or when the text holds no valid
// 64-bit moment (then with a warning naming the key, and the text counts as no claim).
std::optional<DateTime> Read(const std::string& key);
void Write(const std::string& key, const DateTime& moment);

// The start check of a timed reward: the wait runs from the stored claim, or from now when none is
// stored; a claim ahead of now counts as now, so a wait never exceeds one interval. Elapsed >=
// interval makes it available (fill 1), less (a claim at this moment too) makes it wait (fill 0); with no
// stored claim `available` and the fill keep their values, and a wait that starts now is stored
// at once (as if claimed now), or each launch would start the full wait again.
void CheckOnStart(const std::string& key, float interval, DateTime& currentDate, DateTime& oldDate,
                  TimeSpan& difference, bool& available, UISprite* indicator);

// The clock set back while the game runs: a claim ahead of `now` becomes `now` (and is stored so).
void KeepClaimBehind(const std::string& key, const DateTime& now, DateTime& oldDate);

// Fill of a waiting indicator: elapsed over interval, within 0..1.
float WaitFill(double elapsedSeconds, float interval);
// The fill shown on the indicator (if any); true once the wait is over.
bool ShowWaitFill(UISprite* indicator, double elapsedSeconds, float interval);

}  // namespace stored_moment
}  // namespace forecourt
