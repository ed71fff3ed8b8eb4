#pragma once
// The next goal the map suggests: the cheapest step that moves the network on (hire a worker at a
// free workplace, train one below its station's level, raise a station's level, buy a station),
// with the words of the line under the top bar ("Upgrade Harbour Road to level 2: 500 coins, you
// have 320"). Ties go to the step that earns soonest (hire, train, upgrade, buy), then to the
// lower station. A network with nothing left to buy has no goal.
#include <functional>
#include <optional>
#include <string>

#include "network/GasStation.h"
#include "network/TypeOfTransaction.h"

namespace forecourt {

struct NextGoal {
    int station = -1;
    TypeOfTransaction kind = TypeOfTransaction::None;
    int workplace = -1;  // the workplace hired or trained at
    int price = 0;
    std::string step;    // "Upgrade Harbour Road to level 2"

    // The price of worker level `level` at the station of this index (the staff table's rule).
    using WorkerPrice = std::function<int(int level, int stationIndex)>;

    static std::optional<NextGoal> Cheapest(const GasStationList& stations, const WorkerPrice& workerPrice);

    // Before the player's first shift the one useful step is playing it at the station they own
    // (the first one not for sale); spending the starting coins first leaves nothing to learn on.
    static std::optional<NextGoal> FirstShift(const GasStationList& stations);

    // "<step>: 500 coins, you have 320"; a step without a price is the step alone.
    std::string Text(int balance) const;
};

}  // namespace forecourt
