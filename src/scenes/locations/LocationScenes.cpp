// The three location scenes. Each lays out what lies around the station — its ground, its air,
// its props, a row of four parking spots and its world zones — stores its number and adds the shift scene
// "GAME3D" over itself, so the location stays the active scene.
#include "scenes/locations/LocationScenes.h"

#include <array>
#include <string>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Occluder.h"
#include "scenes/kit/CarBodies.h"
#include "scenes/kit/FlowSceneParts.h"
#include "scenes/locations/LocationLayout.h"
#include "scenes/kit/LocationSurroundings.h"
#include "scenes/locations/LocationWorld.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/CarParking.h"
#include "shift/LocationScript.h"

namespace forecourt {

using namespace location_layout;
using shift_scene::Empty;
using shift_scene::GroundAround;
using shift_scene::Shape;
using shift_scene::Solid;

namespace {

// RegisterLocationScenes ties three scene names to BuildLocation, which builds one location from
// the number it is given. That number picks the air, the ambience sound, the car palette and one
// of the prop builders, goes on to BuildLocationWorld, and ends up in the LocationScript. The enum
// values are therefore indices into the tables of LocationLayout.h, and reordering either side
// alone would pair a city with another place's air. Scattered props draw their positions from
// Scatter, a pure function of index and salt, so no state is carried from one builder to the next.
enum Location { kCity = 0, kHighway = 1, kDesert = 2 };

// The window loop in BuildCity steps 3.2 from band to band, so this height leaves 2.1 of wall
// between two bands. At 3.2 or more the walls between them would shrink to nothing or turn
// negative.
constexpr float kWindowBandHeight = 1.1f;

// ---- parking

// A spot keeps one of its candidates (or none); each candidate is a different body and colour.
void BuildParkingSpot(Transform& row, int spot, const CarPalette& palette) {
    // Spots run along z at -3, 1, 5 and 9. The quarter turn points the cars, which are built along
    // z, across the row towards the station.
    const Vector3 at(kParkingX, 0.0f, kParkingFirstZ + kParkingStep * static_cast<float>(spot));
    GameObject& place = Empty("CarParking" + std::to_string(spot), &row, at, Vector3(0.0f, 90.0f, 0.0f));
    CarParking& parking = place.AddComponent<CarParking>();
    for (int k = 0; k < kCandidatesPerSpot; ++k) {
        // Three consecutive entries of the four shapes, wrapping at the end: spot 3 gets van,
        // sedan and hatchback. The candidates of one spot thus differ in body as long as
        // kCandidatesPerSpot does not exceed the number of shapes.
        const auto& shape = traffic_layout::kCarShapes[static_cast<std::size_t>(spot + k) % traffic_layout::kCarShapes.size()];
        // Stepping two colours per spot but one shape per spot keeps a body shared by neighbouring
        // spots in different colours: the hatchback is candidate 1 of spot 0 with colour 1, and
        // candidate 0 of spot 1 with colour 2.
        const MaterialPtr& colour = palette.bodies[static_cast<std::size_t>(spot * 2 + k) % palette.bodies.size()];
        // All candidates stand on the spot's own origin, so they overlap until the spot has
        // settled on one.
        GameObject& car = Empty(std::string("Parked") + shape.name, &place.transform(), Vector3(0.0f));
        BuildCarLooks(car.transform(), shape, palette, colour);
        parking.cars.emplace_back(car);
    }
}

void BuildParking(int location) {
    GameObject& row = GameObject::Create("Parking");
    // Halfway between the first and last spot centres, not the row's edges: -3 + 4 * 3 / 2 = 3.
    const float middleZ = kParkingFirstZ + kParkingStep * (kParkingSpots - 1) / 2.0f;
    const float length = kParkingStep * kParkingSpots;
    // At 0.005 the apron lies above the location's ground at -0.03 and below the top of the paint
    // at 0.02, so the three surfaces do not flicker through one another.
    Shape("ParkingApron", &row.transform(), MeshShape::Plane, Material::Create("ParkingAsphalt", kParkingAsphalt),
          Vector3(kParkingX, 0.005f, middleZ), Vector3(7.0f, 1.0f, length + 1.0f));
    const MaterialPtr paint = Material::Create("ParkingPaint", kParkingPaint);
    // Four spots need five lines, hence the <=. They sit half a step off the spot centres, from z
    // = -5 to z = 11.
    for (int line = 0; line <= kParkingSpots; ++line)
        Shape("ParkingLine", &row.transform(), MeshShape::Box, paint,
              Vector3(kParkingX, 0.01f, kParkingFirstZ - kParkingStep / 2 + kParkingStep * static_cast<float>(line)),
              Vector3(5.5f, 0.02f, 0.12f));
    // Built once for the whole row, so the spots share its materials.
    const CarPalette palette = CarPalette::ForLocation(location);
    for (int spot = 0; spot < kParkingSpots; ++spot) BuildParkingSpot(row.transform(), spot, palette);
}

// ---- props

// A spread of places that looks scattered but is the same on every load.
float Scatter(int i, int salt, float span) {
    // Unsigned arithmetic is deliberate here: the product overflows for small i already, and
    // unsigned overflow wraps by definition where signed overflow would be undefined.
    const unsigned mixed = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    // The result lies from -span/2 up to just under span/2. For i = 1, salt = 1, span = 28 the mix
    // ends in 264, giving (0.264 - 0.5) * 28 = -6.6. Callers that need a one-sided offset take the
    // absolute value, and each property uses its own salt so that position and size do not move in
    // step.
    return (static_cast<float>(mixed % 1000u) / 1000.0f - 0.5f) * span;
}

void BuildTree(Transform& at, const Vector3& where, float height, const MaterialPtr& trunk, const MaterialPtr& leaves) {
    GameObject& tree = Empty("Tree", &at, where);
    // Cylinders are centred on their object: the trunk stands on the ground and meets the crown.
    Shape("Trunk", &tree.transform(), MeshShape::Cylinder, trunk, Vector3(0.0f, height * 0.3f, 0.0f), Vector3(0.35f, height * 0.3f, 0.35f));
    Shape("Crown", &tree.transform(), MeshShape::Sphere, leaves, Vector3(0.0f, height * 0.75f, 0.0f), Vector3(height * 0.55f));
}

void BuildCity(Transform& props) {
    const std::array<MaterialPtr, 3> walls{Material::Create("BuildingA", kBuildingA), Material::Create("BuildingB", kBuildingB),
                                           Material::Create("BuildingC", kBuildingC)};
    const MaterialPtr bands = Material::Create("WindowBand", kWindowBand);
    // A row of blocks behind the station and another across the road.
    for (int i = 0; i < 12; ++i) {
        for (float side : {1.0f, -1.0f}) {
            // Twelve columns from -66 to 66; blocks 10 wide on a step of 12 leave gaps of 2.
            const float x = -66.0f + 12.0f * static_cast<float>(i);
            const float height = 9.0f + std::abs(Scatter(i, side > 0 ? 1 : 2, 28.0f));
            // The scatter is at most 3 either way and a block reaches 5 from its centre, so the
            // near faces stay beyond z = 30 and z = -34, outside the walkable grounds (-32 to 26).
            // A wider scatter or deeper block would eat into that margin.
            const float z = side > 0 ? 38.0f + Scatter(i, 3, 6.0f) : -42.0f + Scatter(i, 4, 6.0f);
            GameObject& block = Empty("Building", &props, Vector3(x, 0.0f, z));
            const MaterialPtr& wall = walls[static_cast<std::size_t>(i) % walls.size()];
            // Solid as one block, whatever pieces it is drawn in.
            BoxCollider& body = block.AddComponent<BoxCollider>();
            body.SetSize(Vector3(10.0f, height, 10.0f));
            body.SetCenter(Vector3(0.0f, height / 2, 0.0f));
            // Drawn whole by the pieces below, so it hides what lies behind it as one box.
            Occluder& whole = block.AddComponent<Occluder>();
            // The same box as the collider. It must not outgrow the drawn walls, or it would hide
            // things that are in plain view; the bands stick out 0.05 past it, which does no harm.
            whole.size = body.size();
            whole.center = body.center();
            // The walls run between the window bands rather than behind them: a wall hidden
            // by the band round it would be drawn for nothing.
            float wallFrom = 0.0f;
            // Stopping 1 below the roof leaves at least 0.45 of wall above the last band, so the
            // closing wall piece has a positive height. A block 15.6 tall gets bands at 3, 6.2,
            // 9.4 and 12.6, and its top wall runs from 13.15 to 15.6.
            for (float y = 3.0f; y < height - 1.0f; y += 3.2f) {
                const float bandFrom = y - kWindowBandHeight / 2;
                // A storey's floor lies on the wider band below it, or on the ground: it is never seen.
                Shape("Walls", &block.transform(), MeshShape::StackedBox, wall, Vector3(0.0f, (wallFrom + bandFrom) / 2, 0.0f),
                      Vector3(10.0f, bandFrom - wallFrom, 10.0f));
                Shape("Windows", &block.transform(), MeshShape::Box, bands, Vector3(0.0f, y, 0.0f),
                      Vector3(10.1f, kWindowBandHeight, 10.1f));
                wallFrom = y + kWindowBandHeight / 2;
            }
            Shape("Walls", &block.transform(), MeshShape::StackedBox, wall, Vector3(0.0f, (wallFrom + height) / 2, 0.0f),
                  Vector3(10.0f, height - wallFrom, 10.0f));
        }
    }
    // Street lamps along the far side of the road.
    const MaterialPtr post = Material::Create("LampPost", kLampPost), light = Material::Create("LampLight", kLampLight);
    for (int i = 0; i < 9; ++i) {
        GameObject& lamp = Empty("StreetLamp", &props, Vector3(-64.0f + 16.0f * static_cast<float>(i), 0.0f, -24.0f));
        Solid(Shape("Post", &lamp.transform(), MeshShape::Cylinder, post, Vector3(0.0f, 3.0f, 0.0f), Vector3(0.18f, 3.0f, 0.18f)));
        // The box reaches from the post 1.2 towards +z, which is over the road, since the lamps
        // stand on its far side.
        Shape("Lamp", &lamp.transform(), MeshShape::Box, light, Vector3(0.0f, 6.0f, 0.6f), Vector3(0.4f, 0.2f, 1.2f));
    }
    const MaterialPtr trunk = Material::Create("Trunk", kTrunk), leaves = Material::Create("Leaves", kLeaves);
    // Two rows of three, at z = 4 and 11, to the right of the forecourt's edge at x = 18.
    for (int i = 0; i < 6; ++i) BuildTree(props, Vector3(24.0f + 6.0f * static_cast<float>(i % 3), 0.0f, 4.0f + 7.0f * static_cast<float>(i / 3)), 5.0f, trunk, leaves);
}

void BuildHighway(Transform& props) {
    const MaterialPtr rail = Material::Create("GuardRail", kGuardRail);
    Shape("GuardRailFar", &props, MeshShape::Box, rail, Vector3(0.0f, 0.6f, -23.2f), Vector3(400.0f, 0.3f, 0.12f));
    for (int i = 0; i < 40; ++i)
        Shape("RailPost", &props, MeshShape::Box, rail, Vector3(-200.0f + 10.0f * static_cast<float>(i), 0.35f, -23.2f),
              Vector3(0.12f, 0.7f, 0.12f));
    const MaterialPtr board = Material::Create("Billboard", kBillboard), post = Material::Create("BillboardPost", kLampPost);
    for (float x : {-48.0f, 52.0f}) {
        GameObject& billboard = Empty("Billboard", &props, Vector3(x, 0.0f, -34.0f));
        Shape("Post", &billboard.transform(), MeshShape::Cylinder, post, Vector3(0.0f, 3.0f, 0.0f), Vector3(0.4f, 3.0f, 0.4f));
        // The board's lower edge is at 8 - 2.25 = 5.75, just under the post's top at 6, so the two
        // join without a gap.
        Shape("Board", &billboard.transform(), MeshShape::Box, board, Vector3(0.0f, 8.0f, 0.0f), Vector3(12.0f, 4.5f, 0.3f));
    }
    const MaterialPtr hill = Material::Create("Hill", kHill);
    for (int i = 0; i < 7; ++i)
        Shape("Hill", &props, MeshShape::Sphere, hill, Vector3(-150.0f + 50.0f * static_cast<float>(i), -6.0f, 120.0f + Scatter(i, 5, 40.0f)),
              Vector3(70.0f + Scatter(i, 6, 30.0f), 30.0f + Scatter(i, 7, 16.0f), 50.0f));
    const MaterialPtr trunk = Material::Create("Trunk", kTrunk), leaves = Material::Create("Leaves", kLeaves);
    for (int i = 0; i < 14; ++i) {
        const float x = Scatter(i, 8, 120.0f);
        // The absolute value keeps the trees between z = 30 and 50, behind the walkable grounds,
        // however x falls.
        const float z = 30.0f + std::abs(Scatter(i, 9, 40.0f));
        BuildTree(props, Vector3(x, 0.0f, z), 5.0f + std::abs(Scatter(i, 10, 4.0f)), trunk, leaves);
    }
}

void BuildDesert(Transform& props) {
    const MaterialPtr cactus = Material::Create("Cactus", kCactus), rock = Material::Create("Rock", kRock), mesa = Material::Create("Mesa", kMesa);
    for (int i = 0; i < 16; ++i) {
        const float x = Scatter(i, 11, 140.0f);
        // Even plants go behind the station, odd ones across the road. The absolute values push
        // both groups outwards, from 28 up and from -30 down, so none lands on the forecourt or
        // the road.
        const float z = (i % 2 == 0) ? 28.0f + std::abs(Scatter(i, 12, 40.0f)) : -30.0f - std::abs(Scatter(i, 13, 30.0f));
        GameObject& plant = Empty("Cactus", &props, Vector3(x, 0.0f, z));
        const float height = 2.0f + std::abs(Scatter(i, 14, 3.0f));
        Shape("Stem", &plant.transform(), MeshShape::Capsule, cactus, Vector3(0.0f, height / 2, 0.0f), Vector3(0.6f, height / 2, 0.6f));
        Shape("Arm", &plant.transform(), MeshShape::Capsule, cactus, Vector3(0.5f, height * 0.45f, 0.0f), Vector3(0.35f, height * 0.22f, 0.35f));
    }
    for (int i = 0; i < 12; ++i)
        Shape("Rock", &props, MeshShape::Sphere, rock, Vector3(Scatter(i, 15, 120.0f), 0.0f, 26.0f + std::abs(Scatter(i, 16, 50.0f))),
              Vector3(1.5f + std::abs(Scatter(i, 17, 3.0f)), 1.2f, 1.8f));
    for (int i = 0; i < 5; ++i)
        Shape("Mesa", &props, MeshShape::Box, mesa, Vector3(-140.0f + 70.0f * static_cast<float>(i), 9.0f, 140.0f + Scatter(i, 18, 30.0f)),
              Vector3(45.0f, 18.0f + Scatter(i, 19, 10.0f), 30.0f));
}

void BuildLocation(int location) {
    const Air& air = kAir[static_cast<std::size_t>(location)];
    GameObject& surroundings = GameObject::Create("Surroundings");
    LocationSurroundings& place = surroundings.AddComponent<LocationSurroundings>();
    place.fogColour = air.fog;
    place.fogDensity = air.fogDensity;
    // The shift's apron covers the middle.
    GroundAround("Ground", surroundings.transform(), Material::Create("Ground", air.ground), kGroundSize, -0.03f,
                 shift_layout::kForecourtCentre, shift_layout::kForecourtSize);
    GameObject& props = Empty("Props", &surroundings.transform(), Vector3(0.0f));
    // The location is one of three constants, so exactly one of these builders runs.
    if (location == kCity) BuildCity(props.transform());
    if (location == kHighway) BuildHighway(props.transform());
    if (location == kDesert) BuildDesert(props.transform());
    BuildParking(location);
    BuildLocationWorld(location);
    flow_scene::BuildAmbience(kAmbience[static_cast<std::size_t>(location)], kAmbienceVolume, "Location");

    GameObject& script = GameObject::Create("LocationScript");
    script.AddComponent<LocationScript>().LocationNum = location;
}

}  // namespace

// Nothing is built at this point: each name gets a function that builds its location when it is
// called. The names are the keys by which the scenes are found, so a rename has to reach whoever
// loads them.
void RegisterLocationScenes() {
    SceneManager::Register("Location_City", [] { BuildLocation(kCity); });
    SceneManager::Register("Location_Highway", [] { BuildLocation(kHighway); });
    SceneManager::Register("Location_Desert", [] { BuildLocation(kDesert); });
}

}  // namespace forecourt
