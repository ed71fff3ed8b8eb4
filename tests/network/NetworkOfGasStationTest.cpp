// The network adopts the saved list itself, keeps the first station owned and tracks the selection.
#include <gtest/gtest.h>

#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Limits and sizes grow with the index, so no two stations match: a list of 3 has top levels 4, 5,
// 6 and workplace counts 3, 4, 5. The stations keep their default locked state.
SharedGasStationList LockedStations(int count) {
    auto stations = std::make_shared<GasStationList>();
    for (int i = 0; i < count; ++i) {
        GasStation station;
        station.index = i;
        station.maxLevel = 4 + i;
        station.workplaces.resize(static_cast<std::size_t>(3 + i));
        stations->push_back(station);
    }
    return stations;
}

class NetworkOfGasStationTest : public testing::EngineFixture {
protected:
    NetworkOfGasStation& network = GameObject::Create("Network").AddComponent<NetworkOfGasStation>();
};

TEST_F(NetworkOfGasStationTest, LoadingAdoptsTheVeryListAndOwnsTheFirstStation) {
    const SharedGasStationList saved = LockedStations(3);
    network.LoadGasStation(saved);

    // Compares addresses, not contents: a copied list would look equal here, but later purchases
    // would then miss the saved record.
    EXPECT_EQ(network.gasStations.get(), saved.get());
    EXPECT_FALSE((*saved)[0].isLocked);
    EXPECT_EQ((*saved)[0].priceUpgrade, 500);
    EXPECT_TRUE((*saved)[1].isLocked);
    // A station still for sale has no upgrade price; Unlock sets it, as the lines below show.
    EXPECT_EQ((*saved)[1].priceUpgrade, 0);

    // A change through the network is a change of the saved record.
    (*network.gasStations)[1].Unlock();
    EXPECT_FALSE((*saved)[1].isLocked);
    EXPECT_EQ((*saved)[1].priceUpgrade, 1500);
}

TEST_F(NetworkOfGasStationTest, AnOwnedFirstStationKeepsItsPrice) {
    const SharedGasStationList saved = LockedStations(2);
    (*saved)[0].isLocked = false;
    (*saved)[0].level = 3;
    (*saved)[0].priceUpgrade = 1500;
    network.LoadGasStation(saved);
    // 1500 is the level 3 price, 3 x 500. Loading must not treat an owned station as newly
    // unlocked and put it back to 500.
    EXPECT_EQ((*saved)[0].priceUpgrade, 1500);
}

TEST_F(NetworkOfGasStationTest, SelectionFollowsTheIndex) {
    network.LoadGasStation(LockedStations(3));
    network.SelectCurrentGasStation(2);
    EXPECT_EQ(network.indexOfCurrentGasStation, 2);
    EXPECT_EQ(network.currentGasStation, &(*network.gasStations)[2]);

    network.SelectCurrentGasStation(-1);
    EXPECT_EQ(network.indexOfCurrentGasStation, -1);
    EXPECT_EQ(network.currentGasStation, nullptr);

    // Index 3 is one past the last station. It must clear the pointer rather than point past the
    // end, and unlike -1 it is logged as an error.
    network.SelectCurrentGasStation(3);
    EXPECT_EQ(network.currentGasStation, nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no station 3 in a network of 3"));
}

TEST_F(NetworkOfGasStationTest, LargestLevelAndWorkplaceCount) {
    // Both questions must be answerable before a list has been loaded.
    EXPECT_EQ(network.GasStationMaxLevel(), 0);
    EXPECT_EQ(network.MaxWorkplaces(), 0);
    network.LoadGasStation(LockedStations(3));
    // The last station decides both: 4 + 2 = 6 levels and 3 + 2 = 5 workplaces.
    EXPECT_EQ(network.GasStationMaxLevel(), 6);
    EXPECT_EQ(network.MaxWorkplaces(), 5);
}

// No frame is stepped here, so the instance has to be set while the component is being added.
TEST_F(NetworkOfGasStationTest, IsTheInstanceFromAwake) { EXPECT_EQ(NetworkOfGasStation::Instance, &network); }

}  // namespace
}  // namespace forecourt
