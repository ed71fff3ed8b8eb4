/*
 * Turns the running shift's live counters into printable lines. ShiftReportLines finds the Game3d
 * of the current ShiftContext, adds up its pumps, takes the other figures from the main route and
 * the wallet, and lets AddAttendantLines append the staff part at the end.
 */
#include "scenes/shift/ShiftReport.h"

#include "rewards/RewardedVideoController.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "shift/HoseFuel.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

namespace {

// How many of the cars the attendants served, and each working attendant's share by its level.
void AddAttendantLines(const Game3d& shift, std::vector<std::string>& lines) {
    int served = 0;
    std::vector<std::string> each;
    for (std::size_t i = 0; i < shift.bots().size(); ++i) {
        const Bot_FillingWorker* attendant = shift.bots()[i].get();
        // An attendant that is switched off is left out of the total too, not just out of the
        // list. The number printed is the slot, so with slot 0 off and slot 1 working the first
        // line reads "attendant 2".
        if (!attendant || !attendant->gameObject().activeSelf()) continue;
        served += attendant->carsServed;
        each.push_back("  attendant " + std::to_string(i + 1) + " (level " + std::to_string(attendant->botLevel + 1) +
                       "): " + std::to_string(attendant->carsServed));
    }
    // The total stands above the shares, which is why they wait in a list of their own until the
    // loop has finished.
    lines.push_back("served by attendants: " + std::to_string(served));
    lines.insert(lines.end(), each.begin(), each.end());
}

}  // namespace

std::vector<std::string> ShiftReportLines() {
    const Game3d* shift = ShiftContext::Current().Find<Game3d>();
    if (!shift) return {};
    int served = 0;
    for (const Ref<HoseFuel>& pump : shift->hoseFuels_All())
        if (pump) served += pump->carsServed;
    // The cars the main route sent to the station (passing traffic never stops there).
    const WaypointRoute* road = ShiftContext::Current().Find<WaypointRoute>();
    // A missing route or wallet counts as 0, so the report keeps its four leading lines.
    const int spawned = road ? road->carsSpawned : 0;
    const int wallet = RewardedVideoController::Instance ? RewardedVideoController::Instance->currency : 0;
    std::vector<std::string> lines{"cars spawned: " + std::to_string(spawned), "cars served: " + std::to_string(served),
                                   "score: " + std::to_string(shift->currentScore), "wallet: " + std::to_string(wallet)};
    AddAttendantLines(*shift, lines);
    return lines;
}

}  // namespace forecourt
