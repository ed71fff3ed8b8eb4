// The world zones of a location, laid out from LocationLayout.h. Zones are invisible boxes; the
// player (tagged "Player") sets them off, the cars never do.
#include "scenes/locations/LocationWorld.h"

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/render/WorldText.h"
#include "scenes/locations/LocationLayout.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "world/FogTrigger.h"
#include "world/PassengersGenerator.h"
#include "world/PickUpItemsSpawn.h"
#include "world/PlayerRespawner.h"
#include "world/PlayerTeleportLink.h"
#include "world/SubwayTrigger.h"
#include "world/WorldTags.h"

namespace forecourt {

using namespace location_layout;
using shift_scene::Empty;
using shift_scene::Shape;
using shift_scene::Solid;
using shift_scene::Text3d;

namespace {

// The yaw turns the object while the size stays in the box's own axes, so a caller that passes a
// yaw must give the size as seen before the turn. BuildBorder relies on this; the other zones are
// left unturned.
GameObject& Zone(std::string name, Transform& parent, const Vector3& centre, const Vector3& size, float yaw = 0.0f) {
    GameObject& zone = Empty(std::move(name), &parent, centre, Vector3(0.0f, yaw, 0.0f));
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    return zone;
}

// The centre of a box over two ground corners, raised by half the zone height so that the box
// stands on y 0. With x from -40 to 60 the centre lies at 10. The order of the corners does not
// matter here, but the sizes in BuildParts are right minus left and back minus front, so those
// limits must keep their order.
Vector3 Between(float x1, float z1, float x2, float z2) { return Vector3((x1 + x2) / 2, kZoneHeight / 2, (z1 + z2) / 2); }

// What each part of the location shows or hides as the player walks in.
struct Swap {
    // BuildRoadworks leaves these inactive and the objects of the next list active, which is the
    // state meant for the station side.
    std::vector<Ref<GameObject>> farVergeShown;
    std::vector<Ref<GameObject>> farVergeHidden;
};

FogTrigger& AddAir(GameObject& zone, const Color& fog, float density) {
    FogTrigger& air = zone.AddComponent<FogTrigger>();
    air.fogColor = fog;
    air.targetDensity = density;
    air.changeTimeSpeed = kFogChangeSpeed;
    return air;
}

// Both parts hand over the same two lists in the same roles, and the flag alone tells them apart.
// Anything new to swap belongs in one of the lists, so that both zones learn of it.
void AddSwap(GameObject& zone, const Swap& swap, bool onFarVerge) {
    SubwayTrigger& trigger = zone.AddComponent<SubwayTrigger>();
    trigger.activeState = onFarVerge;
    trigger.subwayObjects = swap.farVergeShown;
    trigger.deactivateObjects = swap.farVergeHidden;
}

// The location indexes both air tables without a check, so it must be a valid row of each. A
// negative number would turn into a huge index in the cast.
void BuildParts(Transform& zones, int location, const Swap& swap) {
    const Air& own = kAir[static_cast<std::size_t>(location)];
    GameObject& station = Zone("StationSide", zones, Between(kGroundsLeftX, kStationSideFrontZ, kGroundsRightX, kGroundsBackZ),
                               Vector3(kGroundsRightX - kGroundsLeftX, kZoneHeight, kGroundsBackZ - kStationSideFrontZ));
    AddAir(station, own.fog, own.fogDensity);
    AddSwap(station, swap, false);

    const FarVergeAir& far = kFarVergeAir[static_cast<std::size_t>(location)];
    GameObject& verge = Zone("FarVerge", zones, Between(kGroundsLeftX, kGroundsFrontZ, kGroundsRightX, kFarVergeBackZ),
                             Vector3(kGroundsRightX - kGroundsLeftX, kZoneHeight, kFarVergeBackZ - kGroundsFrontZ));
    AddAir(verge, far.fog, far.fogDensity);
    AddSwap(verge, swap, true);
}

// ---- the bus stop and its passengers

void BuildPassenger(Transform& stop, PassengersGenerator& generator, int index, const MaterialPtr& skin) {
    // Centres the row on the stop: four passengers would stand at -1.5, -0.5, 0.5 and 1.5 steps.
    // The float division matters, since a whole-number one would move an even row half a step to
    // the side.
    const float x = (static_cast<float>(index) - (kPassengers - 1) / 2.0f) * kPassengerStep;
    GameObject& point = Empty("PassengerPoint" + std::to_string(index), &stop, Vector3(x, 0.0f, 0.2f));
    GameObject& person = Empty("Passenger", &point.transform(), Vector3(0.0f));
    // Coats repeat when there are more passengers than colours: with three coats, passenger 3
    // wears coat 0 again. The list needs at least one entry, or the remainder divides by zero.
    const MaterialPtr coat = Material::Create("Coat", kCoats[static_cast<std::size_t>(index) % kCoats.size()]);
    // Capsules are centred on their object: this one stands on the ground, 1.5 m tall.
    Shape("Body", &person.transform(), MeshShape::Capsule, coat, Vector3(0.0f, 0.75f, 0.0f), Vector3(0.5f, 0.75f, 0.36f));
    Shape("Head", &person.transform(), MeshShape::Sphere, skin, Vector3(0.0f, 1.66f, 0.0f), Vector3(0.3f));
    for (float side : {-1.0f, 1.0f}) {
        Shape("Arm", &person.transform(), MeshShape::Box, coat, Vector3(side * 0.3f, 0.95f, 0.0f), Vector3(0.12f, 0.52f, 0.14f));
        // The hand's top at 0.695 reaches just past the arm's lower end at 0.69, so no gap shows
        // at the wrist.
        Shape("Hand", &person.transform(), MeshShape::Box, skin, Vector3(side * 0.3f, 0.64f, 0.0f), Vector3(0.09f, 0.11f, 0.1f));
    }
    shift_scene::SoftShadow(person.transform(), Vector3(0.0f), 0.8f, 0.7f);
    // The spawn sits on the point and not on the figure, so it does not depend on the figure's own
    // active state.
    PickUpItemsSpawn& spawn = point.AddComponent<PickUpItemsSpawn>();
    spawn.itemModel = person;
    spawn.timeToRespawn = kPassengerRespawn;
    generator.spawnPoints.emplace_back(spawn);
}

// The shelter hangs under the props and its zone under the zones, both placed from kBusStop. They
// coincide because BuildLocationWorld puts both parents at the origin; moving one parent would
// part the zone from the shelter.
void BuildBusStop(Transform& zones, Transform& props) {
    GameObject& stop = Empty("BusStop", &props, kBusStop);
    Transform& at = stop.transform();
    const MaterialPtr frame = Material::Create("Shelter", kShelter), glass = Material::Create("ShelterGlass", kShelterGlass);
    Shape("Roof", &at, MeshShape::Box, frame, Vector3(0.0f, 2.6f, 0.0f), Vector3(6.0f, 0.15f, 1.8f));
    Solid(Shape("Back", &at, MeshShape::Box, glass, Vector3(0.0f, 1.4f, -0.8f), Vector3(5.8f, 2.2f, 0.06f)));
    for (float side : {-1.0f, 1.0f})
        Solid(Shape("Post", &at, MeshShape::Box, frame, Vector3(side * 2.9f, 1.3f, -0.8f), Vector3(0.12f, 2.6f, 0.12f)));
    Solid(Shape("Bench", &at, MeshShape::Box, frame, Vector3(0.0f, 0.45f, -0.5f), Vector3(4.0f, 0.08f, 0.4f)));
    Solid(Shape("StopSign", &at, MeshShape::Box, frame, Vector3(3.6f, 1.5f, 0.6f), Vector3(0.1f, 3.0f, 0.1f)));
    Shape("StopPlate", &at, MeshShape::Cylinder, Material::Create("StopPlate", kSignFace), Vector3(3.6f, 3.0f, 0.6f),
          Vector3(0.7f, 0.03f, 0.7f), Vector3(90.0f, 0.0f, 0.0f));
    // The upright plate is 0.06 thick around z 0.6, so its face lies at 0.63 and the label floats
    // 0.01 in front of it.
    Text3d("StopLabel", &at, "BUS", Vector3(3.6f, 3.0f, 0.64f), 0.25f, Vector3(0.0f, 180.0f, 0.0f)).color = kShelter;

    // The lift is half of kZoneHeight, so the box starts at the stop's own level only while
    // kBusStopZoneSize has that same height.
    GameObject& zone = Zone("BusStopZone", zones, kBusStop + Vector3(0.0f, kZoneHeight / 2, 0.0f), kBusStopZoneSize);
    PassengersGenerator& generator = zone.AddComponent<PassengersGenerator>();
    generator.itemChance = kPassengerChance;
    const MaterialPtr skin = Material::Create("Skin", kSkin);
    for (int i = 0; i < kPassengers; ++i) BuildPassenger(at, generator, i, skin);
}

// ---- the roadworks: returns the lamps to swap, lit and dark

Swap BuildRoadworks(Transform& props) {
    GameObject& works = Empty("Roadworks", &props, kRoadworks);
    Transform& at = works.transform();
    const MaterialPtr barrier = Material::Create("Barrier", kBarrier), stripe = Material::Create("BarrierStripe", kBarrierStripe);
    Solid(Shape("Barrier", &at, MeshShape::Box, barrier, Vector3(0.0f, 0.9f, 0.0f), Vector3(5.0f, 0.5f, 0.15f)));
    // As deep as the barrier but 0.01 further forward, so the stripe stands out on the front and
    // stays buried at the back.
    Shape("Stripe", &at, MeshShape::Box, stripe, Vector3(0.0f, 0.9f, 0.01f), Vector3(5.0f, 0.12f, 0.15f));
    for (float x : {-2.3f, 2.3f}) Solid(Shape("Leg", &at, MeshShape::Box, stripe, Vector3(x, 0.45f, 0.0f), Vector3(0.1f, 0.9f, 0.1f)));
    for (float x : {-3.6f, -3.0f, 3.0f, 3.6f})
        Solid(Shape("Cone", &at, MeshShape::Cylinder, barrier, Vector3(x, 0.35f, 0.8f), Vector3(0.3f, 0.35f, 0.3f)));
    Solid(Shape("SignPost", &at, MeshShape::Box, stripe, Vector3(0.0f, 1.6f, -0.3f), Vector3(0.1f, 3.2f, 0.1f)));
    Shape("Sign", &at, MeshShape::Box, Material::Create("RoadworksSign", kSignFace), Vector3(0.0f, 2.5f, -0.25f), Vector3(2.6f, 0.9f, 0.06f));
    Text3d("SignText", &at, "ROADWORKS", Vector3(0.0f, 2.5f, -0.21f), 0.32f, Vector3(0.0f, 180.0f, 0.0f)).color = Color::Black();

    Swap swap;
    const MaterialPtr lit = Material::Create("LampLit", kLampLit), dark = Material::Create("LampDark", kLampDark);
    // Each set of lamps has one parent, so a swap switches two objects however many lamps there
    // are. The sets share their positions, and only one of them should be active at a time.
    GameObject& litLamps = Empty("LampsLit", &at, Vector3(0.0f));
    GameObject& darkLamps = Empty("LampsDark", &at, Vector3(0.0f));
    for (float x : {-2.3f, 2.3f}) {
        Shape("Lamp", &litLamps.transform(), MeshShape::Sphere, lit, Vector3(x, 1.35f, 0.15f), Vector3(0.42f));
        Shape("Lamp", &darkLamps.transform(), MeshShape::Sphere, dark, Vector3(x, 1.35f, 0.15f), Vector3(0.3f));
    }
    // Starts dark, so the two sets are not drawn over each other before a zone is entered.
    litLamps.SetActive(false);
    swap.farVergeShown.emplace_back(litLamps);
    swap.farVergeHidden.emplace_back(darkLamps);
    return swap;
}

// ---- the edges

void BuildBorder(Transform& zones) {
    const float width = kGroundsRightX - kGroundsLeftX, depth = kGroundsBackZ - kGroundsFrontZ;
    const float midX = (kGroundsLeftX + kGroundsRightX) / 2, midZ = (kGroundsFrontZ + kGroundsBackZ) / 2;
    // Keeps the strips inside the grounds with their outer face on the edge: 2 thick at an edge of
    // -50, the centre is -49 and the strip covers -50 to -48.
    const float inset = kBorderThickness / 2;
    struct Strip {
        const char* name;
        Vector3 centre;
        float length;
        float yaw;  // turns the zone's forward back onto the grounds
    };
    // Yaw 90 turns forward from +z to +x, which is inward from the left edge, and it lays the
    // box's long x side along z. That is why the side strips take the depth as their length. The
    // strips run the full length, so they overlap at the corners and leave no gap there.
    const Strip strips[] = {
        {"BorderLeft", Vector3(kGroundsLeftX + inset, kZoneHeight / 2, midZ), depth, 90.0f},
        {"BorderRight", Vector3(kGroundsRightX - inset, kZoneHeight / 2, midZ), depth, -90.0f},
        {"BorderBack", Vector3(midX, kZoneHeight / 2, kGroundsBackZ - inset), width, 180.0f},
        {"BorderFront", Vector3(midX, kZoneHeight / 2, kGroundsFrontZ + inset), width, 0.0f},
    };
    for (const Strip& strip : strips) {
        // Sized in the zone's own turned space: thin along its forward, long across it.
        GameObject& zone = Zone(strip.name, zones, strip.centre, Vector3(strip.length, kZoneHeight, kBorderThickness), strip.yaw);
        zone.AddComponent<PlayerRespawner>().respDistanceFromBorder = kBorderPush;
    }
}

void BuildOffMapCatch(Transform& zones) {
    GameObject& safeSpot = Empty("RespawnPoint", &zones, shift_layout::kPlayerStart);
    // Sets the strips' outer faces on the edge of a ground centred on the origin: for a ground of
    // 200 and strips 10 wide, the centre is 95 and the strip covers 90 to 100. The strips are 210
    // long, so they also cross at the corners.
    const float edge = kGroundSize / 2 - kOffMapZoneWidth / 2;
    const Vector3 alongX(kGroundSize + kOffMapZoneWidth, kZoneHeight, kOffMapZoneWidth);
    const Vector3 alongZ(kOffMapZoneWidth, kZoneHeight, kGroundSize + kOffMapZoneWidth);
    const float y = kZoneHeight / 2;
    Zone("OffMapFront", zones, Vector3(0.0f, y, -edge), alongX).tag = world_tags::kTriggerTP;
    Zone("OffMapBack", zones, Vector3(0.0f, y, edge), alongX).tag = world_tags::kTriggerTP;
    Zone("OffMapLeft", zones, Vector3(-edge, y, 0.0f), alongZ).tag = world_tags::kTriggerTP;
    Zone("OffMapRight", zones, Vector3(edge, y, 0.0f), alongZ).tag = world_tags::kTriggerTP;
    // One link on the common parent holds the return spot for all four strips, which themselves
    // carry just the tag.
    zones.gameObject().AddComponent<PlayerTeleportLink>().respawn = safeSpot;
}

}  // namespace

// The location number changes only the air of the two parts; the rest is laid out alike
// everywhere. Each call creates a new World, so a second call in one scene would double every
// zone.
void BuildLocationWorld(int location) {
    GameObject& world = GameObject::Create("World");
    GameObject& props = Empty("WorldProps", &world.transform(), Vector3(0.0f));
    GameObject& zones = Empty("Zones", &world.transform(), Vector3(0.0f));
    // Comes before BuildParts, whose two zones need the lamps made here.
    const Swap lamps = BuildRoadworks(props.transform());
    BuildBusStop(zones.transform(), props.transform());
    BuildParts(zones.transform(), location, lamps);
    BuildBorder(zones.transform());
    BuildOffMapCatch(zones.transform());
}

}  // namespace forecourt
