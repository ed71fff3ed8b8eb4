/*
 * Turns one station and its money box into short lines of text for the station the upgrade panel
 * has open. Update goes from the panel to its marker, from there to the station and box, and hands
 * both to the text functions. Those are static and keep nothing between calls. Income is summed
 * per second as a double and rounded once, when PerHour makes the figure shown.
 */
#include "network/StationFacts.h"

#include <array>
#include <cmath>

#include "network/ListOfStaff.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapMoneyBox.h"
#include "platform/ui/UILabel.h"
#include "rewards/MapNotice.h"

namespace forecourt {
namespace {

void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// Rounding comes after the scaling, so small rates survive: 0.0125 coins a second gives 45 an
// hour.
int PerHour(double perSecond) { return static_cast<int>(std::lround(perSecond * 3600.0)); }

// A level outside 1 to WorkplaceMaxLevel, or no staff table, gives 0 instead of a lookup.
float StaffEfficiency(int level) {
    const ListOfStaff* staff = ListOfStaff::Instance;
    if (staff == nullptr || level < 1 || level > staff->WorkplaceMaxLevel()) return 0.0f;
    return staff->Efficiency(level);
}

double RateOf(const GasStation& station, const MapMoneyBox& box) {
    double rate = 0.0;
    for (const WorkPlace& w : station.workplaces)
        if (w.slotType == TypeOfWorkPlace::Busy) rate += box.IncomeRate(w.efficiency);
    return rate;
}

}  // namespace

std::string StationFacts::LocationText(int index) {
    // In C++ the remainder keeps the sign, so the second one brings a negative index back into the
    // array: -1 gives -1, then 2, which is Desert.
    return std::string("Location: ") + kLocationNames[static_cast<std::size_t>(((index % kLocationCount) + kLocationCount) % kLocationCount)];
}

int StationFacts::IncomePerHour(const GasStation& station, const MapMoneyBox& box) { return PerHour(RateOf(station, box)); }

std::string StationFacts::IncomeText(const GasStation& station, const MapMoneyBox& box) {
    return "Income now: " + std::to_string(PerHour(RateOf(station, box))) + " coins/h";
}

std::string StationFacts::NextIncomeText(const GasStation& station, const MapMoneyBox& box) {
    const double now = RateOf(station, box);
    // The next worker step: a hire at the first free workplace, else training the least trained.
    const WorkPlace* next = nullptr;
    int number = 0;
    for (std::size_t i = 0; i < station.workplaces.size(); ++i) {
        const WorkPlace& w = station.workplaces[i];
        if (w.slotType == TypeOfWorkPlace::Locked || w.level >= w.maxLevel) continue;
        // A free workplace beats a busy one wherever it stands; among equals the lower level wins
        // and a tie keeps the earlier. With busy 2, busy 1, free 0 the choice ends on the free
        // one.
        const bool better = next == nullptr || (w.slotType == TypeOfWorkPlace::Free && next->slotType != TypeOfWorkPlace::Free) ||
                            (w.slotType == next->slotType && w.level < next->level);
        if (!better) continue;
        next = &w;
        number = static_cast<int>(i) + 1;
    }
    const double firstWorker = box.IncomeRate(StaffEfficiency(1));
    if (station.isLocked) return "Once bought, a first worker earns " + std::to_string(PerHour(firstWorker)) + " coins/h";
    if (next == nullptr) {
        if (station.level >= station.maxLevel) return "Every worker is at the top level";
        return "Next level and a hire: " + std::to_string(PerHour(now + firstWorker)) + " coins/h";
    }
    const bool hire = next->slotType == TypeOfWorkPlace::Free;
    // A hire adds to the present income, while training first takes out what that worker earns
    // now. A free workplace is at level 0, so level + 1 serves both cases.
    const double after = now - (hire ? 0.0 : box.IncomeRate(next->efficiency)) + box.IncomeRate(StaffEfficiency(next->level + 1));
    const std::string step = hire ? "After a hire at Workplace " + std::to_string(number)
                                  : "After training " + next->workerName.value_or("the worker");
    return step + ": " + std::to_string(PerHour(after)) + " coins/h";
}

std::string StationFacts::BoxText(const GasStation& station, const MapMoneyBox& box) {
    const std::string head = "Money box: " + std::to_string(static_cast<int>(box.maxMoney));
    if (box.isFull()) return head + ", full: tap it to collect";
    const double rate = station.isLocked ? 0.0 : RateOf(station, box);
    // This also keeps a zero rate out of the division below.
    if (rate <= 0.0) return head + ", fills once a worker is hired";
    return head + ", full in " + MapNotice::WaitText((box.maxMoney - box.currentMoney) / rate);
}

void StationFacts::Update() {
    const MapGasStationUpgradeInfo* panel = MapGasStationUpgradeInfo::Instance;
    const MapGasStation* marker = panel ? panel->shownMarker() : nullptr;
    const GasStation* station = marker ? marker->gasStation.get() : nullptr;
    const MapMoneyBox* box = marker ? marker->moneyBoxComponent() : nullptr;
    if (station == nullptr || box == nullptr) return;
    SetText(locationLabel, LocationText(station->index));
    SetText(incomeLabel, IncomeText(*station, *box));
    SetText(nextIncomeLabel, NextIncomeText(*station, *box));
    SetText(boxLabel, BoxText(*station, *box));
}

}  // namespace forecourt
