// The routes on the real shift scene with the scene's own routes taken away: one test route of
// the location's real car templates, with its timer, limit, hand-back and removal read back; and
// what a route does when its designer data cannot work.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "shift/CarFuelController.h"
#include "shift/RoadLink.h"
#include "shift/ShiftFixture.h"
#include "traffic/Traffic.h"
#include "traffic/WaypointRoute.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

class WaypointRouteTest : public testing::ShiftFixture {
protected:
    // The shift open, its road switched on and emptied of its own routes.
    void LoadEmptyRoad() {
        LoadShift(true, true);
        for (const char* name : {"MainRoute", "PassingRouteEast", "PassingRouteWest"})
            if (GameObject* route = GameObject::Find(name)) DestroyImmediate(*route);
        ASSERT_EQ(FindShiftPart<WaypointRoute>(), nullptr);
    }
    // A route far down the road; its cars stand where they appear (no circuit). Built as a scene
    // builds it: the route wakes with its values set.
    WaypointRoute& Route(bool passing, int limit = 3) {
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create(passing ? "TestPassingRoute" : "TestMainRoute");
        WaypointRoute& route = object.AddComponent<WaypointRoute>();
        route.isNeedDestroyCar = passing;
        route.itemPerRoute = limit;
        route.spawnPoints.push_back({Vector3(400.0f + 30.0f * static_cast<float>(++routes_), 0.0f, 300.0f), kIdentityRotation});
        return route;
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 64.0)); }

    int routes_ = 0;
};

TEST_F(WaypointRouteTest, TheFirstCarComesWithinThreeSecondsAndTheRouteNeverHoldsMoreThanItsLimit) {
    LoadEmptyRoad();
    WaypointRoute& route = Route(false);
    Seconds(WaypointRoute::kFirstSpawnLatest + 0.1);
    EXPECT_EQ(route.carsSpawned, 1);
    std::size_t most = 0;
    for (int frame = 0; frame < 64 * 60; ++frame) {
        Frames(1);
        most = std::max(most, route.itemList.size());
    }
    EXPECT_EQ(most, 3u);
    EXPECT_EQ(route.carsSpawned, 3);
    EXPECT_FALSE(route.isEnabledTimer) << "full: waiting for room";
}

TEST_F(WaypointRouteTest, RemoveItemFreesTheSlotAtOnceAndDeletesTheCarTwentySecondsLater) {
    LoadEmptyRoad();
    WaypointRoute& route = Route(false, 1);
    Seconds(4.0);
    ASSERT_EQ(route.itemList.size(), 1u);
    Ref<GameObject> car = route.itemList.front();
    Seconds(30.0);
    ASSERT_FALSE(route.isEnabledTimer) << "the delay ran out while the route was full";

    route.RemoveItem(*car);
    EXPECT_TRUE(route.itemList.empty());
    Frames(1);
    EXPECT_EQ(route.carsSpawned, 2) << "a waiting route spawns on the first frame with room";
    Seconds(WaypointRoute::kRemoveDelay - 0.5);
    EXPECT_TRUE(car) << "the car drives off first";
    Seconds(1.0);
    EXPECT_FALSE(car);

    GameObject& stranger = GameObject::Create("NotOnTheRoute");
    route.RemoveItem(stranger);
    EXPECT_EQ(route.itemList.size(), 1u);
}

// A served car held up on its way out (at the give-way line, behind a person) once ran out of its
// 20 s on the forecourt and vanished there.
TEST_F(WaypointRouteTest, AServedCarIsDeletedOnlyOnceItIsOutOfSight) {
    LoadEmptyRoad();
    WaypointRoute& route = Route(false, 1);
    Seconds(4.0);
    ASSERT_EQ(route.itemList.size(), 1u);
    Ref<GameObject> car = route.itemList.front();
    route.sightCentre = car->transform().position() + Vector3(10.0f, 30.0f, 0.0f);
    route.sightDistance = 50.0f;

    route.RemoveItem(*car);
    EXPECT_TRUE(route.itemList.empty()) << "the slot is free at once";
    Seconds(WaypointRoute::kRemoveDelay + 10.0);
    ASSERT_TRUE(car) << "still in sight: kept";
    car->transform().SetPosition(route.sightCentre + Vector3(0.0f, 0.0f, 49.0f));
    Seconds(1.0);
    ASSERT_TRUE(car) << "the height does not count, and 49 m is in sight";
    car->transform().SetPosition(route.sightCentre + Vector3(-40.0f, 0.0f, 40.0f));
    Seconds(0.5);
    EXPECT_FALSE(car) << "deleted soon after it left sight";
}

TEST_F(WaypointRouteTest, PassingCarsAreDeletedTwentySecondsAfterTheyAppearAndNeverQueue) {
    LoadEmptyRoad();
    WaypointRoute& route = Route(true, 2);
    Seconds(3.1);
    ASSERT_EQ(route.itemList.size(), 1u);
    Ref<GameObject> car = route.itemList.front();
    EXPECT_TRUE(car->GetComponentInChildren<CarFuelController>()->isPassingTraffic);
    EXPECT_EQ(FindShiftPart<WaypointRoute>(), nullptr) << "a passing route is not the main route";
    Seconds(WaypointRoute::kRemoveDelay);
    EXPECT_FALSE(car);
}

TEST_F(WaypointRouteTest, NothingCountsWhileTimeStandsStillOrTheTrafficIsOff) {
    LoadEmptyRoad();
    WaypointRoute& still = Route(false);
    Time::SetTimeScale(0.0f);
    Seconds(10.0);
    EXPECT_EQ(still.carsSpawned, 0);
    Time::SetTimeScale(1.0f);
    ShiftPart<Traffic>().isEnable = false;
    Seconds(10.0);
    EXPECT_EQ(still.carsSpawned, 0);
    WaypointRoute& none = Route(true, 0);
    ShiftPart<Traffic>().isEnable = true;
    Seconds(10.0);
    EXPECT_EQ(none.carsSpawned, 0);
}

// ---------------------------------------------------------------- designer data that cannot work

TEST_F(WaypointRouteTest, ARouteThatCannotSpawnSaysSoOnceAndSpawnsNothing) {
    struct Case {
        const char* what;
        void (*spoil)(WaypointRoute&);
    };
    const Case cases[] = {
        {"no spawn points", [](WaypointRoute& r) { r.spawnPoints.clear(); }},
        {"no car templates", [](WaypointRoute&) { ShiftPart<Traffic>().carsFL.at(0).cars.clear(); }},
        {"no traffic", [](WaypointRoute&) { DestroyImmediate(ShiftPart<Traffic>().gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadEmptyRoad();
        log().Clear();
        WaypointRoute& route = Route(false);
        c.spoil(route);
        Seconds(20.0);
        EXPECT_EQ(route.carsSpawned, 0);
        EXPECT_EQ(log().Count(LogLevel::Error), 1);
    }
}

TEST_F(WaypointRouteTest, AHandBackWithoutAMainRouteIsOneErrorAndTheCarStillLeaves) {
    LoadEmptyRoad();
    WaypointRoute& passing = Route(true, 1);
    Seconds(3.1);
    ASSERT_EQ(passing.itemList.size(), 1u);
    GameObject& car = *passing.itemList.front();
    passing.StopAllCoroutines();  // only the hand-back may delete it now
    Ref<GameObject> handle = car;
    ShiftContext::Current().road()->RemoveItem(car);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    Seconds(WaypointRoute::kRemoveDelay + 0.5);
    EXPECT_FALSE(handle);
}

// A saved location number whose cars are gone plays location 0 rather than a road with no cars.
TEST_F(WaypointRouteTest, TheShiftFallsBackToLocationZeroWhenItsLocationHasNoCars) {
    Settings::SetInt(Game3d::kLocationNumKey, 1);
    LoadShift(false, true);
    ShiftPart<Traffic>().carsFL.at(1).cars.clear();
    Frames(1);
    EXPECT_EQ(game().locationNum, 0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "without cars"));
}

}  // namespace
}  // namespace forecourt
