// A car of the road at the station, on the real shift scene: a real car template is put into the
// route-choice, stop and speed-up zones the way its route would take it there, and the pumps,
// its driver and its body are read back.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "platform/core/Template.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TweenRotation.h"
#include "shift/CarMustDontMoveIfCollisionWithPlayer.h"
#include "shift/ShiftTags.h"
#include "ShiftFixture.h"
#include "traffic/CarDriver.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

class CarFuelControllerTest : public testing::ShiftFixture {
protected:
    // A car of location 0 whose filler is on `side`, standing far from every zone, started.
    CarFuelController& RoadCar(DirectionCar side) {
        for (const Template& car : ShiftPart<Traffic>().carsFL.at(0).cars) {
            GameObject& root = Instantiate(car, Vector3(0.0f, 0.0f, 300.0f + 10.0f * static_cast<float>(++roadCars_)), kIdentityRotation);
            CarFuelController& station = *root.GetComponentInChildren<CarFuelController>();
            if (station.directionCar == side) {
                Frames(1);
                return station;
            }
            DestroyImmediate(root);
        }
        throw std::runtime_error("no car template with that filler side");
    }
    GameObject& Root(CarFuelController& car) { return *car.root(); }
    CarDriver& Driver(CarFuelController& car) { return *Root(car).GetComponent<CarDriver>(); }
    float TopSpeed(CarFuelController& car) { return Root(car).GetComponent<CarController>()->topSpeed; }

    // Puts the car's cap where `point` is and lets the zones notice.
    void CapAt(CarFuelController& car, const Vector3& point) {
        const Vector3 offset = car.transform().position() - Root(car).transform().position();
        Root(car).transform().SetPosition(point - offset);
        Frames(2);
    }
    Vector3 ZoneCentre(const char* name) { return GameObject::Find(name)->transform().position(); }
    // Inside the stop zone of `p`, where a car of its lane puts its cap.
    Vector3 InStopZone(HoseFuel& p) { return p.transform().TransformPoint(Vector3(0.0f, 0.9f, 1.2f)); }
    Vector3 Away() { return Vector3(0.0f, 0.0f, 250.0f); }

    int roadCars_ = 0;
};

// ---------------------------------------------------------------- the choice zone

TEST_F(CarFuelControllerTest, AtTheChoiceZoneACarTakesTheShorterQueueOnItsSideAndThatPumpsPath) {
    struct Case {
        DirectionCar side;
        int busyPump;  // one car already queued there
        int expected;
    };
    // Pumps 0 and 3 serve the left, 1 and 2 the right; on a tie the first of the side wins.
    const Case cases[] = {{DirectionCar::Left, -1, 0}, {DirectionCar::Left, 0, 3}, {DirectionCar::Right, -1, 1},
                          {DirectionCar::Right, 1, 2}, {DirectionCar::Right, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << static_cast<int>(c.side) << " busy " << c.busyPump);
        LoadShift();
        if (c.busyPump >= 0) pump(c.busyPump).AddCarInQueue(MakeCar());
        CarFuelController& car = RoadCar(c.side);
        CapAt(car, ZoneCentre("RouteChoiceZone"));
        HoseFuel& chosen = pump(c.expected);
        EXPECT_EQ(car.queuedAt(), &chosen);
        ASSERT_EQ(chosen.carsInQueue.back().get(), &car);
        EXPECT_EQ(Root(car).GetComponent<WaypointProgressTracker>()->circuit(), chosen.circuit.get());
        EXPECT_EQ(TopSpeed(car), CarFuelController::kQueueTopSpeed);
        for (int i = 0; i < 4; ++i) {
            if (i == c.expected) continue;
            EXPECT_EQ(pump(i).CarsQueued(), i == c.busyPump ? 1u : 0u) << "pump " << i;
        }
    }
}

// A car in a choice zone twice (it came round again, or the zone was crossed at an angle) would
// hold two places of one queue, and a passing car would leave a place behind when it is deleted:
// either way that queue could never move again.
TEST_F(CarFuelControllerTest, ACarJoinsOneQueueOnceAndPassingCarsNone) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Left);
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    CapAt(car, Away());
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    EXPECT_EQ(pump(0).CarsQueued() + pump(3).CarsQueued(), 1u);

    CarFuelController& passing = RoadCar(DirectionCar::Right);
    passing.isPassingTraffic = true;
    const WaypointCircuit* route = Root(passing).GetComponent<WaypointProgressTracker>()->circuit();
    CapAt(passing, ZoneCentre("RouteChoiceZone"));
    EXPECT_EQ(pump(1).CarsQueued() + pump(2).CarsQueued(), 0u);
    EXPECT_EQ(Root(passing).GetComponent<WaypointProgressTracker>()->circuit(), route);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(CarFuelControllerTest, WithNoPumpOnItsSideACarStaysOnItsRoute) {
    LoadShift();
    for (Game3d::Workplace& here : game().workplaces) here.filler = DirectionCar::Left;  // no pump on the right
    CarFuelController& car = RoadCar(DirectionCar::Right);
    const float roadSpeed = TopSpeed(car);
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    EXPECT_EQ(car.queuedAt(), nullptr);
    EXPECT_EQ(TopSpeed(car), roadSpeed);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

// ---------------------------------------------------------------- stop zones

TEST_F(CarFuelControllerTest, TheHeadOfTheQueueStopsInItsStopZoneAndBecomesThePumpsCar) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Right);
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    HoseFuel& p = *car.queuedAt();
    CapAt(car, InStopZone(p));
    EXPECT_FALSE(Driver(car).canDrive);
    EXPECT_TRUE(Root(car).GetComponent<Rigidbody>()->isFrozen());
    EXPECT_EQ(p.state, State::WaitTakingOrder);
    EXPECT_EQ(p.CFC.get(), &car);
}

TEST_F(CarFuelControllerTest, AFullCarIgnoresStopAndChoiceZonesButStillSpeedsUp) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Left);
    car.isFullFuel = true;
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    EXPECT_EQ(pump(0).CarsQueued() + pump(3).CarsQueued(), 0u);
    CapAt(car, InStopZone(pump(0)));
    EXPECT_TRUE(Driver(car).canDrive);
    EXPECT_EQ(pump(0).state, State::WaitCar);
    CapAt(car, ZoneCentre("SpeedUpZone"));
    EXPECT_EQ(TopSpeed(car), CarFuelController::kRoadTopSpeed);
}

// Lanes lie side by side: a car may brush the zone of a pump it does not queue at.
TEST_F(CarFuelControllerTest, TheStopZoneOfAnotherPumpIsNoStop) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Left);
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    ASSERT_EQ(car.queuedAt(), &pump(0));
    CapAt(car, InStopZone(pump(1)));
    EXPECT_TRUE(Driver(car).canDrive);
    EXPECT_EQ(pump(1).state, State::WaitCar);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// Out of turn, the car stops and says so; once the car ahead has gone it is served where it
// stands (it never drives into the zone again, so waiting for a second entry would lock the pump).
TEST_F(CarFuelControllerTest, ACarOutOfTurnLogsErrorWaitsStoppedAndIsServedWhenItsTurnComes) {
    LoadShift();
    CarFuelController& ahead = CarArrives(pump(0));
    pump(3).AddCarInQueue(MakeCar());  // both left queues hold one: the tie goes to pump 0
    CarFuelController& car = RoadCar(DirectionCar::Left);
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    ASSERT_EQ(car.queuedAt(), &pump(0));

    CapAt(car, InStopZone(pump(0)));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "before its turn"));
    EXPECT_FALSE(Driver(car).canDrive) << "it stays stopped";
    EXPECT_EQ(pump(0).CFC.get(), &ahead);

    HoseFuel& p = pump(0);
    p.GenerateOrder(true);
    p.OrderAccepted();
    p.HoseIn();
    p.StartPoutGas();
    Frames(200);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    p.HoseOut();
    Frames(1);
    EXPECT_EQ(p.state, State::WaitTakingOrder);
    EXPECT_EQ(p.CFC.get(), &car);
}

// ---------------------------------------------------------------- cap and colours

TEST_F(CarFuelControllerTest, TheCapOpensAtHoseInAndClosesAtHoseOut) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Right);
    ASSERT_TRUE(car.isHaveCap && car.tweenRot);
    EXPECT_NE(car.openRotation, car.closeRotation) << "taken from the tween's designed angles";
    Transform& lid = car.tweenRot->transform();
    CapAt(car, ZoneCentre("RouteChoiceZone"));
    HoseFuel& p = *car.queuedAt();
    CapAt(car, InStopZone(p));
    p.GenerateOrder(true);
    p.OrderAccepted();
    p.HoseIn();
    Frames(64);
    EXPECT_NEAR(lid.localEulerAngles().y, Vector3(ToEulerDegrees(EulerDegrees(car.openRotation))).y, 0.5f);
    p.StartPoutGas();
    Frames(200);
    p.HoseOut();
    Frames(64);
    EXPECT_NEAR(lid.localEulerAngles().y, car.closeRotation.y, 0.5f);
}

TEST_F(CarFuelControllerTest, AllColouredPartsOfACarShareOneOfItsColours) {
    LoadShift();
    std::set<const Material*> seen;
    for (int i = 0; i < 12; ++i) {
        CarFuelController& car = RoadCar(i % 2 ? DirectionCar::Left : DirectionCar::Right);
        ASSERT_FALSE(car.coloredParts.empty());
        const Material* colour = car.coloredParts.front()->sharedMaterial.get();
        for (const auto& part : car.coloredParts) EXPECT_EQ(part->sharedMaterial.get(), colour);
        bool ofTheCar = false;
        for (const MaterialPtr& candidate : car.carMaterials) ofTheCar = ofTheCar || candidate.get() == colour;
        EXPECT_TRUE(ofTheCar);
        seen.insert(colour);
    }
    EXPECT_GT(seen.size(), 1u) << "cars differ";
}

TEST_F(CarFuelControllerTest, ACarWithoutColoursKeepsItsLook) {
    LoadShift();
    GameObject& root = GameObject::Create("Bare");
    GameObject& cap = GameObject::Create("Cap", root);
    GameObject& body = GameObject::Create("Body", root);
    MeshRenderer& paint = body.AddComponent<MeshRenderer>();
    const MaterialPtr original = Material::Create("Original");
    paint.sharedMaterial = original;
    CarFuelController& car = cap.AddComponent<CarFuelController>();
    car.coloredParts.emplace_back(paint);
    Frames(1);
    EXPECT_EQ(paint.sharedMaterial, original);
    car.OpenCap();  // no cap tween: nothing moves, nothing breaks
}

// ---------------------------------------------------------------- people beside a car

// A person beside a car holds it; the car's own probe, which frees the body whenever it sees no
// car ahead, must not let it roll into them.
TEST_F(CarFuelControllerTest, APersonBesideACarHoldsItUntilTheyLeaveAndThenOnlyIfItMayDrive) {
    LoadShift();
    CarFuelController& car = RoadCar(DirectionCar::Left);
    Rigidbody& body = *Root(car).GetComponent<Rigidbody>();
    GameObject& person = GameObject::Create("Person");
    person.tag = shift_tags::kPlayer;
    person.AddComponent<Rigidbody>().isKinematic = true;
    person.AddComponent<SphereCollider>().SetRadius(0.3f);
    const Vector3 ahead = Root(car).transform().TransformPoint(Vector3(0.0f, 1.0f, 3.0f));
    person.transform().SetPosition(ahead);
    Frames(30);
    EXPECT_TRUE(body.isFrozen()) << "held while the person stands there, probe or not";
    EXPECT_EQ(Root(car).GetComponent<CarMustDontMoveIfCollisionWithPlayer>()->peopleInside(), 1);

    person.transform().SetPosition(Vector3(0.0f, 0.0f, -200.0f));
    Frames(2);
    EXPECT_FALSE(body.isFrozen()) << "it may drive";

    Driver(car).SetDriving(false);
    person.transform().SetPosition(ahead);
    Frames(4);
    person.transform().SetPosition(Vector3(0.0f, 0.0f, -200.0f));
    Frames(4);
    EXPECT_TRUE(body.isFrozen()) << "a car stopped at a pump stays stopped";
}

// The zone once reached 0.05 m past a car's sides: someone at its flank, where a turning car sweeps
// over them, did not stop it.
TEST_F(CarFuelControllerTest, APersonAtACarsFlankHoldsItAndOneAStepAwayDoesNot) {
    struct Case {
        const char* where;
        float side;  // -1 left, +1 right
        float gap;   // metres between the body's side and the person
        bool held;
    };
    const Case cases[] = {{"left flank, close", -1.0f, 0.1f, true},
                          {"right flank, close", 1.0f, 0.1f, true},
                          {"right flank, a hand's width", 1.0f, 0.35f, true},
                          {"left flank, a step away", -1.0f, 0.8f, false},
                          {"right flank, a step away", 1.0f, 0.8f, false}};
    LoadShift();
    for (const DirectionCar filler : {DirectionCar::Left, DirectionCar::Right}) {
        CarFuelController& car = RoadCar(filler);
        Rigidbody& body = *Root(car).GetComponent<Rigidbody>();
        const BoxCollider* hull = nullptr;
        for (const BoxCollider* box : Root(car).GetComponentsInChildren<BoxCollider>())
            if (!box->isTrigger()) hull = box;
        ASSERT_NE(hull, nullptr);
        const float halfWidth = hull->size().x / 2;
        constexpr float kPersonRadius = 0.3f;
        for (const Case& c : cases) {
            SCOPED_TRACE(Root(car).name + ", " + c.where);
            GameObject& person = GameObject::Create("Person");
            person.tag = shift_tags::kPlayer;
            person.AddComponent<Rigidbody>().isKinematic = true;
            person.AddComponent<SphereCollider>().SetRadius(kPersonRadius);
            person.transform().SetPosition(
                Root(car).transform().TransformPoint(Vector3(c.side * (halfWidth + c.gap + kPersonRadius), 1.0f, 0.0f)));
            Frames(4);
            EXPECT_EQ(body.isFrozen(), c.held);
            DestroyImmediate(person);
            Frames(2);
        }
    }
}

}  // namespace
}  // namespace forecourt
