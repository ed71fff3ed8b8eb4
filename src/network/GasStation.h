#pragma once
#include <memory>
#include <string>
#include <vector>

#include "network/WorkPlace.h"

namespace forecourt {

// One station of the network. The public fields are its saved form, in saved order.
class GasStation {
public:
    std::string name;
    bool isLocked = true;  // for sale
    int index = -1;        // position in the network; also the factor of its prices
    int price = 0;         // buy price, from the station data
    int priceUpgrade = 0;  // price of the next station level
    int level = 1;
    int maxLevel = 5;
    std::vector<WorkPlace> workplaces;

    // Makes the station owned and prices its first level-up.
    void Unlock();
    // One station level up: opens the next workplace and lets every worker reach the new level.
    void LevelUp();
    void NewMaxLevelWorkplaces();
    void NewPriceUpgrade();

    bool operator==(const GasStation&) const = default;

private:
    // The upgrade price per level: the first station is cheap to grow so that a new player
    // can afford it after a shift or two.
    int UpgradePriceStep() const;

    int accumulatedCurrency = 0;
};

// The network's stations in index order. The saved game and the network hold the same list, so
// every change the map makes is already a change of the record that gets written.
using GasStationList = std::vector<GasStation>;
using SharedGasStationList = std::shared_ptr<GasStationList>;

}  // namespace forecourt
