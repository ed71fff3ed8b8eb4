#pragma once
// The designer values of the road and its cars in "GAME3D": lanes, routes, zones, car shapes,
// colours and speeds. Same axes as ShiftSceneLayout.h: +z from the road into the station, +x to the
// right as seen from the road. Traffic drives on the right: the near lane (z = kNearLaneZ) goes
// +x, past the station from its entry to its exit, the far lane goes -x.
//
// The station's cars leave the near lane at the route-choice zone's pump, each pump's lane by its
// own diagonal (parallel diagonals never cross, and a second queued car still leaves room for the
// next lane's diagonal), fill up, leave their lane at the back, come down the exit column on the
// right, and take the near lane away from the station. A route's closing stretch lies so far down
// the road that no car reaches it before it is deleted.
#include <array>

#include "platform/core/MathTypes.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt::traffic_layout {

// ---- the road
inline constexpr float kNearLaneZ = shift_layout::kRoadZ + 2.0f;
inline constexpr float kFarLaneZ = shift_layout::kRoadZ - 2.0f;
// Past this a route turns round; cars are long gone by then (20 s at top speed is under 550 m).
inline constexpr float kRoadEndX = 700.0f;

// ---- the routes
inline constexpr int kMainRouteCars = 3;
inline constexpr int kPassingRouteCars = 2;
inline constexpr float kMainSpawnX = -110.0f;
inline constexpr float kPassingEastSpawnX = -150.0f;
inline constexpr float kPassingWestSpawnX = 150.0f;
// A served car is deleted only this far from the station, where the fog has all but swallowed it.
inline constexpr float kOutOfSightDistance = 200.0f;
// Half the length of the stretch of lane that must be free of cars for a spawn.
inline constexpr float kSpawnClearance = 3.5f;

// ---- the station's zones
// The route-choice zone: on the near lane only, far enough before the station for a car to slow
// from road speed to queue speed before its diagonal.
inline constexpr Vector3 kChoiceZoneCentre{-45.0f, 1.0f, kNearLaneZ};
inline constexpr Vector3 kChoiceZoneSize{2.0f, 2.0f, 3.6f};
// The speed-up zone: on the near lane just after the exit has joined it.
inline constexpr Vector3 kSpeedUpZoneCentre{28.0f, 1.0f, kNearLaneZ};
inline constexpr Vector3 kSpeedUpZoneSize{2.0f, 2.0f, 3.6f};

// The give-way line at the foot of the exit column and the stretch of the near lane it watches:
// from where a car coming along the lane at road speed is over three seconds away (what a car
// needs from the line to clear the junction) to past the junction.
inline constexpr Vector3 kGiveWayCentre{shift_layout::kExitX + 1.0f, 1.0f, -11.3f};
inline constexpr Vector3 kGiveWaySize{2.6f, 2.0f, 0.8f};
inline constexpr Vector3 kGiveWayWatchCentre{-3.0f, 1.0f, kNearLaneZ};
inline constexpr Vector3 kGiveWayWatchSize{54.0f, 2.0f, 3.6f};

// The first shift's first car starts this far up the near lane before its pump's diagonal: close
// enough to stand at the pump some six seconds after the shift opens, far enough to be seen
// driving in.
inline constexpr float kFirstCarLead = 6.0f;

// Where a pump's lane meets the back lane, a served car waits at a line of its own while another
// car is on the back lane from a little before its lane to the top of the exit column: a car
// turning out of its lane does not see one on the back lane beside it, and a queue reaching back
// from the exit would be run into. The line keeps a waiting car clear of the back lane, so no car
// on the back lane ever waits for it.
inline constexpr float kMergeLineZ = 6.8f;
inline constexpr Vector3 kMergeLineSize{2.6f, 2.0f, 0.4f};
inline constexpr float kMergeWatchBefore = 3.0f;  // metres of back lane before the lane's own x
inline constexpr float kMergeWatchFromZ = 8.8f;
inline constexpr float kMergeWatchToZ = 12.2f;

// ---- a pump's circuit
inline constexpr float kCircuitStartX = -90.0f;       // on the near lane, before the choice zone
inline constexpr float kDiagonalRun = 6.0f;           // a lane's diagonal: 6 m along the road, 6 m in
// Where the diagonal meets the lane: far enough before the pump for a car to be straight again.
inline constexpr float kLaneEntryZ = -10.0f;
inline constexpr float kLaneExitZ = 9.0f;             // where a car leaves its lane at the back
inline constexpr float kBackLaneZ = 10.8f;            // behind the islands, in front of the kiosk
inline constexpr float kExitColumnX = shift_layout::kExitX + 1.0f;
inline constexpr float kExitColumnTopZ = 8.0f;
inline constexpr float kExitColumnFootZ = -12.5f;
inline constexpr float kJoinRoadX = 22.0f;

// ---- the cars
inline constexpr int kCarLayer = 8;
inline constexpr float kRoadTopSpeed = 50.0f;   // km/h on the road before the station
inline constexpr float kMaxSteerAngle = 40.0f;  // a tight forecourt turn
inline constexpr float kDistanceStopping = 2.0f;
inline constexpr float kLookAhead = 3.0f;
// The zone around a car in which a person stops it, beyond the body: well ahead of it, where a
// person would be run into, and half a metre at its sides, where a turning car would sweep over
// someone at its flank. Whoever works the pump stands at its face, clear of the car's flank zone,
// so a served car is not held by its attendant.
inline constexpr float kPersonZoneAhead = 1.2f;
inline constexpr float kPersonZoneBehind = 0.3f;
inline constexpr float kPersonZoneSide = 0.5f;
inline constexpr float kCapRadius = 0.25f;
inline constexpr float kCapOpenDegrees = 100.0f;  // the lid swings out about its front edge
inline constexpr float kCapTweenSeconds = 0.35f;

enum class CarKind { Sedan, Hatchback, Pickup, Van };
struct CarShape {
    const char* name;
    CarKind kind;
    Vector3 size;      // width, height, length of the body's box
    float cabinFrom;   // the cabin's span along the body, 0 = rear, 1 = front
    float cabinTo;
    float cabinHeight;
};
inline constexpr std::array<CarShape, 4> kCarShapes{{
    {"Sedan", CarKind::Sedan, {1.75f, 0.75f, 4.4f}, 0.22f, 0.70f, 0.6f},
    {"Hatchback", CarKind::Hatchback, {1.65f, 0.75f, 3.9f}, 0.05f, 0.68f, 0.65f},
    {"Pickup", CarKind::Pickup, {1.85f, 0.85f, 5.0f}, 0.42f, 0.72f, 0.75f},
    {"Van", CarKind::Van, {1.85f, 0.9f, 4.8f}, 0.0f, 0.80f, 1.05f},
}};
inline constexpr float kRideHeight = 0.3f;  // body underside above the ground
inline constexpr float kWheelDiameter = 0.62f;

// Filler sides of the four templates of each location: two of each, mixed per location so every
// pump sees every body.
inline constexpr std::array<std::array<DirectionCar, 4>, 3> kFillerSides{{
    {DirectionCar::Left, DirectionCar::Right, DirectionCar::Right, DirectionCar::Left},
    {DirectionCar::Right, DirectionCar::Left, DirectionCar::Left, DirectionCar::Right},
    {DirectionCar::Left, DirectionCar::Left, DirectionCar::Right, DirectionCar::Right},
}};

// Six body colours per location: city cars bright, highway cars metallic, desert cars dusty.
inline constexpr std::array<std::array<Color, 6>, 3> kBodyColours{{
    {{{0.85f, 0.18f, 0.16f}, {0.12f, 0.38f, 0.78f}, {0.96f, 0.96f, 0.94f}, {0.98f, 0.78f, 0.12f}, {0.16f, 0.60f, 0.34f}, {0.14f, 0.15f, 0.17f}}},
    {{{0.62f, 0.64f, 0.68f}, {0.20f, 0.24f, 0.40f}, {0.55f, 0.08f, 0.12f}, {0.92f, 0.92f, 0.90f}, {0.30f, 0.32f, 0.34f}, {0.10f, 0.42f, 0.52f}}},
    {{{0.80f, 0.62f, 0.40f}, {0.62f, 0.30f, 0.18f}, {0.90f, 0.86f, 0.74f}, {0.40f, 0.46f, 0.30f}, {0.55f, 0.20f, 0.16f}, {0.28f, 0.30f, 0.34f}}},
}};
inline constexpr Color kTyre{0.08f, 0.08f, 0.09f};
inline constexpr Color kWindow{0.22f, 0.30f, 0.38f};
inline constexpr Color kHeadlight{0.98f, 0.96f, 0.80f};
inline constexpr Color kTaillight{0.75f, 0.08f, 0.08f};
// A light lid in a dark surround, so the filler side shows on light and dark bodies alike.
inline constexpr Color kCapColour{0.78f, 0.80f, 0.83f};
inline constexpr Color kCapSurround{0.10f, 0.10f, 0.11f};
inline constexpr Color kTrim{0.13f, 0.13f, 0.14f};
inline constexpr Color kHub{0.72f, 0.74f, 0.77f};
inline constexpr Color kWaypointMarker{1.0f, 0.0f, 1.0f};

}  // namespace forecourt::traffic_layout
