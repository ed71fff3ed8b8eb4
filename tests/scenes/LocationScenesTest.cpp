// The location scenes: each stores its number, adds the shift over itself and brings its own
// ground, air and parking; a parking spot stays empty one time in four and otherwise keeps one car.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/render/RenderSettings.h"
#include "scenes/locations/LocationLayout.h"
#include "shift/CarParking.h"
#include "shift/ShiftFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

// Loads each of the three location scenes in turn and checks what stands a few frames later: the
// stored number, the running shift and the parking. A second test builds 200 parking spots by
// hand, so that the share left empty can be measured over many draws. Both let frames pass before
// they look, since the results are not there at once.
class LocationScenesTest : public testing::ShiftFixture {};

TEST_F(LocationScenesTest, EachLocationStoresItsNumberAndPlaysTheShiftOverItself) {
    const char* names[] = {"Location_City", "Location_Highway", "Location_Desert"};
    for (int location = 0; location < 3; ++location) {
        SCOPED_TRACE(names[location]);
        // With the key gone, a location that stores nothing reads back as the default -1, not as a
        // number left by an earlier round.
        Settings::DeleteKey(Game3d::kLocationNumKey);
        engine().scenes().LoadNow(names[location], LoadSceneMode::Single);
        EXPECT_EQ(FindShiftPart<Game3d>(), nullptr) << "the shift comes once the location has started";
        Frames(3);
        EXPECT_EQ(Settings::GetInt(Game3d::kLocationNumKey, -1), location);
        ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
        EXPECT_TRUE(game().isStarted);
        EXPECT_EQ(game().locationNum, location);
        EXPECT_EQ(SceneManager::GetActiveScene().name, names[location]) << "the location stays the active scene";
        EXPECT_EQ(RenderSettings::fogDensity(), location_layout::kAir[static_cast<std::size_t>(location)].fogDensity);
        EXPECT_EQ(GameObject::Find("Verge"), nullptr) << "the location's own ground, not the stand-in";

        int spots = 0;
        for (const CarParking* spot : engine().FindObjectsOfType<CarParking>()) {
            ++spots;
            int shown = 0;
            for (const auto& candidate : spot->cars) shown += candidate ? 1 : 0;
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(spot->car);
        }
        EXPECT_LE(spots, location_layout::kParkingSpots);
        EXPECT_EQ(log().Count(LogLevel::Error), 0);
    }
}

TEST_F(LocationScenesTest, AboutOneSpotInFourStaysEmptyAndAKeptSpotShowsOneCar) {
    constexpr int kSpots = 200;
    std::vector<Ref<GameObject>> spots;
    std::vector<CarParking*> parkings;
    for (int i = 0; i < kSpots; ++i) {
        GameObject& spot = GameObject::Create("Spot" + std::to_string(i));
        CarParking& parking = spot.AddComponent<CarParking>();
        for (int k = 0; k < 3; ++k) parking.cars.emplace_back(GameObject::Create("Candidate", spot));
        spots.emplace_back(spot);
        parkings.push_back(&parking);
    }
    // An empty cars list goes through the same frames; this spot is not in spots, so it does not
    // count towards the share.
    GameObject& bare = GameObject::Create("SpotWithoutCars");
    bare.AddComponent<CarParking>();
    Frames(2);
    int empty = 0;
    for (int i = 0; i < kSpots; ++i) {
        // The reference turns false once the spot is gone. This check must come before parkings is
        // read, as the plain pointer there is good only while the spot lives.
        if (!spots[static_cast<std::size_t>(i)]) {
            ++empty;
            continue;
        }
        const CarParking& parking = *parkings[static_cast<std::size_t>(i)];
        int shown = 0;
        for (const auto& candidate : parking.cars) shown += candidate ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(parking.car);
    }
    // One in four of 200 is about 50. The bounds are 25 and 75, so chance alone hardly ever
    // crosses them.
    EXPECT_GT(empty, kSpots / 8);
    EXPECT_LT(empty, kSpots * 3 / 8);
}

}  // namespace
}  // namespace forecourt
