// The real map's traffic over a minute: every vehicle keeps to the roads, crosses the river only
// on a bridge and never drives over a station marker or the park; the loops go on and the
// vehicles that leave the city are gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "network/MapFixture.h"
#include "network/Map_CityTransport.h"
#include "scenes/map/MapSceneLayout.h"

namespace forecourt {
namespace {

using namespace map_layout;

struct Road {
    float line;  // x of a north-south road, y of an east-west one
    float halfWidth;
};

std::vector<Road> Roads(float halfLength) {
    std::vector<Road> roads;
    int index = 0;
    for (float line = -halfLength + kBlockSize; line < halfLength; line += kBlockSize, ++index)
        roads.push_back({line, (index % 3 == 1 ? kAvenueWidth : kStreetWidth) / 2.0f});
    return roads;
}

bool OnOne(const std::vector<Road>& roads, float at, bool avenuesOnly = false) {
    for (const Road& road : roads)
        if (std::fabs(at - road.line) <= road.halfWidth && (!avenuesOnly || road.halfWidth == kAvenueWidth / 2.0f)) return true;
    return false;
}

class MapTrafficTest : public testing::MapFixture {
protected:
    std::vector<Map_CityTransport*> Vehicles() {
        GameObject* traffic = GameObject::Find("MapOverlay/MapUI/MapScreen/MapView/City/Transport");
        return traffic ? traffic->GetComponentsInChildren<Map_CityTransport>() : std::vector<Map_CityTransport*>{};
    }
};

TEST_F(MapTrafficTest, VehiclesKeepToTheRoadsAndClearOfTheMarkers) {
    LoadMap();
    const std::vector<Road> northSouth = Roads(kCityWidth / 2.0f), eastWest = Roads(kCityHeight / 2.0f);
    const std::vector<Map_CityTransport*> atStart = Vehicles();
    ASSERT_EQ(atStart.size(), 9u);
    for (const Map_CityTransport* vehicle : atStart) {
        EXPECT_GE(vehicle->routePointsCount, 2) << vehicle->objectName();
        EXPECT_FALSE(vehicle->vehicleSpriteUI->spriteName.empty()) << vehicle->objectName();
    }
    // Where the station data put the markers.
    std::vector<Vector2> markers;
    for (int i = 0; i < static_cast<int>(selection().gasStationsOnMap.size()); ++i) {
        const Vector3 at = marker(i).transform().localPosition();
        markers.emplace_back(at.x, at.y);
    }
    ASSERT_EQ(markers.size(), 8u);
    int samples = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step(1, 0.2);
        for (const Map_CityTransport* vehicle : Vehicles()) {
            const Vector3 at = vehicle->transform().localPosition();
            const std::string where = vehicle->objectName() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
            ++samples;
            ASSERT_TRUE(OnOne(northSouth, at.x) || OnOne(eastWest, at.y)) << where << " is off the roads";
            if (std::fabs(at.y - kRiverY) <= kRiverWidth / 2.0f) {
                ASSERT_TRUE(OnOne(northSouth, at.x, true)) << where << " is in the river";
            }
            ASSERT_FALSE(at.x > kPark.xMin && at.x < kPark.xMax && at.y > kPark.yMin && at.y < kPark.yMax) << where << " is in the park";
            for (const Vector2& pin : markers)
                ASSERT_GT(std::max(std::fabs(at.x - pin.x), std::fabs(at.y - pin.y)), kPinSize / 2.0f + 10.0f)
                    << where << " drives over the marker at (" << pin.x << ", " << pin.y << ")";
        }
    }
    EXPECT_GT(samples, 2000);
    // After a minute the two that leave have left; the rest drive on.
    std::vector<std::string> left;
    for (const Map_CityTransport* vehicle : Vehicles()) left.push_back(vehicle->objectName());
    EXPECT_EQ(left.size(), 7u);
    for (const std::string& name : left) EXPECT_EQ(name.rfind("Leaving", 0), std::string::npos) << name;
    EXPECT_FALSE(log().Contains(LogLevel::Warning, "Map_CityTransport"));
}

}  // namespace
}  // namespace forecourt
