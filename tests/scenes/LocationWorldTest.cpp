// The world zones as the location scenes lay them out, with the shift over them: the fog of each
// part handed over as the player crosses the road, the roadworks' lamps, the border that keeps
// the player on the station grounds and the catch at the edge of the map.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "scenes/locations/LocationLayout.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/ShiftFixture.h"
#include "world/FogTrigger.h"
#include "world/PassengersGenerator.h"
#include "world/PickUpItemsSpawn.h"
#include "world/TP.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using namespace location_layout;

// Sets the player down at chosen places in a loaded location and checks how the zones there
// answer: fog and lamps, the border's push, the teleport at the map's edge and the bus stop's
// draw. Each test loads its location first, then moves the player and lets a few short steps run
// so that the zones notice. Fog needs a longer wait on top, because it fades instead of switching.
constexpr const char* kLocations[] = {"Location_City", "Location_Highway", "Location_Desert"};

class LocationWorldTest : public testing::ShiftFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The three frames come
    // first because the shift and its player are not there straight after the load.
    void LoadLocation(int location) {
        engine().scenes().LoadNow(kLocations[location], LoadSceneMode::Single);
        Frames(3);
        ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
        ASSERT_TRUE(game().player);
    }
    Transform& player() { return game().player->transform(); }
    // A jump, not a walk: nothing between the old place and the new one is touched. The three
    // steps, 0.06 seconds in all, give the zones time to react.
    void WalkTo(const Vector3& at) {
        player().SetPosition(at);
        Step(3, 0.02);
    }
    // Long enough for any fade to settle.
    void Linger() { StepSeconds(8.0, kFrame); }
    // False for a path that finds nothing as well as for a hidden object, so a false result alone
    // does not prove that the path is right.
    static bool Shown(const char* path) {
        const GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
};

TEST_F(LocationWorldTest, CrossingTheRoadHandsTheFogOverAndLightsTheRoadworks) {
    for (int location = 0; location < 3; ++location) {
        SCOPED_TRACE(kLocations[location]);
        LoadLocation(location);
        const Air& own = kAir[static_cast<std::size_t>(location)];
        const FarVergeAir& far = kFarVergeAir[static_cast<std::size_t>(location)];
        ASSERT_TRUE(FogTrigger::activeTrigger) << "the player starts on the station side";
        EXPECT_EQ(FogTrigger::activeTrigger->objectName(), "StationSide");
        EXPECT_FALSE(Shown("World/WorldProps/Roadworks/LampsLit"));
        EXPECT_TRUE(Shown("World/WorldProps/Roadworks/LampsDark"));

        // Onto the road: neither part, the fog stays.
        WalkTo(Vector3(-10.0f, 0.0f, shift_layout::kRoadZ));
        Linger();
        // The tolerance is tight because no fade may have begun here; after a real handover the
        // checks allow five per cent.
        EXPECT_NEAR(RenderSettings::fogDensity(), own.fogDensity, 1e-6f);

        WalkTo(Vector3(-10.0f, 0.0f, kFarVergeBackZ - 2.0f));
        // Trigger and lamps are checked before the wait, as they change over at once, while the
        // fog is read only after it.
        EXPECT_EQ(FogTrigger::activeTrigger->objectName(), "FarVerge");
        EXPECT_TRUE(Shown("World/WorldProps/Roadworks/LampsLit"));
        EXPECT_FALSE(Shown("World/WorldProps/Roadworks/LampsDark"));
        Linger();
        EXPECT_NEAR(RenderSettings::fogDensity(), far.fogDensity, far.fogDensity * 0.05f);
        EXPECT_NEAR(RenderSettings::fogColor().r, far.fog.r, 0.02f);
        EXPECT_NEAR(RenderSettings::fogColor().b, far.fog.b, 0.02f);

        WalkTo(shift_layout::kPlayerStart);
        EXPECT_EQ(FogTrigger::activeTrigger->objectName(), "StationSide");
        EXPECT_FALSE(Shown("World/WorldProps/Roadworks/LampsLit"));
        Linger();
        EXPECT_NEAR(RenderSettings::fogDensity(), own.fogDensity, own.fogDensity * 0.05f);
        EXPECT_EQ(log().Count(LogLevel::Error), 0);
    }
}

TEST_F(LocationWorldTest, TheBorderPushesThePlayerBackOntoTheGrounds) {
    LoadLocation(0);
    struct Edge {
        const char* name;
        Vector3 at;       // inside the strip
        Vector3 pushed;   // where the push sets the player down
    };
    const float in = kBorderThickness / 2;
    // Each start lies in the middle of its strip, and the push moves the player inwards along one
    // axis only: towards larger x or z at the left and front, towards smaller at the right and
    // back. The expected place is exactly one push away, so a second push would fail the check.
    const Edge edges[] = {
        {"left", Vector3(kGroundsLeftX + in, 0.0f, 0.0f), Vector3(kGroundsLeftX + in + kBorderPush, 0.0f, 0.0f)},
        {"right", Vector3(kGroundsRightX - in, 0.0f, 0.0f), Vector3(kGroundsRightX - in - kBorderPush, 0.0f, 0.0f)},
        {"back", Vector3(0.0f, 0.0f, kGroundsBackZ - in), Vector3(0.0f, 0.0f, kGroundsBackZ - in - kBorderPush)},
        {"front", Vector3(30.0f, 0.0f, kGroundsFrontZ + in), Vector3(30.0f, 0.0f, kGroundsFrontZ + in + kBorderPush)},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        WalkTo(edge.at);
        const Vector3 now = player().position();
        EXPECT_NEAR(now.x, edge.pushed.x, 1e-3f);
        EXPECT_NEAR(now.z, edge.pushed.z, 1e-3f);
    }
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "the shift was found when the player came";
}

TEST_F(LocationWorldTest, APlayerOffTheEdgeOfTheMapIsSetBackOnTheForecourt) {
    LoadLocation(2);
    TP* teleport = game().player->GetComponent<TP>();
    ASSERT_NE(teleport, nullptr) << "the location hands the shift's player its teleport";
    // Both points lie half the ground's size from the origin along one axis. The second jump
    // starts from where the first teleport ended, so the teleport has to work more than once per
    // load.
    for (const Vector3& far : {Vector3(0.0f, 0.0f, -kGroundSize / 2), Vector3(kGroundSize / 2, 0.0f, 100.0f)}) {
        WalkTo(far);
        const Vector3 now = player().position();
        EXPECT_NEAR(now.x, shift_layout::kPlayerStart.x, 1e-3f);
        EXPECT_NEAR(now.z, shift_layout::kPlayerStart.z, 1e-3f);
    }
}

TEST_F(LocationWorldTest, TheBusStopDrawsItsPassengersAndRedrawsThemWhenThePlayerComes) {
    LoadLocation(0);
    auto* stop = engine().FindObjectOfType<PassengersGenerator>();
    ASSERT_NE(stop, nullptr);
    // Without this count an empty list would pass both loops below unnoticed.
    ASSERT_EQ(static_cast<int>(stop->spawnPoints.size()), kPassengers);
    // Set after the load, so the passengers drawn at the start do not decide the result; 100 here
    // and -1 below take the luck out of the draw.
    stop->itemChance = 100.0f;
    WalkTo(kBusStop + Vector3(0.0f, 0.0f, 1.5f));
    for (const auto& point : stop->spawnPoints) EXPECT_TRUE(point->isSpawn && point->itemModel->activeInHierarchy());
    stop->itemChance = -1.0f;
    // The player has to leave and come back, since it is the arrival that draws again, not the
    // changed chance.
    WalkTo(shift_layout::kPlayerStart);
    WalkTo(kBusStop + Vector3(0.0f, 0.0f, 1.5f));
    for (const auto& point : stop->spawnPoints) EXPECT_FALSE(point->isSpawn);
}

}  // namespace
}  // namespace forecourt
