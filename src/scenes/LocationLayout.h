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

}  // namespace forecourt::location_layout
