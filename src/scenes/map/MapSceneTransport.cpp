// The map's decorative traffic: cars, buses and trucks on the city's roads. Two block loops that
// vehicles drive round and round, two through-routes that trucks and cars take from one edge of
// the city to another and start again, and one that cars leave the city by for good.
//
// Routes are drawn as corner lists on the road grid's centre lines; each leg keeps to the
// right-hand lane of its road, and every corner gets a point just before and just after it, so a
// vehicle drives straight along a leg and turns only inside the crossing. The roads were picked
// to keep clear of the station markers and the park.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "network/Map_CityTransport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UISprite.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapSceneLayout.h"
#include "scenes/kit/PictureCanvas.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt {

using namespace map_layout;

namespace {

// ---- designer values
// Half the lane's distance from the road's middle: traffic keeps right.
constexpr float kStreetLane = 6.5f;
constexpr float kAvenueLane = 11.0f;
// How far before and after a crossing's middle a turn begins and ends.
constexpr float kTurnReach = 14.0f;

struct VehicleLook {
    const char* picture;
    int length;  // city units; the picture is square, the body a band across it
};
constexpr VehicleLook kCar{"map_car_red", 36};
constexpr VehicleLook kBus{"map_bus", 56};
constexpr VehicleLook kTruck{"map_truck", 48};
const std::vector<std::string> kCarPictures{"map_car_red", "map_car_blue", "map_car_white", "map_car_yellow"};

// Routes from the city's edge begin and end this far inside it: the view may not scroll past the
// city, and a vehicle sticking out would widen what it may scroll to.
constexpr float kEast = kCityWidth / 2.0f - 30.0f;
constexpr float kNorth = kCityHeight / 2.0f - 30.0f;

// Corners in city units, on the roads' middle lines.
const std::vector<Vector2> kWestLoop{{-800, -20}, {-400, -20}, {-400, 180}, {-800, 180}};
const std::vector<Vector2> kEastLoop{{0, -20}, {400, -20}, {400, 180}, {0, 180}};
// Up the middle avenue and over its bridge, edge to edge.
const std::vector<Vector2> kAvenueNorth{{0, -kNorth}, {0, kNorth}};
// Along the southern avenue from the west edge, then south over the bridge.
const std::vector<Vector2> kSouthWest{{-kEast, -220}, {0, -220}, {0, -kNorth}};
// In from the east, a jog north and out along the west.
const std::vector<Vector2> kLeaving{{kEast, -220}, {600, -220}, {600, -20}, {-kEast, -20}};

// ---- pictures, drawn pointing along +x
const Color kTyre{0.15f, 0.15f, 0.17f};
const Color kGlass{0.55f, 0.70f, 0.82f};

void RoundedBand(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, const Color& colour) {
    canvas.Rect(x0 + radius, y0, x1 - radius, y1, colour);
    canvas.Rect(x0, y0 + radius, x1, y1 - radius, colour);
    for (float x : {x0 + radius, x1 - radius})
        for (float y : {y0 + radius, y1 - radius}) canvas.Disc(x, y, radius, colour);
}

void Car(const std::string& name, const Color& body) {
    Canvas canvas(name, 64);
    RoundedBand(canvas, 2, 20, 62, 44, 7, body);
    canvas.Rect(38, 23, 46, 41, kGlass);  // windscreen
    canvas.Rect(12, 24, 17, 40, kGlass);  // rear window
    canvas.Rect(60, 22, 62, 27, Color{1.0f, 0.95f, 0.7f});
    canvas.Rect(60, 37, 62, 42, Color{1.0f, 0.95f, 0.7f});
    RegisterPicture(canvas.texture());
}

void Bus() {
    Canvas canvas(kBus.picture, 64);
    RoundedBand(canvas, 1, 24, 63, 40, 3, Color{1.0f, 0.706f, 0.0f});  // money amber
    canvas.Rect(57, 26, 61, 38, kGlass);
    for (float x = 8; x < 52; x += 9) canvas.Rect(x, 30, x + 5, 34, Color{0.96f, 0.94f, 0.88f});  // roof vents
    RegisterPicture(canvas.texture());
}

void Truck() {
    Canvas canvas(kTruck.picture, 64);
    canvas.Rect(2, 21, 46, 43, Color{0.95f, 0.95f, 0.94f});  // container
    canvas.Rect(2, 21, 46, 23, Color{0.75f, 0.76f, 0.78f});
    canvas.Rect(2, 41, 46, 43, Color{0.75f, 0.76f, 0.78f});
    RoundedBand(canvas, 48, 22, 63, 42, 3, Color{0.878f, 0.325f, 0.239f});  // cab
    canvas.Rect(56, 24, 60, 40, kGlass);
    RegisterPicture(canvas.texture());
}

void RegisterVehiclePictures() {
    const Color bodies[] = {{0.878f, 0.325f, 0.239f}, {0.20f, 0.42f, 0.78f}, {0.97f, 0.97f, 0.96f}, {0.98f, 0.80f, 0.20f}};
    for (size_t i = 0; i < kCarPictures.size(); ++i) Car(kCarPictures[i], bodies[i]);
    Bus();
    Truck();
}

// ---- routes
bool OnAvenue(float line, float half) {
    const int index = static_cast<int>(std::lround((line + half) / static_cast<float>(kBlockSize))) - 1;
    return index % 3 == 1;
}

// Half-width of the lane the leg drives in: the avenues are the wide roads.
float LaneOffset(const Vector2& from, const Vector2& to) {
    const bool northSouth = from.x == to.x;
    const bool avenue = northSouth ? OnAvenue(from.x, kCityWidth / 2.0f) : OnAvenue(from.y, kCityHeight / 2.0f);
    return avenue ? kAvenueLane : kStreetLane;
}

void AddPoint(Transform& route, const Vector2& at, float heading) {
    Transform& point = GameObject::Create("Point" + std::to_string(route.childCount()), &route).transform();
    point.SetLocalPosition(Vector3(at, 0.0f));
    point.SetLocalEulerAngles({0.0f, 0.0f, heading});
}

// `closed`: the last corner leads back to the first, and a vehicle starts `startCorner` corners in.
GameObject& Route(const std::string& name, Transform& city, std::vector<Vector2> corners, bool closed, size_t startCorner = 0) {
    std::rotate(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(startCorner % corners.size()), corners.end());
    GameObject& route = GameObject::Create(name, &city);
    const size_t legs = closed ? corners.size() : corners.size() - 1;
    for (size_t leg = 0; leg < legs; ++leg) {
        const Vector2 from = corners[leg], to = corners[(leg + 1) % corners.size()];
        const Vector2 along = glm::normalize(to - from);
        const Vector2 right{along.y, -along.x};
        const Vector2 lane = right * LaneOffset(from, to);
        const float heading = glm::degrees(std::atan2(along.y, along.x));
        // An open route begins and ends at the edge itself; every other end is a turn.
        const float startReach = closed || leg > 0 ? kTurnReach : 0.0f;
        const float endReach = closed || leg + 1 < legs ? kTurnReach : 0.0f;
        AddPoint(route.transform(), from + lane + along * startReach, heading);
        AddPoint(route.transform(), to + lane - along * endReach, heading);
    }
    return route;
}

struct VehiclePlan {
    std::string name;
    VehicleLook look;
    std::vector<GameObject*> routes;
    TypeOfRoute routeType;
    bool randomPicture;
    float speedMin, speedMax;
};

void Vehicle(Transform& city, const VehiclePlan& plan) {
    UISprite& sprite = shift_scene::Panel(plan.name, city, plan.look.length, plan.look.length, Vector2(0.0f), Color::White());
    sprite.spriteName = plan.look.picture;
    GameObject& object = sprite.gameObject();
    object.AddComponent<TweenPosition>();
    object.AddComponent<TweenRotation>();
    auto& vehicle = object.AddComponent<Map_CityTransport>();
    for (GameObject* route : plan.routes) vehicle.routes.emplace_back(*route);
    vehicle.isRandomRoute = plan.routes.size() > 1;
    vehicle.routeType = plan.routeType;
    vehicle.isRandomVehicle = plan.randomPicture;
    vehicle.vehicles = plan.randomPicture ? kCarPictures : std::vector<std::string>{plan.look.picture};
    vehicle.isRandomVehicleSpeed = plan.speedMin != plan.speedMax;
    vehicle.vehicleSpeed = plan.speedMin;
    vehicle.vehicleSpeedMin = plan.speedMin;
    vehicle.vehicleSpeedMax = plan.speedMax;
}

}  // namespace

void MapSceneBuilder::BuildTransport(Transform& city) {
    RegisterVehiclePictures();
    Transform& traffic = GameObject::Create("Transport", &city).transform();
    GameObject& westA = Route("WestLoop", traffic, kWestLoop, true);
    GameObject& westB = Route("WestLoopFromNorth", traffic, kWestLoop, true, 2);
    GameObject& eastA = Route("EastLoop", traffic, kEastLoop, true);
    GameObject& eastB = Route("EastLoopFromNorth", traffic, kEastLoop, true, 2);
    GameObject& north = Route("AvenueNorth", traffic, kAvenueNorth, false);
    GameObject& southWest = Route("SouthWest", traffic, kSouthWest, false);
    GameObject& leaving = Route("Leaving", traffic, kLeaving, false);

    const std::vector<VehiclePlan> plans{
        {"Bus1", kBus, {&westA}, TypeOfRoute::Cycle, false, 45.0f, 45.0f},
        {"Bus2", kBus, {&westB}, TypeOfRoute::Cycle, false, 45.0f, 45.0f},
        {"LoopCar1", kCar, {&eastA}, TypeOfRoute::Cycle, true, 60.0f, 90.0f},
        {"LoopCar2", kCar, {&eastB}, TypeOfRoute::Cycle, true, 60.0f, 90.0f},
        {"Truck1", kTruck, {&north, &southWest}, TypeOfRoute::Reset, false, 40.0f, 60.0f},
        {"ThroughCar1", kCar, {&north, &southWest}, TypeOfRoute::Reset, true, 70.0f, 110.0f},
        {"ThroughCar2", kCar, {&southWest, &north}, TypeOfRoute::Reset, true, 70.0f, 110.0f},
        {"LeavingCar1", kCar, {&leaving}, TypeOfRoute::DestroyOnTheEnd, true, 80.0f, 80.0f},
        {"LeavingTruck", kTruck, {&leaving}, TypeOfRoute::DestroyOnTheEnd, false, 50.0f, 50.0f},
    };
    for (const VehiclePlan& plan : plans) Vehicle(traffic, plan);
}

}  // namespace forecourt
