#pragma once
// The designer values of the three location scenes around the station: ground, air, props and
// parking spots. Same axes as ShiftSceneLayout.h; the forecourt covers x -18..18, z -12..20 and
// the road runs along z = -18, so props keep outside that and away from the road.
#include <array>

#include "platform/core/MathTypes.h"

namespace forecourt::location_layout {

struct Air {
    Color ground;
    Color fog;
    float fogDensity;
};
// City: paved and grey-blue; highway: open grass and clear air; desert: sand and a warm haze.
inline constexpr std::array<Air, 3> kAir{{
    {{0.52f, 0.55f, 0.56f}, {0.78f, 0.82f, 0.88f}, 0.007f},
    {{0.42f, 0.60f, 0.34f}, {0.74f, 0.84f, 0.93f}, 0.004f},
    {{0.85f, 0.74f, 0.52f}, {0.93f, 0.85f, 0.72f}, 0.009f},
}};
inline constexpr float kGroundSize = 600.0f;
// What each place sounds like: distant traffic and a horn, passing trucks and wind, wind and
// insects; well under the forecourt's own sounds.
inline constexpr std::array<const char*, 3> kAmbience{{"ambience_city", "ambience_highway", "ambience_desert"}};
inline constexpr float kAmbienceVolume = 0.5f;

// The parking row beside the forecourt: four spots facing the station from the left.
inline constexpr int kParkingSpots = 4;
inline constexpr float kParkingX = -24.0f;
inline constexpr float kParkingFirstZ = -3.0f;
inline constexpr float kParkingStep = 4.0f;
inline constexpr int kCandidatesPerSpot = 3;
inline constexpr Color kParkingPaint{0.95f, 0.95f, 0.92f};
inline constexpr Color kParkingAsphalt{0.25f, 0.26f, 0.28f};

// ---- props
inline constexpr Color kBuildingA{0.72f, 0.70f, 0.66f};
inline constexpr Color kBuildingB{0.55f, 0.60f, 0.66f};
inline constexpr Color kBuildingC{0.80f, 0.62f, 0.50f};
inline constexpr Color kWindowBand{0.30f, 0.38f, 0.46f};
inline constexpr Color kLampPost{0.35f, 0.36f, 0.38f};
inline constexpr Color kLampLight{1.0f, 0.94f, 0.70f};
inline constexpr Color kTrunk{0.42f, 0.30f, 0.20f};
inline constexpr Color kLeaves{0.24f, 0.48f, 0.25f};
inline constexpr Color kGuardRail{0.75f, 0.77f, 0.80f};
inline constexpr Color kBillboard{0.96f, 0.73f, 0.16f};
inline constexpr Color kHill{0.36f, 0.52f, 0.30f};
inline constexpr Color kCactus{0.33f, 0.52f, 0.30f};
inline constexpr Color kRock{0.62f, 0.45f, 0.32f};
inline constexpr Color kMesa{0.70f, 0.42f, 0.28f};

// ---- world zones
// The station grounds the player may walk: the forecourt, the parking row, the road and its far
// verge. A border strip lines each edge on the inside and pushes the player back in.
inline constexpr float kGroundsLeftX = -40.0f;
inline constexpr float kGroundsRightX = 40.0f;
inline constexpr float kGroundsFrontZ = -32.0f;
inline constexpr float kGroundsBackZ = 26.0f;
inline constexpr float kBorderThickness = 1.0f;
// Well clear of the strip, so one push never leaves the player still inside it.
inline constexpr float kBorderPush = 3.0f;
inline constexpr float kZoneHeight = 6.0f;

// Two parts with their own air: the station side (the location's own air) up to the road, and the
// far verge beyond it. The road between them belongs to neither, and is wider than the player, so
// a walk across always leaves one zone before it enters the other.
inline constexpr float kStationSideFrontZ = -14.0f;
inline constexpr float kFarVergeBackZ = -22.0f;
struct FarVergeAir {
    Color fog;
    float fogDensity;
};
// City: exhaust over the far pavement; highway: spray off the carriageway; desert: blown sand.
inline constexpr std::array<FarVergeAir, 3> kFarVergeAir{{
    {{0.66f, 0.66f, 0.64f}, 0.028f},
    {{0.84f, 0.87f, 0.90f}, 0.016f},
    {{0.91f, 0.74f, 0.50f}, 0.032f},
}};
// About three seconds to get most of the way there.
inline constexpr float kFogChangeSpeed = 1.0f;

// The bus stop on the far verge: its waiting passengers are the item points, redrawn whenever the
// player walks up to the stop, and one who left is replaced a while later.
inline constexpr Vector3 kBusStop{20.0f, 0.0f, -27.5f};
inline constexpr int kPassengers = 4;
inline constexpr float kPassengerStep = 1.3f;
inline constexpr float kPassengerChance = 50.0f;  // percent
inline constexpr float kPassengerRespawn = 30.0f;  // seconds
inline constexpr Vector3 kBusStopZoneSize{9.0f, kZoneHeight, 6.0f};
inline constexpr Color kShelter{0.30f, 0.45f, 0.62f};
inline constexpr Color kShelterGlass{0.70f, 0.82f, 0.88f};
inline constexpr std::array<Color, 4> kCoats{{{0.78f, 0.26f, 0.24f}, {0.22f, 0.36f, 0.62f}, {0.86f, 0.70f, 0.22f}, {0.30f, 0.55f, 0.35f}}};
inline constexpr Color kSkin{0.93f, 0.76f, 0.62f};

// Roadworks on the far verge: their warning lamps light up while someone walks that side of the
// road and go dark again once the player is back on the station side.
inline constexpr Vector3 kRoadworks{-20.0f, 0.0f, -27.0f};
inline constexpr Color kBarrier{0.96f, 0.55f, 0.10f};
inline constexpr Color kBarrierStripe{0.97f, 0.97f, 0.95f};
inline constexpr Color kLampLit{1.0f, 0.78f, 0.12f};
inline constexpr Color kLampDark{0.32f, 0.28f, 0.20f};
inline constexpr Color kSignFace{0.98f, 0.82f, 0.10f};

// Whoever gets off the edge of the ground is set back on the forecourt.
inline constexpr float kOffMapZoneWidth = 10.0f;


}  // namespace forecourt::location_layout
