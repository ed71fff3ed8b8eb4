/*
 * Turns a recorded economy run into text: a CSV of the timeline, a Markdown summary and the short
 * milestone lines for the console. The functions work only on the data passed in and write no
 * files. FindWalls is the one analysis step, and the summary builds its last table from it.
 * Purchases carry negative amounts and are the rows expected to have a wait; the totals and the
 * walls depend on both conventions.
 */
#include "app/EconomyReport.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace forecourt {

const char* IncomeSourceName(IncomeSource source) {
    switch (source) {
    case IncomeSource::None: return "";
    case IncomeSource::Start: return "start";
    case IncomeSource::Shift: return "shift";
    case IncomeSource::MoneyBox: return "money box";
    case IncomeSource::FreeReward: return "free reward";
    case IncomeSource::Wheel: return "wheel";
    case IncomeSource::Purchase: return "purchase";
    }
    return "";
}

// Rows without a wait are skipped entirely; rows with a wait of 0 are numbered but neither judged
// nor remembered. For waits of 2, 0 and 7 hours the third is compared with 2, and 7 > 6 makes it
// wall number 3. Exactly three times is no wall, and the first wait that took time has nothing to
// be compared with.
std::vector<EconomyWall> FindWalls(const std::vector<EconomyRow>& timeline) {
    std::vector<EconomyWall> walls;
    int purchase = 0;
    std::optional<double> lastWait;
    for (const EconomyRow& row : timeline) {
        if (!row.waitHours) continue;
        ++purchase;
        const double wait = *row.waitHours;
        if (wait <= 0.0) continue;
        if (lastWait && wait > 3.0 * *lastWait) walls.push_back({purchase, row.event, wait, *lastWait});
        // A wall's own wait becomes the new measure, so equally long waits after it are not
        // reported again.
        lastWait = wait;
    }
    return walls;
}

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Every event is quoted: a station's name may hold a comma.
std::string Quoted(const std::string& text) {
    // A quote inside the text is doubled, as CSV readers expect: say "hi" becomes "say ""hi""".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string RunTimeText(double hours) {
    // Rounds to whole minutes before splitting, so the minutes never show as 60: 0.995 hours is
    // 59.7 minutes, becomes 60 and prints as "0d 01:00". For 4570 minutes the parts are 3 days, 76
    // % 24 = 4 hours and 10 minutes.
    const long minutes = std::lround(hours * 60.0);
    char text[64];
    std::snprintf(text, sizeof text, "%ldd %02ld:%02ld", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
    return text;
}

// The order of the fields has to follow the header line. A row without a wait leaves that field
// empty, which keeps it apart from a purchase that waited 0.
std::string EconomyCsv(const std::vector<EconomyRow>& timeline) {
    std::string csv = "hours,wallet,stations_owned,levels,workers,income_per_hour,source,amount,wait_hours,event\n";
    for (const EconomyRow& row : timeline) {
        csv += Fixed(row.hours, 4) + "," + std::to_string(row.wallet) + "," + std::to_string(row.stationsOwned) + "," +
               std::to_string(row.levels) + "," + std::to_string(row.workers) + "," + Fixed(row.incomePerHour, 2) + "," +
               IncomeSourceName(row.source) + "," + std::to_string(row.amount) + "," +
               (row.waitHours ? Fixed(*row.waitHours, 4) : std::string()) + "," + Quoted(row.event) + "\n";
    }
    return csv;
}

std::vector<std::string> MilestoneLines(const EconomyRun& run) {
    std::vector<std::string> lines;
    for (const EconomyMilestone& m : run.milestones)
        lines.push_back(m.name + ": " + (m.hours ? RunTimeText(*m.hours) + " (" + Fixed(*m.hours, 1) + " h)"
                                                 : "not reached in " + std::to_string(run.days) + " days"));
    return lines;
}

std::string EconomySummary(const EconomyRun& run) {
    std::string md = "# Economy: " + run.policy + ", seed " + std::to_string(run.seed) + ", " + std::to_string(run.days) +
                     " days\n\n";
    md += "## Milestones\n\n| Milestone | Time (day hh:mm) | Hours |\n|---|---|---|\n";
    for (const EconomyMilestone& m : run.milestones)
        md += "| " + m.name + " | " + (m.hours ? RunTimeText(*m.hours) : "not reached") + " | " +
              (m.hours ? Fixed(*m.hours, 1) : "-") + " |\n";

    std::map<IncomeSource, long long> bySource;
    long long earned = 0, spent = 0;
    int purchases = 0;
    for (const EconomyRow& row : run.timeline) {
        if (row.source == IncomeSource::Purchase) {
            // Purchase amounts are negative, so subtracting -500 adds 500 to the coins spent.
            spent -= row.amount;
            ++purchases;
        } else if (row.source != IncomeSource::None && row.source != IncomeSource::Start) {
            // The starting money is left out of the income, or it would distort the shares below.
            bySource[row.source] += row.amount;
            earned += row.amount;
        }
    }
    md += "\n## Income by source\n\n| Source | Coins | Share |\n|---|---|---|\n";
    for (IncomeSource source : {IncomeSource::Shift, IncomeSource::MoneyBox, IncomeSource::FreeReward, IncomeSource::Wheel}) {
        // operator[] yields 0 for a source that never paid, so its row still appears. A new income
        // source has to be added to this list, or it would count in `earned` without a row of its
        // own.
        const long long coins = bySource[source];
        md += std::string("| ") + IncomeSourceName(source) + " | " + std::to_string(coins) + " | " +
              (earned > 0 ? Fixed(100.0 * static_cast<double>(coins) / static_cast<double>(earned), 1) + " %" : "-") + " |\n";
    }
    md += "| all | " + std::to_string(earned) + " | |\n\n";
    md += std::to_string(purchases) + " purchases for " + std::to_string(spent) + " coins";
    if (!run.timeline.empty()) md += "; wallet at the end: " + std::to_string(run.timeline.back().wallet);
    md += ".\n";

    const std::vector<EconomyWall> walls = FindWalls(run.timeline);
    // The text repeats the factor of three that FindWalls uses; the two have to change together.
    md += "\n## Walls\n\nA wall is a purchase whose wait is more than three times the wait for the one before "
          "(steps bought in the same sitting, a visit and the shift played from it, wait nothing and are measured past; a wait runs from one sitting to the next, nights included).\n\n";
    if (walls.empty()) {
        md += "No walls.\n";
    } else {
        md += "| Purchase | Step | Wait (h) | Wait before (h) | Ratio |\n|---|---|---|---|---|\n";
        // The ratio cannot divide by zero, because FindWalls remembers only waits above 0.
        for (const EconomyWall& w : walls)
            md += "| " + std::to_string(w.purchase) + " | " + w.event + " | " + Fixed(w.waitHours, 1) + " | " +
                  Fixed(w.previousWaitHours, 1) + " | " + Fixed(w.waitHours / w.previousWaitHours, 1) + " |\n";
    }
    return md;
}

}  // namespace forecourt
