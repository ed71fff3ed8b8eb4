/*
 * Refreshes the goal line each frame and words the congratulations from the same source,
 * Current(). Update stores the goal it shows in shown_, and BtnOpen acts on that stored goal, so a
 * tap opens the station the line named. StationBoughtText asks Current() itself when its panel is
 * enabled.
 */
#include "network/NextGoalLine.h"

#include "network/ListOfStaff.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {
namespace {

int Balance() { return RewardedVideoController::Instance ? RewardedVideoController::Instance->currency : 0; }

}  // namespace

NextGoal::WorkerPrice NextGoalLine::StaffPrices() {
    // The staff table is looked up at each call, not captured, so the function holds no pointer
    // that could go stale. A missing table or a level outside 1..WorkplaceMaxLevel() gives price
    // 0, which Cheapest discards as no goal.
    return [](int level, int stationIndex) {
        const ListOfStaff* staff = ListOfStaff::Instance;
        if (staff == nullptr || level < 1 || level > staff->WorkplaceMaxLevel()) return 0;
        return staff->WorkerPrice(level, stationIndex);
    };
}

std::optional<NextGoal> NextGoalLine::Current() const {
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    if (network == nullptr || !network->gasStations) return std::nullopt;
    if (firstShiftAhead && firstShiftAhead()) return NextGoal::FirstShift(*network->gasStations);
    return NextGoal::Cheapest(*network->gasStations, StaffPrices());
}

void NextGoalLine::Update() {
    shown_ = Current();
    const bool any = shown_.has_value();
    // The goal is worked out anew each frame, but activation and text are touched only when they
    // differ.
    if (GameObject* l = line.get(); l && l->activeSelf() != any) l->SetActive(any);
    if (!any) return;
    const std::string text = shown_->Text(Balance());
    if (UILabel* t = label.get(); t && t->text != text) t->text = text;
}

void NextGoalLine::BtnOpen() {
    if (!shown_) return;
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    MapGasStationsManagerSelection* selection = network ? network->GasStationsSelectionManager.get() : nullptr;
    const int index = shown_->station;
    // The index comes from the network's list, so it is checked against the map's markers before
    // it selects one.
    if (selection == nullptr || index < 0 || static_cast<std::size_t>(index) >= selection->gasStationsOnMap.size()) return;
    // Selecting the selected station again would put it away.
    if (selection->indexOfCurrentGasStation != shown_->station) selection->SelectCurrentGasStation(shown_->station);
    if (MapGasStationUpgradeInfo::Instance) MapGasStationUpgradeInfo::Instance->OpenGasStationInfo();
}

std::string StationBoughtText::TextFor(const std::optional<NextGoal>& next, const std::string& stationName, int balance) {
    if (!next) return stationName + " is yours.";
    // A first-shift goal has price 0, so the coins and the balance are left out.
    if (next->price <= 0) return "Next: " + next->step;
    return "Next: " + next->step + ", " + std::to_string(next->price) + " coins (you have " + std::to_string(balance) + ")";
}

void StationBoughtText::OnEnable() {
    const MapGasStationTransactions* transactions = MapGasStationTransactions::Instance;
    const MapGasStation* place = transactions ? transactions->placeOfTransaction.get() : nullptr;
    const GasStation* station = place ? place->gasStation.get() : nullptr;
    // If the transaction's station cannot be resolved, the label keeps the text it had.
    if (!station || !label) return;
    const NextGoalLine* line = gameObject().engine().FindObjectOfType<NextGoalLine>();
    label->text = TextFor(line ? line->Current() : std::nullopt, station->name, Balance());
}

}  // namespace forecourt
