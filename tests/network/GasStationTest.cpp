// Station price and level rules, with the worked numbers of the economy.
#include <gtest/gtest.h>

#include "network/GasStation.h"

namespace forecourt {
namespace {

// Station rules run here on plain objects in memory, without a scene or data files. StationAt
// builds the state that belongs to a level: workplace i is free when i <= level - 2, so level 1
// has all four locked, level 3 has 0 and 1 free, and level 5 has them all free. Each workplace is
// capped at the station's level. The tests then call Unlock, LevelUp or NewPriceUpgrade and read
// the fields back.
GasStation StationAt(int index, int level) {
    GasStation station;
    station.index = index;
    station.level = level;
    station.maxLevel = 5;
    station.workplaces.resize(4);
    for (int i = 0; i < 4; ++i) {
        WorkPlace& workplace = station.workplaces[static_cast<std::size_t>(i)];
        workplace.slotType = i <= level - 2 ? TypeOfWorkPlace::Free : TypeOfWorkPlace::Locked;
        workplace.maxLevel = level;
    }
    return station;
}

TEST(GasStation, NextLevelPriceIsLevelTimesTheStationStep) {
    struct Case {
        int index, level, price;
    };
    // The step is 500 for station 0 and 1500 times the index for the others: station 3 at level 2
    // costs 2 * 4500 = 9000.
    const Case cases[] = {
        {0, 1, 500},  {0, 2, 1000}, {0, 3, 1500},  {0, 4, 2000},  {1, 1, 1500},  {1, 4, 6000},
        {2, 1, 3000}, {2, 3, 9000}, {3, 2, 9000},  {3, 3, 13500}, {3, 4, 18000}, {7, 4, 42000},
    };
    for (const Case& c : cases) {
        GasStation station = StationAt(c.index, c.level);
        station.NewPriceUpgrade();
        EXPECT_EQ(station.priceUpgrade, c.price) << "station " << c.index << " level " << c.level;
    }
}

TEST(GasStation, UnlockOwnsTheStationAndPricesItsFirstLevelUp) {
    // The level-up price becomes 1 * 4500, while the purchase price and the level stay as they
    // were.
    GasStation station = StationAt(3, 1);
    station.price = 30000;
    station.Unlock();
    EXPECT_FALSE(station.isLocked);
    EXPECT_EQ(station.priceUpgrade, 4500);
    EXPECT_EQ(station.price, 30000);
    EXPECT_EQ(station.level, 1);
}

TEST(GasStation, LevelUpFromThreeToFourOpensTheThirdWorkplace) {
    // Level 4 opens workplace 2, as 4 - 2 = 2. The worker keeps level 2 while the cap rises to 4,
    // and the next price is 4 * 3000.
    GasStation station = StationAt(2, 3);
    station.workplaces[0].slotType = TypeOfWorkPlace::Busy;
    station.workplaces[0].level = 2;
    station.LevelUp();
    EXPECT_EQ(station.level, 4);
    EXPECT_EQ(station.workplaces[0].slotType, TypeOfWorkPlace::Busy);  // a hired worker stays
    EXPECT_EQ(station.workplaces[1].slotType, TypeOfWorkPlace::Free);
    EXPECT_EQ(station.workplaces[2].slotType, TypeOfWorkPlace::Free);
    EXPECT_EQ(station.workplaces[3].slotType, TypeOfWorkPlace::Locked);
    for (const WorkPlace& workplace : station.workplaces) EXPECT_EQ(workplace.maxLevel, 4);
    EXPECT_EQ(station.workplaces[0].level, 2);
    EXPECT_EQ(station.priceUpgrade, 12000);
}

TEST(GasStation, ClimbingToTheTopOpensOneWorkplacePerLevel) {
    GasStation station = StationAt(1, 1);
    station.Unlock();
    for (int expectedOpen = 1; expectedOpen <= 4; ++expectedOpen) {
        station.LevelUp();
        int open = 0;
        // The comparison adds 1 for a workplace that is not locked, so the count is always one
        // less than the station's level.
        for (const WorkPlace& workplace : station.workplaces) open += workplace.slotType != TypeOfWorkPlace::Locked;
        EXPECT_EQ(open, expectedOpen) << "at level " << station.level;
    }
    EXPECT_EQ(station.level, 5);
}

TEST(GasStation, LevelUpAtTheTopChangesNothing) {
    GasStation station = StationAt(1, 5);
    // The formula would give 5 * 1500 = 7500, so 7777 shows up any recalculation at the top level.
    station.priceUpgrade = 7777;
    const GasStation before = station;
    station.LevelUp();
    EXPECT_EQ(station, before);
}

}  // namespace
}  // namespace forecourt
