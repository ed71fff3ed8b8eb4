/*
 * Turns a station from locked to owned and raises its level, working out the next upgrade price
 * after each change.
 */
#include "network/GasStation.h"

#include "network/PriceArithmetic.h"

namespace forecourt {
namespace {

constexpr int kFirstStationUpgradeStep = 500;
constexpr int kUpgradeStepPerIndex = 1500;

}  // namespace

int GasStation::UpgradePriceStep() const {
    return index == 0 ? kFirstStationUpgradeStep : MultiplyPrice(kUpgradeStepPerIndex, index);
}

void GasStation::Unlock() {
    isLocked = false;
    NewPriceUpgrade();
}

void GasStation::LevelUp() {
    if (level >= maxLevel) return;
    const int before = level;
    level = before + 1;
    // Going from level 1 to 2 opens workplaces[0], from 2 to 3 workplaces[1].
    const auto opened = static_cast<std::size_t>(before - 1);
    if (before >= 1 && opened < workplaces.size()) workplaces[opened].slotType = TypeOfWorkPlace::Free;
    // Must follow the level change, since both calls read the new level.
    NewMaxLevelWorkplaces();
    NewPriceUpgrade();
}

void GasStation::NewMaxLevelWorkplaces() {
    for (WorkPlace& workplace : workplaces) workplace.maxLevel = level;
}

// At level 3 the station with index 2 asks 3 x 3000 = 9000.
void GasStation::NewPriceUpgrade() { priceUpgrade = MultiplyPrice(level, UpgradePriceStep()); }

}  // namespace forecourt
