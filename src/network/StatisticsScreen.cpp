/*
 * Copies the recorded play statistics into the labels, bars and dots of the statistics panel. Show
 * builds the panel if needed, runs the three fill methods on the same statistics and then makes
 * the panel visible, so the figures are those of the moment it opened. Each fill method reuses a
 * fixed set of widgets: it writes those it has data for, and rows or dots left over are hidden,
 * since they may still show an earlier opening.
 */
#include "network/StatisticsScreen.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

namespace {

void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// Inside the class the member Show hides this function, so the methods call it as forecourt::Show.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Without a network, or for an index outside it, the name is made from the position: index 2 gives
// "Station 3".
std::string StationName(int index) {
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    if (network && network->gasStations && index >= 0 && static_cast<std::size_t>(index) < network->gasStations->size())
        return (*network->gasStations)[static_cast<std::size_t>(index)].name;
    return "Station " + std::to_string(index + 1);
}

}  // namespace

std::string StatisticsScreen::ShiftLine(const ShiftStatistic& s) {
    // Drops the year and its dash, so "2027-01-04" becomes "01-04". The min matters because substr
    // throws when the start lies past the end of a shorter text.
    std::string line = s.day.substr(std::min<std::size_t>(5, s.day.size())) + "  " + s.station + " (" + s.location +
                       "): " + std::to_string(s.score) + ", " + std::to_string(s.served) + " served, " +
                       std::to_string(s.left) + " left";
    for (std::size_t i = 0; i < s.attendants.size(); ++i)
        line += (i ? ", " : "; ") + s.attendants[i].name + " " + std::to_string(s.attendants[i].served);
    return line;
}

// Text that does not hold three numbers, or numbers that DateTime refuses by throwing, gives an
// empty list, so callers must check before using front or back.
std::vector<std::string> StatisticsScreen::DaysEndingAt(const std::string& lastDay) {
    int year = 0, month = 0, day = 0;
    std::vector<std::string> days;
    if (std::sscanf(lastDay.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return days;
    DateTime end;
    try {
        end = DateTime(year, month, day, 12, 0, 0);
    } catch (...) {
        return days;
    }
    // Counting back from 29 to 0 includes the last day itself: 2027-02-02 gives 2027-01-04 as the
    // first.
    for (int back = kDays - 1; back >= 0; --back) days.push_back(PlayStatistics::DayText(end + TimeSpan::FromDays(-back)));
    return days;
}

bool StatisticsScreen::isShown() const { return panel && panel->activeSelf(); }

void StatisticsScreen::Show() {
    // Must come before the filling, which writes to the rows and dots that the build provides.
    panelPart.Build();
    const PlayStatistics& stats = PlayStatistics::Current();
    FillShifts(stats);
    FillStations(stats);
    FillWallet(stats);
    forecourt::Show(panel, true);
}

void StatisticsScreen::BtnClose() { forecourt::Show(panel, false); }

void StatisticsScreen::FillShifts(const PlayStatistics& stats) {
    // Newest first.
    std::size_t shown = 0;
    // Stops at whichever runs out first, the shifts or the rows.
    for (auto it = stats.shifts.rbegin(); it != stats.shifts.rend() && shown < shiftRows.size(); ++it, ++shown) {
        SetText(shiftRows[shown], ShiftLine(*it));
        if (shiftRows[shown]) forecourt::Show(Ref<GameObject>(&shiftRows[shown]->gameObject()), true);
    }
    for (std::size_t i = shown; i < shiftRows.size(); ++i)
        if (shiftRows[i]) forecourt::Show(Ref<GameObject>(&shiftRows[i]->gameObject()), false);
    if (shiftsEmpty) forecourt::Show(Ref<GameObject>(&shiftsEmpty->gameObject()), stats.shifts.empty());
}

void StatisticsScreen::FillStations(const PlayStatistics& stats) {
    // The 30 days up to today, or up to the last day played if the clock stands before it.
    const std::string today = PlayStatistics::DayText(DateTime::Now());
    // Year-first dates with padded months and days sort as text in calendar order, so a plain
    // string comparison finds the later day.
    const std::string last = !stats.days.empty() && stats.days.back().day > today ? stats.days.back().day : today;
    const std::vector<std::string> days = DaysEndingAt(last);
    if (!days.empty()) SetText(daysCaption, "Collected per station, " + days.front() + " to " + days.back());
    std::map<std::string, const DayStatistic*> byDay;
    // The map points into stats.days, so it is valid only while that list stays unchanged, as it
    // does during this call.
    for (const DayStatistic& d : stats.days) byDay[d.day] = &d;
    // One maximum for all stations puts their bars on the same scale. Starting at 1 avoids
    // dividing by zero when nothing was collected.
    int most = 1;
    for (const std::string& day : days)
        if (auto found = byDay.find(day); found != byDay.end())
            for (int coins : found->second->collected) most = std::max(most, coins);
    for (std::size_t station = 0; station < stationRows.size(); ++station) {
        StationRow& row = stationRows[station];
        long long total = 0;
        for (std::size_t i = 0; i < row.bars.size() && i < days.size(); ++i) {
            int coins = 0;
            if (auto found = byDay.find(days[i]); found != byDay.end() && station < found->second->collected.size())
                coins = found->second->collected[station];
            total += coins;
            if (UISprite* bar = row.bars[i].get()) {
                // A day with coins is at least 2 high, to stand apart from the 1 of an empty day.
                // With a maximum height of 24 and a best day of 200, 50 coins give 6, while 1 coin
                // gives 0 and is raised to 2. The product is taken in 64 bits so that large
                // amounts do not overflow.
                const int height = coins > 0 ? std::max(2, static_cast<int>(static_cast<long long>(barMaxHeight) * coins / most)) : 1;
                bar->SetSize(bar->width(), height);
                Vector3 at = bar->transform().localPosition();
                // Lines up the feet of bars placed by their centre: a height of 6 out of 24 gives
                // y = -9, and its foot at -12 is where a full bar's is.
                at.y = static_cast<float>(height - barMaxHeight) / 2.0f;
                bar->transform().SetLocalPosition(at);
            }
        }
        SetText(row.name, StationName(static_cast<int>(station)));
        SetText(row.total, std::to_string(total));
    }
}

void StatisticsScreen::FillWallet(const PlayStatistics& stats) {
    // The last recorded days.
    const std::size_t points = dots.empty() ? 0 : std::min<std::size_t>(stats.days.size(), kChartDays);
    const std::size_t first = stats.days.size() - points;
    int high = 0, low = 0;
    for (std::size_t i = first; i < stats.days.size(); ++i) {
        // Both limits start from the first day on the chart, not from 0, so the line uses the full
        // height even when the wallet stays large.
        high = i == first ? stats.days[i].wallet : std::max(high, stats.days[i].wallet);
        low = i == first ? stats.days[i].wallet : std::min(low, stats.days[i].wallet);
    }
    const float span = high > low ? static_cast<float>(high - low) : 1.0f;
    // Spreads the days evenly over the width and the balances from low to high, around the chart's
    // centre. With 5 days and a width of 480 the second day is at x = -120. A single day goes to x
    // = 0, and equal balances lie at mid-height.
    const auto place = [&](std::size_t i) {
        const float x = points > 1 ? -chartWidth / 2.0f + chartWidth * static_cast<float>(i - first) / static_cast<float>(points - 1) : 0.0f;
        const float y = -chartHeight / 2.0f + chartHeight * static_cast<float>(stats.days[i].wallet - low) / span;
        return Vector2(x, high > low ? y : 0.0f);
    };
    // The dots are shared out among the segments, so that any number of days draws an unbroken line.
    std::size_t used = 0;
    const std::size_t segments = points > 1 ? points - 1 : 0;
    // One dot is kept back for the last day, which starts no segment. 720 dots and 60 days give
    // 719 / 59 = 12 per segment, so 709 are used and 11 hidden.
    const std::size_t perSegment = segments > 0 ? (dots.size() - 1) / segments : 0;
    for (std::size_t i = first; i < stats.days.size(); ++i) {
        const Vector2 from = place(i);
        const Vector2 to = i + 1 < stats.days.size() ? place(i + 1) : from;
        const std::size_t steps = i + 1 < stats.days.size() ? perSegment : 1;
        for (std::size_t k = 0; k < steps && used < dots.size(); ++k, ++used) {
            // t stays below 1, as the end of a segment is drawn by the first dot of the next one
            // or by the last day's own dot.
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            if (UISprite* dot = dots[used].get()) {
                dot->transform().SetLocalPosition(Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f));
                forecourt::Show(Ref<GameObject>(&dot->gameObject()), true);
            }
        }
    }
    for (std::size_t i = used; i < dots.size(); ++i)
        if (dots[i]) forecourt::Show(Ref<GameObject>(&dots[i]->gameObject()), false);
    const bool any = points > 0;
    SetText(chartHigh, any ? std::to_string(high) : "");
    // The low label is blank when it would repeat the high one, just as the last date is blank for
    // a single day.
    SetText(chartLow, any && high != low ? std::to_string(low) : "");
    SetText(chartFirst, any ? stats.days[first].day : "");
    SetText(chartLast, any && points > 1 ? stats.days.back().day : "");
    if (chartEmpty) forecourt::Show(Ref<GameObject>(&chartEmpty->gameObject()), !any);
}

}  // namespace forecourt
