#pragma once
// The designer values of the shift's automated attendants: their walkways, their build and how
// they walk. Distances are metres in the forecourt's frame (see ShiftSceneLayout.h).
//
// The walkways keep the attendants off the cars' lanes: one walk along the kiosk front, and from
// it one walk down beside each pump, between the island's kerb and the car standing in the lane.
// They cross the cars' way out behind the lanes straight, where it is shortest.
#include <array>
#include <utility>

#include "platform/core/MathTypes.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt::shift_layout {

// West of the gap beside the kiosk the walk runs close to the kiosk front, past the desk; east of
// it a little further back, where the cars leaving the lanes swing out toward the exit.
inline constexpr float kKioskWalkZ = 11.4f;
inline constexpr float kEastWalkZ = 12.6f;
inline constexpr float kKioskGapX = -2.5f;
// Beside each pump, in workplace order: between the island's kerb and the car's flank.
inline constexpr std::array<float, 4> kPumpWalkX{{-3.6f, -6.4f, 3.6f, 6.4f}};
inline constexpr float kPumpWalkEndZ = 0.0f;  // level with the pump
inline constexpr float kSmokingWalkX = -15.5f;

// Each smoking point has its own way in, so nobody walks through a colleague having a smoke.
inline constexpr float kWestSpurX = -16.8f;
inline constexpr float kEastSpurX = -1.2f;

inline constexpr std::array<Vector3, 19> kWalkPoints{{
    {kSmokingWalkX, 0.0f, kKioskWalkZ},   // 0: below the west smoking points
    {kPumpWalkX[1], 0.0f, kKioskWalkZ},   // 1: top of pump 2's walk
    {kPumpWalkX[0], 0.0f, kKioskWalkZ},   // 2: top of pump 1's walk
    {kKioskGapX, 0.0f, kKioskWalkZ},      // 3
    {kKioskGapX, 0.0f, kEastWalkZ},       // 4: below the east smoking points
    {kPumpWalkX[2], 0.0f, kEastWalkZ},    // 5: top of pump 3's walk
    {kPumpWalkX[3], 0.0f, kEastWalkZ},    // 6: top of pump 4's walk
    {kPumpWalkX[0], 0.0f, kPumpWalkEndZ}, // 7..10: at the pumps
    {kPumpWalkX[1], 0.0f, kPumpWalkEndZ},
    {kPumpWalkX[2], 0.0f, kPumpWalkEndZ},
    {kPumpWalkX[3], 0.0f, kPumpWalkEndZ},
    kSmokingPoints[0],                    // 11..14: the smoking points
    kSmokingPoints[1],
    kSmokingPoints[2],
    kSmokingPoints[3],
    {kWestSpurX, 0.0f, 12.4f},            // 15, 16: round the first west point to the second
    {kWestSpurX, 0.0f, 16.5f},
    {kEastSpurX, 0.0f, 13.4f},            // 17, 18: the same in the east
    {kEastSpurX, 0.0f, 16.5f},
}};
inline constexpr std::array<std::pair<int, int>, 18> kWalks{{
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {2, 7}, {1, 8}, {5, 9}, {6, 10},
    {0, 11}, {0, 15}, {15, 16}, {16, 12}, {4, 13}, {4, 17}, {17, 18}, {18, 14},
}};

// ---- the attendant
inline constexpr float kBotRadius = 0.3f;
inline constexpr float kBotHeight = 1.8f;
// Arrives this far short of where it goes: at the pump's face. Under the third of a metre at which
// "IsWalk" ends, so a figure that has arrived stands still.
inline constexpr float kBotStoppingDistance = 0.3f;
inline constexpr float kBotTurnDegreesPerSecond = 540.0f;
inline constexpr float kBotTimeUpdate = 1.0f;
// An attendant's steps, under the player's own even beside them.
inline constexpr float kBotStepVolume = 0.25f;
// How far beyond touching an attendant keeps from the player.
inline constexpr float kPersonalSpace = 0.5f;
inline constexpr int kBotLevels = 5;

// ---- the attendant buttons on the shift screen (UI units)
inline constexpr int kBotButtonHeight = 64;
// Above the pump status row and its filling bars.
inline constexpr float kBotRowBottom = 16.0f + 112.0f + 52.0f + 8.0f;

}  // namespace forecourt::shift_layout
