// Circuits, progress along them, and cars that drive them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Template.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointCarDriver.h"
#include "platform/movement/WaypointCircuit.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Corners run up +z, across +x and back down -z. The circuit closes itself from the last point to
// the first, so the start is not repeated.
std::vector<Vector3> Square(float x, float z, float side) {
    return {Vector3(x, 0, z), Vector3(x, 0, z + side), Vector3(x + side, 0, z + side), Vector3(x + side, 0, z)};
}

class VehiclesTest : public testing::EngineFixture {
protected:
    WaypointCircuit& Circuit(const std::string& name, std::vector<Vector3> points) {
        WaypointCircuit& circuit = GameObject::Create(name).AddComponent<WaypointCircuit>();
        circuit.SetPoints(std::move(points));
        return circuit;
    }
    // The driver type is a parameter so that a test can put its own driver into an otherwise
    // identical car.
    template <class Driver = WaypointCarDriver>
    GameObject& Car(const Vector3& at, WaypointCircuit& circuit) {
        GameObject& car = GameObject::Create("car");
        car.transform().SetPosition(at);
        car.AddComponent<Rigidbody>();
        car.AddComponent<CarController>().topSpeed = 30.0f;  // km/h
        // The car is already in position here, which matters because setting a circuit takes the
        // starting progress from the point nearest to the car.
        car.AddComponent<WaypointProgressTracker>().SetCircuit(&circuit);
        car.AddComponent<Driver>();
        return car;
    }
    // Projects the position onto the circuit by way of its distance along the loop, then measures
    // how far away that point is.
    static float OffCircuit(const WaypointCircuit& circuit, const Vector3& position) {
        return glm::length(circuit.GetRoutePosition(circuit.NearestDistance(position)) - position);
    }
};

TEST_F(VehiclesTest, CircuitIsAClosedLoopMeasuredByDistance) {
    WaypointCircuit& circuit = Circuit("loop", Square(0, 0, 10));
    EXPECT_FLOAT_EQ(circuit.Length(), 40.0f);
    struct Case {
        float distance;
        Vector3 position, direction;
    };
    // Distances wrap round the loop of 40 in both directions: 45 is the same place as 5, and -5
    // the same as 35. A distance of 15 is the whole first side and 5 along the second.
    const Case cases[] = {
        {0.0f, Vector3(0, 0, 0), Vector3(0, 0, 1)},    {5.0f, Vector3(0, 0, 5), Vector3(0, 0, 1)},
        {15.0f, Vector3(5, 0, 10), Vector3(1, 0, 0)},  {35.0f, Vector3(5, 0, 0), Vector3(-1, 0, 0)},
        {45.0f, Vector3(0, 0, 5), Vector3(0, 0, 1)},   {-5.0f, Vector3(5, 0, 0), Vector3(-1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto point = circuit.GetRoutePoint(c.distance);
        EXPECT_NEAR(glm::length(point.position - c.position), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(point.direction - c.direction), 0.0f, 1e-4f);
    }
    // The nearest point is (10, 0, 6) on the third side: two full sides make 20, and coming down
    // from z = 10 to 6 adds 4.
    EXPECT_NEAR(circuit.NearestDistance(Vector3(12, 0, 6)), 24.0f, 1e-4f);
}

// A follower's cursor only spares the search: every answer is the one a fresh look-up gives.
TEST_F(VehiclesTest, LookUpsFromACursorGiveTheAnswersOfAFreshOne) {
    // Uneven segments and a repeated point (a segment of no length).
    WaypointCircuit& circuit = Circuit("loop", {Vector3(0, 0, 0), Vector3(0, 0, 7.3f), Vector3(0, 0, 7.3f),
                                                Vector3(4.1f, 0, 9), Vector3(13, 0, 2.2f), Vector3(6, 0, -3)});
    WaypointCircuit::Cursor cursor;
    // One cursor is carried through all the calls and both kinds of look-up, so each starts from
    // wherever the last one left it. The comparison is exact, without a tolerance, because the
    // cursor may change the search but not the result.
    const auto same = [&](float distance) {
        SCOPED_TRACE(distance);
        const auto fresh = circuit.GetRoutePoint(distance);
        const auto kept = circuit.GetRoutePoint(distance, cursor);
        EXPECT_EQ(kept.position, fresh.position);
        EXPECT_EQ(kept.direction, fresh.direction);
        const Vector3 near(3, 0, 4);
        EXPECT_EQ(circuit.NearestDistanceAhead(near, distance, 6.0f, cursor),
                  circuit.NearestDistanceAhead(near, distance, 6.0f));
    };
    // Small steps forward over segment ends and the lap, big jumps, backwards, exact segment starts.
    for (float d = -3.0f; d < 2.5f * circuit.Length(); d += 0.37f) same(d);
    // Both copies of the repeated point lie at 7.3, so more than one segment fits that distance,
    // and the kept and the fresh look-up must settle on the same one. 7.2999 falls just before it.
    for (float d : {7.3f, 0.0f, 7.3f, 35.0f, 1.0f, -60.0f, 7.2999f, 12.0f, 3.0f, 1e9f}) same(d);
    // The circuit shrinks under a cursor that points past its end.
    circuit.SetPoints({Vector3(0, 0, 0), Vector3(0, 0, 5), Vector3(5, 0, 5)});
    // The new loop is 5 + 5 + 7.07 = 17.07 long, so these distances visit all three of its
    // segments, the last one twice.
    for (float d : {16.0f, 2.0f, 9.0f, 16.5f}) same(d);
}

// The target looks ahead by the speed of the car's body: whichever body the car has now.
TEST_F(VehiclesTest, TargetLooksAheadByTheSpeedOfTheBodyTheCarHasNow) {
    // The first side runs straight up z from the origin, so the target's z can be read as its
    // distance along the circuit.
    WaypointCircuit& road = Circuit("road", {Vector3(0, 0, 0), Vector3(0, 0, 500), Vector3(1, 0, 500)});
    GameObject& car = GameObject::Create("car");
    auto& tracker = car.AddComponent<WaypointProgressTracker>();
    tracker.lookAheadOffset = 5.0f;
    tracker.lookAheadFactor = 1.0f;
    tracker.SetCircuit(&road);
    // Calls the tracker directly, so the answer reflects the body as it is at that moment. The
    // target is the offset of 5 plus the speed times the factor of 1.
    const auto targetAfter = [&tracker] {
        tracker.Track();
        return tracker.targetPosition().z;
    };
    EXPECT_FLOAT_EQ(targetAfter(), 5.0f) << "no body: no speed";
    car.AddComponent<Rigidbody>().velocity = Vector3(0, 0, 10);
    EXPECT_FLOAT_EQ(targetAfter(), 15.0f);
    Destroy(*car.GetComponent<Rigidbody>());
    // A frame passes so that the removal has gone through before the tracker is asked again.
    Step();
    EXPECT_FLOAT_EQ(targetAfter(), 5.0f) << "the body is gone";
    // A tracker that held on to the first body would miss this one. With the new speed of 20 the
    // target must be at 25.
    car.AddComponent<Rigidbody>().velocity = Vector3(0, 0, 20);
    EXPECT_FLOAT_EQ(targetAfter(), 25.0f);
}

TEST_F(VehiclesTest, SwitchingCircuitsPicksUpAtTheNearestPointOfTheNewOne) {
    WaypointCircuit& road = Circuit("road", Square(0, 0, 10));
    WaypointCircuit& lane = Circuit("lane", {Vector3(20, 0, 0), Vector3(20, 0, 50), Vector3(30, 0, 50)});
    GameObject& car = GameObject::Create("car");
    car.transform().SetPosition(Vector3(10, 0, 3));
    auto& tracker = car.AddComponent<WaypointProgressTracker>();
    tracker.lookAheadOffset = 2.0f;
    tracker.SetCircuit(&road);
    // (10, 3) is on the third side of the square: 10 + 10 + 7 = 27.
    EXPECT_NEAR(tracker.progressDistance(), 27.0f, 1e-4f);
    tracker.SetCircuit(&lane);
    // The old progress of 27 means nothing on the new circuit. The nearest point there is (20, 0,
    // 3), so progress restarts at 3, and the offset of 2 puts the target at z = 5. The car has no
    // body, so speed adds nothing.
    EXPECT_NEAR(tracker.progressDistance(), 3.0f, 1e-4f);
    EXPECT_NEAR(glm::length(tracker.targetPosition() - Vector3(20, 0, 5)), 0.0f, 1e-4f);
}

TEST_F(VehiclesTest, CarFollowsItsCircuitLapAfterLapAndMovesToANewOne) {
    WaypointCircuit& road = Circuit("road", Square(0, 0, 40));
    GameObject& car = Car(Vector3(0, 0, 0), road);
    auto* tracker = car.GetComponent<WaypointProgressTracker>();
    float worstDrift = 0.0f;
    for (int second = 0; second < 40; ++second) {
        Step(50, 0.02);
        // Drift is sampled once a second and the worst value is kept, so a single wide corner is
        // enough to fail the test.
        worstDrift = std::max(worstDrift, OffCircuit(road, car.transform().position()));
    }
    // 30 km/h for 40 s is about 333 m: two laps of 160 m, slower in the corners.
    EXPECT_GT(tracker->progressDistance(), 250.0f);
    EXPECT_LT(worstDrift, 4.0f);
    EXPECT_LE(car.GetComponent<CarController>()->currentSpeed(), 30.0f + 1e-3f);

    // The car is somewhere along z = 0 to 40 when it changes over, so it joins this lane partway
    // up. Ending beyond z = 40 shows that it drove on along the lane and did not just cross to it.
    WaypointCircuit& lane = Circuit("lane", {Vector3(60, 0, -20), Vector3(60, 0, 200), Vector3(61, 0, 200)});
    tracker->SetCircuit(&lane);
    StepSeconds(20, 0.02);
    EXPECT_LT(OffCircuit(lane, car.transform().position()), 2.0f);
    EXPECT_GT(car.transform().position().z, 40.0f);
}

TEST_F(VehiclesTest, FrozenCarStaysAndStartsFromRestWhenReleased) {
    // A circuit is a closed loop, so a straight road is made as a very thin triangle. It is long
    // enough that the car is nowhere near the far end when the test finishes.
    WaypointCircuit& road = Circuit("road", {Vector3(0, 0, 0), Vector3(0, 0, 500), Vector3(1, 0, 500)});
    GameObject& car = Car(Vector3(0), road);
    StepSeconds(3, 0.02);
    auto* body = car.GetComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    const Vector3 stopped = car.transform().position();
    StepSeconds(3, 0.02);
    // Exact equality: the freeze has to hold from the first frame, with no rolling on.
    EXPECT_EQ(car.transform().position(), stopped);
    EXPECT_FLOAT_EQ(car.GetComponent<CarController>()->currentSpeed(), 0.0f);

    body->SetConstraints(RigidbodyConstraints::None);
    // Just 0.1 s passes, enough to start moving but too short to get far up to speed. A car that
    // had kept its old speed through the freeze would fail the limit of 5.
    Step(5, 0.02);
    EXPECT_GT(car.transform().position().z, stopped.z);
    EXPECT_LT(car.GetComponent<CarController>()->currentSpeed(), 5.0f);  // accelerating again, not at speed
}

TEST_F(VehiclesTest, LoweredTopSpeedSlowsTheCarDownToIt) {
    WaypointCircuit& road = Circuit("road", {Vector3(0, 0, 0), Vector3(0, 0, 2000), Vector3(1, 0, 2000)});
    GameObject& car = Car(Vector3(0), road);
    auto* controller = car.GetComponent<CarController>();
    // 95 km/h is about 26.4 m/s, so 15 s take at most some 400 m. The car is still on the
    // straight, and no corner slows it before the speed is read.
    controller->topSpeed = 95.0f;
    StepSeconds(15, 0.02);
    EXPECT_GT(controller->currentSpeed(), 80.0f);
    controller->topSpeed = 20.0f;
    StepSeconds(5, 0.02);
    EXPECT_NEAR(controller->currentSpeed(), 20.0f, 1.0f);
}

// A game's driver: it may hold the car back, and probes after each frame's movement.
class HeldDriver : public WaypointCarDriver {
public:
    bool mayDrive = false;
    int probes = 0;

protected:
    // The controls arrive by reference with the driver's choice already in them, so a change here
    // alters what the car gets. Steering and braking are left as they were.
    void AdjustDrive(DriveControls& controls) override {
        if (!mayDrive) controls.throttle = 0.0f;
    }
    void AfterMovement() override { ++probes; }
};

TEST_F(VehiclesTest, DerivedDriverCanWithholdThrottleAndProbesOncePerFrame) {
    WaypointCircuit& road = Circuit("road", {Vector3(0, 0, 0), Vector3(0, 0, 500), Vector3(1, 0, 500)});
    GameObject& car = Car<HeldDriver>(Vector3(0), road);
    auto* driver = car.GetComponent<HeldDriver>();
    Step(1);
    // The count starts afresh after the first frame, so that the 40 expected below are exactly the
    // 40 frames stepped.
    driver->probes = 0;
    Step(40, 0.02);
    EXPECT_EQ(driver->probes, 40);
    EXPECT_EQ(car.transform().position(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(driver->lastControls().throttle, 0.0f);
    driver->mayDrive = true;
    Step(40, 0.02);
    EXPECT_GT(car.transform().position().z, 0.5f);
}

}  // namespace
}  // namespace forecourt

namespace forecourt {
namespace {

// What a game's driver adds for queues: a forward probe that holds the car while another car is
// close ahead, and a switch that parks it.
class QueueingDriver : public WaypointCarDriver {
public:
    // Cars are put on this layer and the probe looks for this layer alone, so other things ahead
    // do not hold a car.
    static constexpr int kCarLayer = 8;
    bool canDrive = true;
    // Written after one frame's movement and read when the next frame's controls are adjusted.
    bool isRaycastingInOtherCar = false;
    // Has to be set before the first frame: the probe uses it without checking.
    Ref<GameObject> forwardPoint;
    float distanceStopping = 3.0f;

    void SetDriving(bool state) {
        canDrive = state;
        // Cutting the throttle would let the car roll to a stop; freezing the body holds it on the
        // spot. Both are undone together.
        Body().SetConstraints(state ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
    }

protected:
    void AdjustDrive(DriveControls& controls) override {
        if (!canDrive || isRaycastingInOtherCar) controls.throttle = 0.0f;
    }
    void AfterMovement() override {
        const Transform& probe = forwardPoint->transform();
        // Probing after the movement means the ray starts from where the car now stands, not from
        // where it was a frame ago.
        isRaycastingInOtherCar = Physics::Raycast(probe.position(), probe.forward(), distanceStopping,
                                                  LayerMask::Of({kCarLayer}));
        // Three outcomes: a car ahead freezes this one, a clear road releases it, and a clear road
        // while parked changes nothing. Without that last case, the probe of a parked car would
        // undo the freeze set by SetDriving.
        if (isRaycastingInOtherCar) {
            Body().SetConstraints(RigidbodyConstraints::FreezeAll);
        } else if (canDrive) {
            Body().SetConstraints(RigidbodyConstraints::None);
        }
    }

private:
    // Looked up on every use, and the car must have a body, since the result is dereferenced
    // unchecked.
    Rigidbody& Body() { return *GetComponent<Rigidbody>(); }
};

TEST_F(VehiclesTest, CarsQueueBehindOneAnotherThroughTheDriversForwardProbe) {
    WaypointCircuit& road = Circuit("road", {Vector3(0, 0, -10), Vector3(0, 0, 500), Vector3(1, 0, 500)});
    auto makeCar = [&](const char* name, float z) -> QueueingDriver& {
        GameObject& car = Car<QueueingDriver>(Vector3(0, 0, z), road);
        car.name = name;
        // Without the layer the probe of the car behind would not see this one.
        car.layer = QueueingDriver::kCarLayer;
        car.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 1.5f, 4.0f));
        GameObject& nose = GameObject::Create("forward point", car);
        // The box is 4 long, so the bumper is 2 ahead of the centre. The probe starts 0.2 beyond
        // it, outside the car's own collider, and as a child object it moves and turns with the
        // car.
        nose.transform().SetLocalPosition(Vector3(0, 0, 2.2f));  // just ahead of the bumper
        auto* driver = car.GetComponent<QueueingDriver>();
        driver->forwardPoint = &nose;
        return *driver;
    };
    QueueingDriver& front = makeCar("front", 30.0f);
    QueueingDriver& behind = makeCar("behind", 0.0f);
    front.SetDriving(false);  // parked at a pump

    // The car behind has some 23 m to go before its probe meets the other's rear, about 3 s at
    // full speed, so 15 s leave ample time to pull away and stop.
    StepSeconds(15, 0.02);
    // Bumper to bumper: half a car length is taken off each centre. The ray starts 0.2 ahead of
    // the bumper and reaches 3, so a car held by it stands at a gap of 3.2 or less.
    const float gap = (front.transform().position().z - 2.0f) - (behind.transform().position().z + 2.0f);
    EXPECT_TRUE(behind.isRaycastingInOtherCar);
    EXPECT_GT(gap, 0.0f);
    EXPECT_LE(gap, 2.2f + behind.distanceStopping);
    // The held car must not creep: its probe keeps finding the car ahead, so its body stays
    // frozen.
    const float waited = behind.transform().position().z;
    StepSeconds(2, 0.02);
    EXPECT_FLOAT_EQ(behind.transform().position().z, waited);

    // Nothing is called on the car behind. Its own probe comes up clear once the front car has
    // pulled away, and that releases it.
    front.SetDriving(true);  // served: it drives off, and the one behind follows
    StepSeconds(10, 0.02);
    EXPECT_GT(front.transform().position().z, 60.0f);
    EXPECT_GT(behind.transform().position().z, waited + 20.0f);
}

}  // namespace
}  // namespace forecourt
