#pragma once
// The designer values of the map scene "game": the city, where the eight station markers stand,
// the money boxes of each station, and the sizes of the map screen's parts. UI units of the
// 1280x720 reference; the city has its own units (one per UI unit at zoom 1), origin in its middle,
// y up.
#include <array>

#include "platform/core/MathTypes.h"
#include "platform/ui/UIRect.h"

namespace forecourt::map_layout {

// The map's quiet bed of sound.
inline constexpr float kMapAmbienceVolume = 0.4f;

// ---- the city
inline constexpr int kCityWidth = 2000;
inline constexpr int kCityHeight = 1240;
// Streets every block; avenues are the wider ones (every third street).
inline constexpr int kBlockSize = 200;
inline constexpr int kStreetWidth = 26;
inline constexpr int kAvenueWidth = 44;
// A river along the south of the city, crossed by the avenues.
inline constexpr float kRiverY = -470.0f;
inline constexpr int kRiverWidth = 110;
// The park: three blocks by two in the north-east.
inline constexpr UIRect kPark{300.0f, 200.0f, 900.0f, 600.0f};

// ---- stations: marker i stands at kMarkers[i], on a street corner of its quarter. Neighbours are
// far enough apart that their names, prices and money boxes never meet at the start zoom.
inline constexpr std::array<Vector2, 8> kMarkers{{
    {-600.0f, -300.0f},  // Harbour Road, by the river
    {-200.0f, 100.0f},   // Old Mill
    {200.0f, -220.0f},   // Ring Junction
    {-600.0f, 340.0f},   // Northgate
    {520.0f, -380.0f},   // Riverside
    {800.0f, 300.0f},    // Airport Link
    {200.0f, 380.0f},    // Sunset Strip
    {820.0f, -40.0f},    // Canyon Pass
}};
// What the view shows at start: every marker with its labels and money box.
inline constexpr UIRect kStartFrame{-760.0f, -560.0f, 980.0f, 480.0f};

// ---- money boxes: dearer stations sell at better prices and hold more.
inline float AvgFuelPrice(int index) { return 1.6f + 0.2f * static_cast<float>(index); }
inline float MaxMoney(int index) { return 2000.0f * static_cast<float>(index + 1); }

// ---- markers
inline constexpr int kPinSize = 64;
inline constexpr int kMarkerLabelWidth = 230;
inline constexpr int kWorkplaceRowWidth = 200;  // maxLevel 5: cells of 40, icons of 36
inline constexpr Vector2 kInfoWindowOffset{245.0f, 0.0f};

// ---- screen
inline constexpr int kTopBarHeight = 64;
inline constexpr int kPanelWidth = 420;
inline constexpr int kSideWindowWidth = 400;
inline constexpr float kEdge = 12.0f;
inline constexpr float kPanelSlideSeconds = 0.25f;
// Hiring starts right after the first shift: the first worker costs 300.
inline constexpr int kWalletStartBalance = 500;

// ---- colours of the map (UI colours come from the shift's palette)
inline constexpr Color kGround{0.86f, 0.87f, 0.84f};
inline constexpr Color kBlock{0.95f, 0.94f, 0.91f};
inline constexpr Color kStreet{0.62f, 0.64f, 0.67f};
inline constexpr Color kAvenue{0.227f, 0.239f, 0.259f};  // #3A3D42
inline constexpr Color kRiver{0.45f, 0.66f, 0.86f};
inline constexpr Color kParkGreen{0.56f, 0.76f, 0.48f};
inline constexpr Color kTree{0.33f, 0.58f, 0.33f};
inline constexpr Color kBridge{0.79f, 0.80f, 0.82f};
inline constexpr Color kMarkerText{0.12f, 0.14f, 0.19f};
inline constexpr Color kGlow{1.0f, 0.706f, 0.0f, 0.55f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace forecourt::map_layout
