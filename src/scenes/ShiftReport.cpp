/*
 * Sums up the current shift as four text lines, read from the shift, its pumps, the main route and
 * the reward controller. Without a shift the list is empty.
 */
#include "scenes/ShiftReport.h"

#include "rewards/RewardedVideoController.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

std::vector<std::string> ShiftReportLines() {
    const Game3d* shift = Game3d::Instance;
    if (!shift) return {};
    int served = 0;
    for (const Ref<HoseFuel>& pump : shift->hoseFuels_All)
        if (pump) served += pump->carsServed;
    // The cars the main route sent to the station (passing traffic never stops there).
    const int spawned = WaypointRoute::Instance ? WaypointRoute::Instance->carsSpawned : 0;
    // Like the route above, a missing controller counts as 0, so the lines keep their number and
    // order.
    const int wallet = RewardedVideoController::Instance ? RewardedVideoController::Instance->currency : 0;
    return {"cars spawned: " + std::to_string(spawned), "cars served: " + std::to_string(served),
            "score: " + std::to_string(shift->currentScore), "wallet: " + std::to_string(wallet)};
}

}  // namespace forecourt
