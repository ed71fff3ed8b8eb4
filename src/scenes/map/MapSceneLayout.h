#pragma once
// The designer values of the map scene "game": the city and the sizes of the map screen's parts.
// UI units of the 1280x720 reference; the city has its own units (one per UI unit at zoom 1),
// origin in its middle, y up.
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

// ---- stations: where each marker stands and what its money box sells at and holds are station
// data (data/network/stations.xml). What the view shows at start: every marker of the shipped
// stations with its labels and money box.
inline constexpr UIRect kStartFrame{-760.0f, -560.0f, 980.0f, 480.0f};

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

// ---- colours of the map (UI colours come from the shift's palette)
inline constexpr Color kGround{0.86f, 0.87f, 0.84f};
inline constexpr Color kBlock{0.95f, 0.94f, 0.91f};
inline constexpr Color kStreet{0.62f, 0.64f, 0.67f};
inline constexpr Color kAvenue{0.227f, 0.239f, 0.259f};  // #3A3D42
inline constexpr Color kRiver{0.45f, 0.66f, 0.86f};
inline constexpr Color kParkGreen{0.56f, 0.76f, 0.48f};
inline constexpr Color kTree{0.33f, 0.58f, 0.33f};
inline constexpr Color kBridge{0.79f, 0.80f, 0.82f};
inline constexpr Color kLaneMark{0.96f, 0.85f, 0.45f};
inline constexpr Color kRipple{0.68f, 0.82f, 0.95f};
inline constexpr Color kParkPath{0.86f, 0.82f, 0.68f};
inline constexpr Color kMarkerText{0.12f, 0.14f, 0.19f};
inline constexpr Color kGlow{1.0f, 0.706f, 0.0f, 0.55f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace forecourt::map_layout
