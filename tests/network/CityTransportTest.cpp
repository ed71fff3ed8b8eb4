// Map vehicles: legs along a route, what each end kind does at the last point, the turning and
// resizing tweens of a leg, and designer lists with holes in them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "network/Map_CityTransport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISprite.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Frames of 1/8 s keep every sum of the tweens' clock exact.
constexpr double kFrame = 0.125;

// One point of a test route, local to the route object. The angle is in degrees about z and the
// scale is the same on all axes; both have defaults, so a test can give the position alone.
struct RoutePoint {
    Vector3 position;
    float angle = 0.0f;
    float scale = 1.0f;
};

// Puts routes and vehicles under one "City" object, so moving the city moves both. Tests build a
// route first, then a vehicle that refers to it, then let time pass with Seconds.
class CityTransportTest : public testing::EngineFixture {
protected:
    CityTransportTest() : city_(GameObject::Create("City")) {}

    // The points become children of the route in list order, named "Road_0", "Road_1" and so on;
    // that child order is the order of driving. An empty list gives a route without points.
    GameObject& Route(const std::string& name, const std::vector<RoutePoint>& points) {
        GameObject& route = GameObject::Create(name, city_);
        int index = 0;
        for (const RoutePoint& wanted : points) {
            Transform& point = GameObject::Create(name + "_" + std::to_string(index++), route).transform();
            point.SetLocalPosition(wanted.position);
            point.SetLocalEulerAngles({0.0f, 0.0f, wanted.angle});
            point.SetLocalScale(Vector3(wanted.scale));
        }
        return route;
    }
    GameObject& TwoPointRoute() { return Route("Road", {{{0, 0, 0}}, {{100, 0, 0}}}); }

    // Which optional tweens the vehicle gets. Without a value in scaleSeconds there is no
    // TweenScale at all; with one, it is that tween's duration.
    struct Options {
        bool rotation;
        std::optional<float> scaleSeconds;
    };
    // A vehicle at 100 units a second; `configure` sets its designer values before it wakes.
    Map_CityTransport& Vehicle(const std::function<void(Map_CityTransport&)>& configure, Options options = {false, std::nullopt}) {
        // Waking waits until this scope closes at the return, when all components and designer
        // values are in place. Callers can therefore check the chosen route straight away, without
        // a step.
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Car", city_);
        object.AddComponent<UISprite>();
        object.AddComponent<TweenPosition>();
        if (options.rotation) object.AddComponent<TweenRotation>();
        if (options.scaleSeconds) object.AddComponent<TweenScale>().duration = *options.scaleSeconds;
        auto& vehicle = object.AddComponent<Map_CityTransport>();
        vehicle.vehicleSpeed = 100.0f;
        vehicle.vehicles = {"car"};
        // Runs after the defaults above, so a test can override the speed and the pictures.
        configure(vehicle);
        return vehicle;
    }
    // Pass multiples of 0.125, so that the time is a whole number of frames.
    void Seconds(double seconds) { StepSeconds(seconds, kFrame); }
    static float X(const Map_CityTransport& vehicle) { return vehicle.transform().localPosition().x; }

    GameObject& city_;
};

// One end kind with the values expected at three samples, each taken in the middle of a leg, away
// from the frame of arrival.
struct EndCase {
    const char* name;
    TypeOfRoute routeType;
    // After 0.5 s, 1.5 s and 2.5 s on a two-point route with legs of 1 s.
    float x[3];
    // The point the current leg set out from: 1 on the way back, or after stopping at the far end.
    int index[3];
};

// Joins the vehicle helpers with gtest's parameter, so the same test body runs for each end kind.
class CityTransportEnds : public CityTransportTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CityTransportEnds, TwoPointRoute) {
    const EndCase& c = GetParam();
    GameObject& road = TwoPointRoute();
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) {
        v.routes = {road};
        v.routeType = c.routeType;
    });
    EXPECT_EQ(vehicle.routePointsCount, 2);
    for (int sample = 0; sample < 3; ++sample) {
        // Steps of 0.5, 1 and 1 s add up to samples at 0.5, 1.5 and 2.5 s.
        Seconds(sample == 0 ? 0.5 : 1.0);
        EXPECT_FLOAT_EQ(X(vehicle), c.x[sample]) << c.name << " sample " << sample;
        EXPECT_EQ(vehicle.indexOfCurrentRoutePoint, c.index[sample]) << c.name << " sample " << sample;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndKinds, CityTransportEnds,
    ::testing::Values(
        // 0 -> 1, back 1 -> 0, then a restart at point 0 drives 0 -> 1 again.
        EndCase{"Cycle", TypeOfRoute::Cycle, {50, 50, 50}, {0, 1, 0}},
        // 0 -> 1, a jump back to 0 and the same leg again.
        EndCase{"Reset", TypeOfRoute::Reset, {50, 50, 50}, {0, 0, 0}},
        // An end kind the game does not know stops the vehicle at the last point.
        EndCase{"Unknown", static_cast<TypeOfRoute>(7), {50, 100, 100}, {0, 1, 1}}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

TEST_F(CityTransportTest, CycleDrivesBackTowardsTheStart) {
    GameObject& road = TwoPointRoute();
    // routeType is left alone here, so this also pins Cycle as the behaviour of the default.
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) { v.routes = {road}; });
    // The first second drives 0 to 100, and the remaining quarter comes back 25 units, to 75.
    Seconds(1.25);
    EXPECT_FLOAT_EQ(X(vehicle), 75.0f);  // on the closing leg, coming back
    // The two references swap roles on the way back: the leg leaves point 1 and heads for point 0.
    EXPECT_EQ(vehicle.currentPoint.get(), &road.transform().GetChild(1).gameObject());
    EXPECT_EQ(vehicle.nextPoint.get(), &road.transform().GetChild(0).gameObject());
}

TEST_F(CityTransportTest, DestroyOnTheEndRemovesTheVehicleAtTheLastPoint) {
    GameObject& road = TwoPointRoute();
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // reference would dangle.
    Ref<GameObject> object = Vehicle([&](Map_CityTransport& v) {
                                 v.routes = {road};
                                 v.routeType = TypeOfRoute::DestroyOnTheEnd;
                             }).gameObject();
    // One frame short of the 1 s leg the vehicle must still exist; the next 0.25 s takes the clock
    // past the arrival to 1.125 s.
    Seconds(0.875);
    EXPECT_TRUE(object);
    Seconds(0.25);
    EXPECT_FALSE(object);
}

TEST_F(CityTransportTest, StartJumpsToTheFirstPointInWorldSpace) {
    // The vehicle starts elsewhere; a route under a moved parent still puts it on point 0.
    city_.transform().SetLocalPosition({300, 200, 0});
    GameObject& road = Route("Road", {{{-50, 10, 0}}, {{50, 10, 0}}});
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) {
        v.transform().SetLocalPosition({999, 999, 0});
        v.routes = {road};
    });
    // City (300, 200) plus point 0 at (-50, 10) gives (250, 210); the vehicle's own start at 999
    // leaves no trace.
    EXPECT_FLOAT_EQ(vehicle.transform().position().x, 250.0f);
    EXPECT_FLOAT_EQ(vehicle.transform().position().y, 210.0f);
}

TEST_F(CityTransportTest, TurningTakesTheShortWayRoundAndLastsTheLeg) {
    // From 350 to 10 degrees is 20 the short way and 340 the long way. A quarter of the leg turns
    // 5 degrees, to 355; three quarters turn 15, to 365, which reads as 5.
    GameObject& road = Route("Road", {{{0, 0, 0}, 350.0f}, {{100, 0, 0}, 10.0f}});
    Map_CityTransport& vehicle =
        Vehicle([&](Map_CityTransport& v) { v.routes = {road}; }, Options{true, std::nullopt});
    Seconds(0.25);
    EXPECT_NEAR(vehicle.transform().localEulerAngles().z, 355.0f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(vehicle.transform().localEulerAngles().z, 5.0f, 0.01f);
}

TEST_F(CityTransportTest, ScaleChangeEndsAsTheVehicleArrives) {
    GameObject& road = Route("Road", {{{0, 0, 0}, 0.0f, 1.0f}, {{100, 0, 0}, 0.0f, 2.0f}});
    // Shorter than the leg: it waits half the leg, then grows.
    Map_CityTransport& late = Vehicle([&](Map_CityTransport& v) { v.routes = {road}; }, Options{false, 0.5f});
    // Longer than the leg: a negative delay starts it part way through.
    Map_CityTransport& early = Vehicle([&](Map_CityTransport& v) { v.routes = {road}; }, Options{false, 2.0f});
    // The delay is the leg's time less the tween's duration: 1 - 2 = -1 here, and 1 - 0.5 = 0.5
    // for the other vehicle.
    EXPECT_FLOAT_EQ(early.GetComponent<TweenScale>()->delay, -1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(late.transform().localScale().x, 1.0f);
    // With a second's head start, 1.5 of 2 s have passed, so the scale is 1 + 0.75.
    EXPECT_FLOAT_EQ(early.transform().localScale().x, 1.75f);
    Seconds(0.375);
    // At 0.875 s the short tween has run 0.375 of its 0.5 s, giving 1.75, and the long one 1.875
    // of 2 s, giving 1.9375. Both would reach 2 at 1 s, on arrival.
    EXPECT_FLOAT_EQ(late.transform().localScale().x, 1.75f);
    EXPECT_FLOAT_EQ(early.transform().localScale().x, 1.9375f);
}

TEST_F(CityTransportTest, OnlyThePositionChangesWithoutTheOtherTweens) {
    GameObject& road = Route("Road", {{{0, 0, 0}, 0.0f, 1.0f}, {{100, 0, 0}, 90.0f, 3.0f}});
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) { v.routes = {road}; });
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(vehicle), 50.0f);
    // The route asks for 90 degrees and scale 3 at its end, but without TweenRotation and
    // TweenScale halfway along shows neither.
    EXPECT_FLOAT_EQ(vehicle.transform().localEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(vehicle.transform().localScale().x, 1.0f);
}

TEST_F(CityTransportTest, StandingSpeedAndSinglePointRoutes) {
    // At speed 0 the first leg never ends; a one-point route has legs of no length that end at
    // once and restart the vehicle at every end.
    GameObject& road = TwoPointRoute();
    GameObject& spot = Route("Spot", {{{40, 40, 0}}});
    Map_CityTransport& parked = Vehicle([&](Map_CityTransport& v) {
        v.routes = {road};
        v.vehicleSpeed = 0.0f;
    });
    Map_CityTransport& waiting = Vehicle([&](Map_CityTransport& v) {
        v.routes = {spot};
        v.isRandomVehicle = true;
        v.vehicles = {"car", "bus", "truck"};
    });
    // Forty frames give the one-point vehicle many chances to leave its spot or run its index past
    // the only point.
    Seconds(5.0);
    EXPECT_FLOAT_EQ(X(parked), 0.0f);
    EXPECT_EQ(parked.indexOfCurrentRoutePoint, 0);
    EXPECT_FLOAT_EQ(X(waiting), 40.0f);
    EXPECT_EQ(waiting.indexOfCurrentRoutePoint, 0);
    // Neither a standing vehicle nor a one-point route counts as a designer's mistake.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(CityTransportTest, RandomPicksStayWithinTheRangesAndReachEveryEntry) {
    GameObject& north = Route("North", {{{0, 0, 0}}, {{100, 0, 0}}});
    GameObject& south = Route("South", {{{0, -50, 0}}, {{100, -50, 0}}});
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) {
        v.routes = {north, south};
        v.routeType = TypeOfRoute::Reset;
        v.isRandomRoute = v.isRandomVehicle = v.isRandomVehicleSpeed = true;
        v.vehicles = {"car", "bus"};
        // The 100 unit legs take between 0.25 s at speed 400 and 0.5 s at speed 200.
        v.vehicleSpeedMin = 200.0f;
        v.vehicleSpeedMax = 400.0f;
    });
    // Sets gather the distinct picks; the comparison at the end shows both that no entry was
    // missed and that nothing outside the lists turned up.
    std::set<std::string> routes, pictures;
    for (int restart = 0; restart < 40; ++restart) {
        routes.insert(vehicle.activeRoute->name);
        pictures.insert(vehicle.vehicleSpriteUI->spriteName);
        EXPECT_GE(vehicle.vehicleSpeed, 200.0f);
        EXPECT_LE(vehicle.vehicleSpeed, 400.0f);
        Seconds(0.5);  // every leg is shorter than that
    }
    EXPECT_EQ(routes, (std::set<std::string>{"North", "South"}));
    EXPECT_EQ(pictures, (std::set<std::string>{"bus", "car"}));
}

TEST_F(CityTransportTest, HolesInTheDesignerListsAreSkippedWithOneWarningEach) {
    GameObject& road = TwoPointRoute();
    GameObject& empty = Route("Empty", {});
    Ref<GameObject> gone = GameObject::Create("Gone", city_);
    // Destroy is followed by a step so that the object is really gone and its Ref reads as unset
    // when the vehicle wakes; it then gets the same warning as nullptr.
    Destroy(*gone);
    Step();
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) {
        v.routes = {nullptr, empty, gone, road};
        v.routeType = TypeOfRoute::Reset;
        // With random picks any entry could come up at a restart, so a hole that was not skipped
        // would soon show.
        v.isRandomRoute = v.isRandomVehicle = true;
        v.vehicles = {"", "bus"};
    });
    // A leg lasts 1 s, so each round follows a fresh restart.
    for (int restart = 0; restart < 10; ++restart) {
        EXPECT_EQ(vehicle.activeRoute.get(), &road);
        EXPECT_EQ(vehicle.vehicleSpriteUI->spriteName, "bus");
        Seconds(1.0);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "'Car': routes[0] is unset; skipped"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "routes[1] 'Empty' has no points; skipped"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "routes[2] is unset; skipped"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "vehicles[0] has no picture; skipped"));
    // Four holes, four warnings: the ten restarts do not repeat them.
    EXPECT_EQ(log().Count(LogLevel::Warning), 4);
}

TEST_F(CityTransportTest, AVehicleWithNothingToDriveStandsStill) {
    // A designer-set route without points, an empty list of routes, an empty list of pictures.
    GameObject& empty = Route("Empty", {});
    Map_CityTransport& vehicle = Vehicle([&](Map_CityTransport& v) {
        v.transform().SetLocalPosition({7, 8, 0});
        // Set directly rather than through the list, which stays empty. The pointless route is
        // dropped with its own warning, and finding nothing in the list gives a second one.
        v.activeRoute = empty;
        v.vehicles.clear();
    });
    Seconds(2.0);
    // The rejected route is cleared, not kept with a count of 0.
    EXPECT_FALSE(vehicle.activeRoute);
    EXPECT_EQ(vehicle.routePointsCount, 0);
    // With no point 0 to jump to, the vehicle stays where the designer put it.
    EXPECT_FLOAT_EQ(X(vehicle), 7.0f);
    EXPECT_EQ(vehicle.vehicleSpriteUI->spriteName, "");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "route 'Empty' has no points; skipped"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no route with points to drive; it stands still"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no picture to show"));
}

}  // namespace
}  // namespace forecourt
