#pragma once
// The designer values of the shift scene "GAME3D": where things stand, how big they are, their
// colours and timings. Distances are metres; +z points from the road into the station, +x to the
// right as seen from the road.
//
// The forecourt: a road along the front (entry on the left, exit on the right), two pump islands
// under one canopy, the cash-desk kiosk behind them on the left. Each island has a pump on each
// long side, and each pump its own lane, so four cars can be served at once. A car in a lane with
// the island on its left has its filler on the left.
#include <array>

#include "platform/core/MathTypes.h"
#include "shift/DirectionCar.h"
#include "shift/ZoneBay.h"

namespace forecourt::shift_layout {

// ---- shift values
inline constexpr float kStartLeftTime = 300.0f;  // a five-minute shift
inline constexpr float kTimeUpdateHosesInfo = 0.5f;
inline constexpr float kSpeedFueling = 20.0f;  // 20 to 50 litres fill in 1 to 2.5 s
// A new player can hire a first worker straight after the first shift.

// ---- pumps, in workplace order
struct PumpPlace {
    float islandX;
    float faceSide;  // +1: the pump faces the lane on the island's right, -1: on its left
    DirectionCar filler;
};
inline constexpr float kIslandOffsetX = 5.0f;
inline constexpr std::array<PumpPlace, 4> kPumps{{
    {-kIslandOffsetX, +1.0f, DirectionCar::Left},
    {-kIslandOffsetX, -1.0f, DirectionCar::Right},
    {+kIslandOffsetX, -1.0f, DirectionCar::Right},
    {+kIslandOffsetX, +1.0f, DirectionCar::Left},
}};
inline constexpr float kPumpFromIsland = 0.95f;  // pump face off the island's centre line
// Lane centre off the island's centre line: a car at the pump leaves room beside it for whoever
// serves it (the order zone reaches 1.5 m from the pump face).
inline constexpr float kLaneFromIsland = 3.3f;
inline constexpr Vector3 kPumpHousingSize{0.8f, 1.9f, 0.6f};  // along the lane, up, toward the lane
// The stop zone: from the pump face across the lane's near half, one car long.
inline constexpr Vector3 kStopZoneSize{4.6f, 2.6f, 3.4f};
inline constexpr Vector3 kStopZoneCenter{0.0f, 1.3f, 1.7f};
inline constexpr float kIndicatorHeight = 3.1f;  // over a car's roof, under the canopy
inline constexpr float kHoseSpacing = 0.26f;
inline constexpr float kHoseHeight = 1.15f;
inline constexpr float kNozzleOut = 0.12f;
inline constexpr float kHoseTweenSeconds = 0.45f;

// ---- islands and canopy
inline constexpr Vector3 kIslandSize{1.5f, 0.22f, 8.0f};
inline constexpr Vector3 kCanopySize{21.0f, 0.6f, 11.0f};
inline constexpr float kCanopyHeight = 5.4f;
inline constexpr float kColumnFromCentreZ = 3.0f;

// ---- lanes, road and kerbs
inline constexpr float kLaneStartZ = -7.0f;
inline constexpr float kLaneEndZ = 8.0f;
inline constexpr float kRoadZ = -18.0f;
inline constexpr float kRoadWidth = 8.0f;
// The entry is wide: each pump's lane has its own diagonal in from the road.
inline constexpr float kEntryFromX = -14.0f;
inline constexpr float kEntryToX = 8.0f;
inline constexpr float kEntryX = (kEntryFromX + kEntryToX) / 2;
inline constexpr float kExitX = 13.0f;
inline constexpr float kForecourtFrontZ = -12.0f;
inline constexpr float kBackRoadZ = 11.5f;
inline constexpr Vector3 kForecourtSize{36.0f, 0.02f, 32.0f};
inline constexpr Vector3 kForecourtCentre{0.0f, 0.0f, 4.0f};
inline constexpr float kKerbGap = 6.0f;  // width of the exit

// ---- cash desk and the attendants' waiting places
// Back left, where the attendants walk to it past the pumps and the view from the road finds it.
inline constexpr Vector3 kKioskPosition{-9.0f, 0.0f, 15.5f};
inline constexpr Vector3 kKioskSize{9.0f, 3.4f, 5.0f};
// The price board at the front corner by the entry, turned toward the traffic that comes in.
inline constexpr Vector3 kPriceBoardPosition{-16.4f, 0.0f, -10.4f};
inline constexpr float kPriceBoardYaw = 25.0f;
inline constexpr std::array<Vector3, 4> kSmokingPoints{{
    {-15.5f, 0.0f, 14.0f},
    {-15.5f, 0.0f, 16.5f},
    {-2.5f, 0.0f, 14.0f},
    {-2.5f, 0.0f, 16.5f},
}};

// ---- view and air
inline constexpr Vector3 kCameraPosition{-15.0f, 10.0f, -21.0f};
inline constexpr Vector3 kCameraTarget{0.5f, 1.0f, 4.0f};
inline constexpr float kFogDensity = 0.006f;

// ---- palette
inline constexpr Color kAsphalt{0.227f, 0.239f, 0.259f};  // #3A3D42
inline constexpr Color kRoad{0.18f, 0.19f, 0.20f};
// The asphalt in the canopy's shade: only the sky lights it.
inline constexpr Color kCanopyShade{0.15f, 0.16f, 0.18f};
inline constexpr Color kKerb{0.788f, 0.800f, 0.820f};  // #C9CCD1
inline constexpr Color kCanopy{0.949f, 0.949f, 0.941f};  // #F2F2F0
inline constexpr Color kStation{0.122f, 0.541f, 0.541f};  // #1F8A8A
inline constexpr Color kHat{0.878f, 0.325f, 0.239f};  // #E0533D
inline constexpr Color kVerge{0.43f, 0.58f, 0.36f};
inline constexpr Color kPaint{0.95f, 0.95f, 0.92f};
inline constexpr Color kPumpBody{0.93f, 0.94f, 0.95f};
inline constexpr Color kPumpScreen{0.10f, 0.12f, 0.15f};
inline constexpr Color kHoseRubber{0.12f, 0.12f, 0.13f};
inline constexpr Color kGlass{0.55f, 0.72f, 0.80f};
inline constexpr Color kSteel{0.60f, 0.62f, 0.65f};
inline constexpr Color kPane{0.70f, 0.84f, 0.92f, 0.35f};
inline constexpr Color kInterior{0.20f, 0.23f, 0.27f};
inline constexpr std::array<Color, 3> kGoods{{{0.90f, 0.30f, 0.25f}, {0.98f, 0.80f, 0.25f}, {0.30f, 0.62f, 0.85f}}};
// The canopy's underside and lamps glow: lit from below by its own lamps, not by the sun.
inline constexpr Color kCeiling{0.80f, 0.81f, 0.80f};
inline constexpr Color kLamp{1.0f, 0.98f, 0.90f};
inline constexpr Color kOil{0.03f, 0.03f, 0.02f, 0.45f};
inline constexpr Color kFog{0.80f, 0.85f, 0.90f};
inline constexpr Color kSky{0.62f, 0.78f, 0.92f};
// One nozzle colour per column, so the three hoses of a pump tell apart at a glance.
inline constexpr std::array<Color, 3> kNozzles{{{0.23f, 0.70f, 0.45f}, {0.95f, 0.72f, 0.10f}, {0.15f, 0.15f, 0.16f}}};

// ---- shift screen (UI units of the 1280x720 reference)
// #1E2430, opaque: a panel or dialog that lets what lies beneath show through its text is hard to read.
inline constexpr Color kPanel{0.118f, 0.141f, 0.188f, 1.0f};
inline constexpr Color kText{1.0f, 1.0f, 1.0f};
inline constexpr Color kMoney{1.0f, 0.706f, 0.0f};  // #FFB400
inline constexpr Color kSuccess{0.231f, 0.698f, 0.451f};  // #3BB273
inline constexpr Color kDeny{0.878f, 0.282f, 0.282f};  // #E04848
inline constexpr Color kAction{0.20f, 0.45f, 0.85f};
inline constexpr float kEdge = 16.0f;
inline constexpr int kStatusSlotWidth = 132;
inline constexpr int kStatusSlotHeight = 112;
inline constexpr int kStatusIconSize = 56;
inline constexpr int kContextButtonWidth = 230;  // the caption and the key that presses it
inline constexpr int kContextButtonHeight = 64;

// ---- the player attendant and the cash desk
inline constexpr Vector3 kPlayerStart{-10.6f, 0.0f, 10.6f};
inline constexpr float kPlayerStartYaw = 160.0f;  // looking over the forecourt toward the road
inline constexpr float kPlayerRadius = 0.3f;
// The player's own steps: heard, but under what their hands do.
inline constexpr float kPlayerStepVolume = 0.35f;
inline constexpr Color kSkin{0.87f, 0.69f, 0.55f};
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kEyeHeight = 1.65f;
// The eyes' near clip. The corners of the view reach about 2.6 times as far at the widest field of
// view the options offer, still inside the body's radius: a face the body is pressed against is
// never cut open, and the eye never sees the inside of a van or a wall.
inline constexpr float kEyeNearClip = 0.08f;
inline constexpr float kMouseLookSpeed = 240.0f;  // degrees a second at the fastest mouse move
// Each pump's bay: the whole of its stop zone, where the player takes the order and works the
// hose alike, so one painted bay per pump says where everything at that pump is done. Its trigger
// is the stop zone itself (the cars stop in it); the paint reaches the player's radius further.
inline constexpr ZoneBay kPumpBay{
    kStopZoneCenter, Vector3(kStopZoneSize.x + 2 * kPlayerRadius, kStopZoneSize.y, kStopZoneSize.z + 2 * kPlayerRadius), kPlayerRadius};
// Where a person stands to work a pump: just off its face, in both of its zones.
inline constexpr Vector3 kPumpSpot{0.0f, 0.0f, 0.6f};
// Where the autopilot waits for a car on its way to a pump: on the island, beside the pump.
inline constexpr Vector3 kPumpWaitSpot{1.1f, 0.0f, -kPumpFromIsland};
// The cash-desk bay, in the kiosk's own space: 3.5 m out from the wall across the whole counter
// front and half a metre past each end of the counter, deep enough to find without looking down.
// It reaches under the wall by the player's radius, so a body pressed against the glass stands in it.
inline constexpr ZoneBay kKassaBay{{-1.6f, 1.0f, -kKioskSize.z / 2 + kPlayerRadius - 1.9f}, {5.0f, 2.0f, 3.8f}, kPlayerRadius};
// Where the desk's zone object stands, which the attendants and the autopilot walk to: before
// the counter's middle, a step from the glass.
inline constexpr Vector3 kKassaSpot{-1.6f, 0.0f, -3.4f};
// An attendant pays within this of the spot: along the counter, and a step out from it.
inline constexpr Vector2 kKassaAttendantReach{2.3f, 1.2f};
// Paint lies just over the asphalt and under the lane lines' tops.
inline constexpr float kBayPaintHeight = 0.012f;
// Soft shadows and stains lie between the asphalt and the paint, so painted bays show through.
inline constexpr float kShadowHeight = 0.008f;
inline constexpr float kShadeHeight = 0.004f;
inline constexpr Color kShadow{0.0f, 0.02f, 0.05f, 0.42f};
// The autopilot's walks: up the gap between each pump and its lane, across the island just past
// the pump, along the tops of the islands (cars only pass there) and on to the kiosk.
inline constexpr float kWalkCrossZ = 1.5f;
inline constexpr float kWalkTopZ = 5.5f;
inline constexpr Vector3 kWalkKioskApproach{-9.8f, 0.0f, 9.0f};
// The cash-desk panel and its tickets.
// The cash desk and the order window sit between the tutorial's tip at the top and the pumps'
// status row at the bottom, so the tip and its keys stay readable over them.
inline constexpr float kDialogCentreY = -28.0f;
// What works the order window and the cash desk, said on each and by the tutorial's hint under it
// while it is open (KeyHint patterns).
inline constexpr const char* kOrderWindowKeys = "{Confirm}: Take order";
inline constexpr const char* kKassaKeys = "Press {Confirm} or tap a ticket to settle its order";
inline constexpr int kKassaPanelWidth = 640;
inline constexpr int kKassaPanelHeight = 400;
inline constexpr int kTicketWidth = 580;
inline constexpr int kTicketHeight = 64;
inline constexpr int kTicketGap = 8;
inline constexpr int kTicketListHeight = 3 * (kTicketHeight + kTicketGap);  // three in view; the rest scroll

}  // namespace forecourt::shift_layout
