// The road of the real shift scene: cars come down the main route, take a pump, queue behind one
// another, stop in the stop zone and become the pump's car, and leave when served; and no two
// car bodies ever overlap on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsShapes.h"
#include "scenes/kit/TrafficLayout.h"
#include "shift/CarFuelController.h"
#include "shift/PlayerAutopilot.h"
#include "shift/PlayerFixture.h"
#include "traffic/CarDriver.h"
#include "traffic/Traffic.h"
#include "traffic/WaypointRoute.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

class RoadSceneTest : public testing::PlayerFixture {
protected:
    // Serves every pump at once in each state, as a very quick attendant would.
    int ServeWhatWaits() {
        int arrivals = 0;
        for (int i = 0; i < 4; ++i) {
            HoseFuel& p = pump(i);
            if (p.state == StateHoseFuel::WaitTakingOrder) {
                ++arrivals;
                p.GenerateOrder(true);
                p.OrderAccepted();
                p.HoseIn();
                PayAtCashDesk(p);
            } else if (p.state == StateHoseFuel::WaitHoseOut) {
                p.HoseOut();
            }
        }
        return arrivals;
    }

    static std::string Where(const CarDriver& car) {
        const Vector3 p = car.transform().position();
        const Vector3 f = car.transform().forward();
        return " (" + std::to_string(p.x) + ", " + std::to_string(p.z) + " fwd " + std::to_string(f.x) + "," + std::to_string(f.z) +
               " ray " + std::to_string(car.isRaycastingInOtherCar) + " can " + std::to_string(car.canDrive) + ")";
    }
    // Keeps each served car's last place; one gone while in sight of the station is noted in
    // `vanished_` (a car must leave by the road, not disappear on the forecourt or in front of it).
    void WatchServedCars() {
        for (const CarFuelController* car : engine().FindObjectsOfType<CarFuelController>())
            if (car->isFullFuel &&
                std::none_of(servedCars_.begin(), servedCars_.end(), [car](const auto& s) { return s.first.get() == car->root(); }))
                servedCars_.emplace_back(*car->root(), Vector3(0.0f));
        for (auto& [car, last] : servedCars_) {
            if (car) {
                last = car->transform().position();
            } else if (last.y > -1.0f) {
                // Looked at every quarter second, a car at road speed goes a few metres more.
                if (glm::length(Vector2(last.x, last.z)) < traffic_layout::kOutOfSightDistance - 10.0f)
                    vanished_.push_back("at (" + std::to_string(last.x) + ", " + std::to_string(last.z) + ")");
                last.y = -2.0f;  // noted once
            }
        }
    }
    std::vector<std::pair<Ref<GameObject>, Vector3>> servedCars_;
    std::vector<std::string> vanished_;

    // Names of the pairs of cars whose solid bodies overlap now.
    std::vector<std::string> OverlappingCars() {
        std::vector<std::pair<const CarDriver*, WorldShape>> hulls;
        for (const CarDriver* car : engine().FindObjectsOfType<CarDriver>())
            for (const BoxCollider* box : car->gameObject().GetComponentsInChildren<BoxCollider>())
                if (!box->isTrigger()) hulls.emplace_back(car, box->ComputeWorldShape());
        std::vector<std::string> pairs;
        for (std::size_t a = 0; a < hulls.size(); ++a)
            for (std::size_t b = a + 1; b < hulls.size(); ++b)
                if (ShapesOverlap(hulls[a].second, hulls[b].second))
                    pairs.push_back(hulls[a].first->objectName() + " and " + hulls[b].first->objectName() + Where(*hulls[a].first) + Where(*hulls[b].first));
        return pairs;
    }
};

class RoadSceneSeeds : public RoadSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoadSceneSeeds, CarsArriveAtThePumpsLeaveWhenServedAndNeverOverlap) {
#if defined(__SANITIZE_ADDRESS__)
    // Some sixty times slower there: the sweep of seeds is the release build's, one seed is enough
    // for the sanitizers to watch the road.
    if (GetParam() != 1) GTEST_SKIP() << "one seed under the sanitizers";
#endif
    RestartEngine(static_cast<std::uint64_t>(GetParam()));
    LoadShift(true, true);
    int arrivals = 0;
    std::vector<std::string> overlaps;
    for (int frame = 0; frame < 64 * 240; ++frame) {
        Frames(1);
        if (frame % 16 == 0) arrivals += ServeWhatWaits();
        for (const std::string& pair : OverlappingCars())
            if (overlaps.size() < 5) overlaps.push_back("frame " + std::to_string(frame) + ": " + pair);
        WatchServedCars();
    }
    EXPECT_GE(arrivals, 12) << "four minutes of quick service";
    EXPECT_TRUE(vanished_.empty()) << vanished_.size() << " served cars vanished in sight, the first " << vanished_.front();
    EXPECT_GT(ShiftPart<Traffic>().carsSpawned, ShiftPart<WaypointRoute>().carsSpawned) << "passing traffic too";
    EXPECT_TRUE(overlaps.empty()) << (overlaps.empty() ? "" : overlaps.front());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// A whole shift played by the autopilot, the player walking among the cars: no car runs into
// another, every car that came is served or on its way and leaves by the road, and nothing goes
// wrong.
TEST_F(RoadSceneTest, AnAutoplayedShiftKeepsTheCarsApartAndLogsNoError) {
    RequestAutopilot();
    LoadShift(true, true);
    std::vector<std::string> overlaps;
    for (int frame = 0; frame < 64 * 300; ++frame) {
        Frames(1);
        for (const std::string& pair : OverlappingCars())
            if (overlaps.size() < 5) overlaps.push_back("frame " + std::to_string(frame) + ": " + pair);
        WatchServedCars();
    }
    EXPECT_TRUE(vanished_.empty()) << vanished_.size() << " served cars vanished in sight, the first " << vanished_.front();
    int served = 0;
    for (int i = 0; i < 4; ++i) served += pump(i).carsServed;
    EXPECT_GE(served, 15);
    EXPECT_LE(ShiftPart<WaypointRoute>().carsSpawned - served, 4) << "at most the cars still on their way in or at a pump";
    EXPECT_TRUE(overlaps.empty()) << (overlaps.empty() ? "" : overlaps.front());
    EXPECT_FALSE(log().Contains(LogLevel::Error, "before its turn"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// A few seeds give different mixes of cars, sides and gaps.
INSTANTIATE_TEST_SUITE_P(Seeds, RoadSceneSeeds, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8),
                         [](const ::testing::TestParamInfo<int>& param) { return "seed_" + std::to_string(param.param); });

}  // namespace
}  // namespace forecourt
