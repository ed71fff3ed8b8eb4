// The game's car driver on a bare engine: driving on and off, the forward probe, the throttle
// rule and the hand brake; and the waypoint collector that numbers a route's points.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointCircuit.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "shift/CarFuelController.h"
#include "shift/HoseFuel.h"
#include "support/EngineFixture.h"
#include "traffic/CarDriver.h"
#include "traffic/CustomWaypoints.h"
#include "traffic/GiveWayZone.h"
#include "traffic/Traffic.h"
#include "traffic/Waypoint.h"
#include "traffic/WaypointParent.h"

namespace forecourt {
namespace {

// Checks driving and route collecting by building small worlds from real components, stepping the
// engine, and reading public state back. The fixture lays a loop circuit and Car() puts complete
// cars on it, so a test places cars, calls SetDriving or moves them, and then steps before it
// looks at the driver's flags, last controls and body. The give-way test restarts the engine for
// each case and must lay a new circuit before it calls Car(). The collector and marker tests need
// no cars. The layer number here is shared by the hulls, the drivers' probe mask and the give-way
// zone's mask, which have to agree for a car to be seen.
constexpr int kCars = 8;

class CarDriverTest : public testing::EngineFixture {
protected:
    // The loop is long and narrow: up along x = 0 to z = 500, 5 m across, and back along x = 5. A
    // car placed near the origin therefore has a straight road ahead for the whole of a test.
    CarDriverTest() {
        GameObject& loop = GameObject::Create("Loop");
        circuit_ = &loop.AddComponent<WaypointCircuit>();
        circuit_->SetPoints({Vector3(0, 0, -50), Vector3(0, 0, 500), Vector3(5, 0, 500), Vector3(5, 0, -50)});
    }

    // A car on the loop facing +z, its probe at the front bumper looking 2 m ahead for cars.
    CarDriver& Car(const Vector3& at) {
        // The scope holds back the components' waking until the car is complete, so the driver
        // wakes with its circuit, mask and forward point already set.
        Engine::BuildScope scope(engine());
        GameObject& root = GameObject::Create("Car");
        root.transform().SetPosition(at);
        root.AddComponent<Rigidbody>();
        root.AddComponent<CarController>().speedUnit = SpeedUnit::MetresPerSecond;
        root.AddComponent<WaypointProgressTracker>().SetCircuit(circuit_);
        CarDriver& driver = root.AddComponent<CarDriver>();
        driver.distanceStopping = 2.0f;
        driver.maskRaycast = LayerMask::Of({kCars});
        driver.probeHalfWidth = 0.8f;
        GameObject& probe = GameObject::Create("ForwardPoint", root);
        // The hull is 4.4 m long and centred on the root, so its front face is at z = 2.2. The
        // probe starts at 2.3, just clear of it; the car's own hull is on the masked layer too and
        // must not be what the probe meets.
        probe.transform().SetLocalPosition(Vector3(0.0f, 0.6f, 2.3f));
        driver.forwardPoint = probe;
        GameObject& hull = GameObject::Create("Hull", root);
        hull.layer = kCars;
        BoxCollider& box = hull.AddComponent<BoxCollider>();
        box.SetSize(Vector3(1.8f, 1.4f, 4.4f));
        box.SetCenter(Vector3(0.0f, 0.7f, 0.0f));
        return driver;
    }
    static Rigidbody& Body(CarDriver& car) { return *car.GetComponent<Rigidbody>(); }

    WaypointCircuit* circuit_ = nullptr;
};

TEST_F(CarDriverTest, ACarStopsBehindAnotherAndStartsWhenItMovesOff) {
    // With the cars 6 m apart, the rear of the one ahead is at 6 - 2.2 = 3.8, which is 1.5 m from
    // the probe at 2.3 and so within the 2 m stopping distance.
    CarDriver& ahead = Car(Vector3(0.0f, 0.0f, 6.0f));
    CarDriver& behind = Car(Vector3(0.0f, 0.0f, 0.0f));
    ahead.SetDriving(false);
    Step(2);
    EXPECT_TRUE(behind.isRaycastingInOtherCar);
    EXPECT_TRUE(Body(behind).isFrozen());
    EXPECT_EQ(behind.lastControls().throttle, 0.0f);

    // A car only half in the way still counts: the probe looks along both front corners.
    ahead.transform().SetPosition(Vector3(1.5f, 0.0f, 6.0f));
    // The shifted hull covers x from 0.6 to 2.4. A ray along the centre line would miss it, but
    // the corner ray at x = 0.8 hits.
    Step(2);
    EXPECT_TRUE(behind.isRaycastingInOtherCar);

    ahead.transform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    Step(2);
    EXPECT_FALSE(behind.isRaycastingInOtherCar);
    EXPECT_FALSE(Body(behind).isFrozen());
    StepSeconds(1.0);
    EXPECT_GT(behind.carController()->speedMetresPerSecond(), 0.5f);
}

TEST_F(CarDriverTest, ACarThatMayNotDriveStaysFrozenAndShutsItsThrottle) {
    CarDriver& car = Car(Vector3(0.0f));
    car.SetDriving(false);
    EXPECT_FALSE(car.canDrive);
    StepSeconds(1.0);
    EXPECT_TRUE(Body(car).isFrozen()) << "seeing nothing ahead does not free a stopped car";
    EXPECT_EQ(car.lastControls().throttle, 0.0f);
    EXPECT_EQ(car.carController()->speedMetresPerSecond(), 0.0f);

    car.SetDriving(true);
    // Read with no step in between, so SetDriving(true) itself has to release the body.
    EXPECT_FALSE(Body(car).isFrozen());
    StepSeconds(1.0);
    EXPECT_GT(car.lastControls().throttle, 0.0f);
    EXPECT_EQ(car.lastControls().footBrake, 0.0f) << "no foot brake unless the hand brake is on";
    car.SetHandbrake(true);
    Step(2);
    EXPECT_EQ(car.lastControls().footBrake, 1.0f);
    // The hand brake acts through the foot brake control; the control named handBrake stays at 0.
    EXPECT_EQ(car.lastControls().handBrake, 0.0f);
}

// Served cars waited at the exit's give-way line for cars that turn into the station long before
// the junction, until their 20 s ran out and they vanished on the forecourt. Only a car that will
// cross the junction holds the line: passing traffic and served cars, not a car bound for a pump.
TEST_F(CarDriverTest, TheGiveWayLineWaitsOnlyForCarsThatWillCrossTheJunction) {
    // The kinds differ by the station part: passing traffic has none, a served car has one with
    // isFullFuel set, and a car bound for a pump has one with it unset.
    enum class Kind { PassingTraffic, Served, BoundForPump, NoneOnTheLane };
    struct Case {
        const char* name;
        Kind onLane;
        bool waits;
    };
    const Case cases[] = {{"passing traffic", Kind::PassingTraffic, true},
                          {"a served car", Kind::Served, true},
                          {"a car bound for a pump", Kind::BoundForPump, false},
                          {"an empty lane", Kind::NoneOnTheLane, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case keeps the last case's cars off the lane. The fixture's circuit
        // belongs to the old engine, so circuit_ is set again before Car() uses it.
        RestartEngine();
        circuit_ = &GameObject::Create("Loop").AddComponent<WaypointCircuit>();
        circuit_->SetPoints({Vector3(0, 0, -50), Vector3(0, 0, 500), Vector3(5, 0, 500), Vector3(5, 0, -50)});
        GiveWayZone* zone = nullptr;
        {
            Engine::BuildScope scope(engine());
            GameObject& line = GameObject::Create("GiveWayLine");
            line.transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
            BoxCollider& box = line.AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetSize(Vector3(3.0f, 2.0f, 1.0f));
            zone = &line.AddComponent<GiveWayZone>();
            // The watched stretch lies off to the side, around x = 20 and z = 10, so the waiting
            // car at the origin is not in it.
            zone->watchCentre = Vector3(20.0f, 1.0f, 10.0f);
            zone->watchSize = Vector3(30.0f, 2.0f, 4.0f);
            zone->maskCars = LayerMask::Of({kCars});
        }
        CarDriver& waiting = Car(Vector3(0.0f));
        CarFuelController* station = nullptr;
        if (c.onLane != Kind::NoneOnTheLane) {
            CarDriver& other = Car(Vector3(20.0f, 0.0f, 10.0f));
            // Stopped, so that it stays in the watched stretch through all the checks below.
            other.SetDriving(false);
            if (c.onLane != Kind::PassingTraffic) {
                Engine::BuildScope scope(engine());
                GameObject& cap = GameObject::Create("FuelCap", other.gameObject());
                station = &cap.AddComponent<CarFuelController>();
                station->QueueAt(GameObject::Create("Pump").AddComponent<HoseFuel>());
            }
        }
        Step(1);
        // After the car's first frame, which starts every car unserved.
        if (station) station->isFullFuel = c.onLane == Kind::Served;
        Step(2);
        ASSERT_EQ(waiting.giveWay.get(), zone) << "the waiting car stands on the line";
        EXPECT_EQ(zone->LaneBusyFor(waiting.gameObject()), c.waits);
        // The waiting car's probe looks along x = 0 and cannot reach a car at x = 20, so the flag
        // here comes from the give-way line.
        EXPECT_EQ(waiting.isRaycastingInOtherCar, c.waits);
        EXPECT_EQ(Body(waiting).isFrozen(), c.waits);
        // What the line keeps between asks follows its own values and the other car's parts.
        zone->watchCentre = Vector3(200.0f, 1.0f, 10.0f);
        EXPECT_FALSE(zone->LaneBusyFor(waiting.gameObject())) << "the watched stretch moved off the car";
        zone->watchCentre = Vector3(20.0f, 1.0f, 10.0f);
        EXPECT_EQ(zone->LaneBusyFor(waiting.gameObject()), c.waits);
        if (station) {
            // Removes the fuel cap object and leaves the car on the lane. For the car bound for a
            // pump the answer turns from false to true, with no step in between.
            DestroyImmediate(station->gameObject());
            EXPECT_TRUE(zone->LaneBusyFor(waiting.gameObject())) << "without its station part the car is passing traffic";
        }
    }
}

// ---------------------------------------------------------------- route points

TEST_F(CarDriverTest, TheCollectorNumbersTheStretchesInDrivingOrder) {
    GameObject& collectorObject = GameObject::Create("Route");
    CustomWaypoints& collector = collectorObject.AddComponent<CustomWaypoints>();
    // Builds one holder with its points and registers it with the collector. The points are turned
    // 45 degrees so that a copy which kept its rotation would show up below.
    const auto stretch = [&collector](const char* name, std::initializer_list<float> xs, bool inverse) {
        GameObject& holder = GameObject::Create(name);
        WaypointParent& parent = holder.AddComponent<WaypointParent>();
        parent.inverse = inverse;
        for (float x : xs) {
            GameObject& point = GameObject::Create("P", holder);
            point.transform().SetPosition(Vector3(x, 0.0f, 0.0f));
            point.transform().SetEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
            parent.waypoints.emplace_back(point);
        }
        collector.listWaypointParents.emplace_back(holder);
        return &parent;
    };
    const WaypointParent* forward = stretch("Out", {1.0f, 2.0f}, false);
    stretch("Back", {3.0f, 4.0f, 5.0f}, true);

    collector.CollectWaypoints();
    collector.CollectWaypoints();  // again: the old copies go first
    ASSERT_EQ(collector.listWaypoints.size(), 5u);
    // The second stretch is listed as 3, 4, 5 but marked inverse, so it is collected from its far
    // end.
    const float expected[] = {1.0f, 2.0f, 5.0f, 4.0f, 3.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& copy = *collector.listWaypoints[i];
        // Names count from 1 and run on across stretches: index 2 is named "3" and holds x = 5,
        // the first point of the inverse stretch.
        EXPECT_EQ(copy.name, std::to_string(i + 1));
        EXPECT_EQ(copy.transform().parent(), &collectorObject.transform());
        EXPECT_FLOAT_EQ(copy.transform().position().x, expected[i]);
        EXPECT_NEAR(copy.transform().eulerAngles().y, 0.0f, 1e-3f) << "copies are not turned";
    }
    // Five children and not ten: the second collection removed the first one's copies from the
    // scene as well as from the list.
    EXPECT_EQ(collectorObject.transform().children().size(), 5u);
    EXPECT_FALSE(forward->waypoints.front()->activeSelf()) << "the hand-placed points are put away";
}

TEST_F(CarDriverTest, WaypointMarkersShowOnlyInTheDebugMode) {
    GameObject& settings = GameObject::Create("Traffic");
    Traffic& traffic = settings.AddComponent<Traffic>();
    for (bool debug : {false, true}) {
        traffic.debugModeWaypoint = debug;
        // A new marker is made in each pass, after the mode is set, so it starts up under the
        // value being tested. The marker from the pass before is not looked at again.
        GameObject& marker = GameObject::Create("Marker");
        MeshRenderer& mesh = marker.AddComponent<MeshRenderer>();
        marker.AddComponent<Waypoint>();
        Step(1);
        EXPECT_EQ(mesh.enabled(), debug);
    }
}

}  // namespace
}  // namespace forecourt
