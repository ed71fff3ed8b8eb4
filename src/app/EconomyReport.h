#pragma once
// What an economy run records and what the designer reads from it: the timeline (one row per
// thing that moved money or the network), the milestones, the income by source and the walls,
// written as a CSV for the plots and as a Markdown summary.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace forecourt {

// Where money came from.
enum class IncomeSource { None, Start, Shift, MoneyBox, FreeReward, Wheel, Purchase };
const char* IncomeSourceName(IncomeSource source);

struct EconomyRow {
    double hours = 0.0;          // since the run began
    int wallet = 0;
    int stationsOwned = 0;
    int levels = 0;              // the owned stations' levels together
    int workers = 0;             // staffed workplaces
    double incomePerHour = 0.0;  // earned over the day before this row
    IncomeSource source = IncomeSource::None;
    int amount = 0;              // coins in (or, for a purchase, out as a negative)
    std::string event;
    // For a purchase: hours since the purchase before it (or since the start for the first).
    std::optional<double> waitHours;
};

struct EconomyMilestone {
    std::string name;
    std::optional<double> hours;  // empty: not reached
};

struct EconomyWall {
    int purchase = 0;  // 1-based number of the purchase
    std::string event;
    double waitHours = 0.0;
    double previousWaitHours = 0.0;
};

// A wall is a purchase whose wait is more than three times the wait for the one before. Steps
// bought together at one sitting (a visit and its shift) wait nothing; they are no wall and the next purchase is measured
// against the last wait that took time, so that one shopping spree does not make every
// following purchase look like a wall.
std::vector<EconomyWall> FindWalls(const std::vector<EconomyRow>& timeline);

struct EconomyRun {
    std::string policy;
    std::uint64_t seed = 0;
    int days = 0;
    int stationCount = 0;
    std::vector<EconomyRow> timeline;
    std::vector<EconomyMilestone> milestones;
};

std::string EconomyCsv(const std::vector<EconomyRow>& timeline);
std::string EconomySummary(const EconomyRun& run);
// The lines printed when a run ends: each milestone's time.
std::vector<std::string> MilestoneLines(const EconomyRun& run);
// "3d 04:10" for hours since the start.
std::string RunTimeText(double hours);

}  // namespace forecourt
