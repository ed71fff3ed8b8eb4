#pragma once
// Designer values of the map's rewards, wheel of fortune and lock items (see the design notes):
// intervals, amounts, the wheel's spinner, and where the panels stand on the 1280x720 screen.
#include "platform/core/MathTypes.h"

namespace forecourt::map_rewards {

// ---- timed rewards
inline constexpr int kFreeRewardIndex = 0;
inline constexpr int kVideoRewardIndex = 1;
inline constexpr int kWheelRewardIndex = 2;  // the custom reward: a spin for a video
inline constexpr float kRewardInterval = 3600.0f;
inline constexpr int kFreeRewardAmount = 500;
inline constexpr int kVideoRewardAmount = 2000;

// ---- wheel of fortune
inline constexpr float kFreeSpinInterval = 14400.0f;
inline constexpr int kMinReward = 100;
inline constexpr int kMaxReward = 2001;
inline constexpr int kRotationScatter = 200;
inline constexpr float kWheelDecay = 100.0f;
inline constexpr float kWheelMaxSpeed = 3000.0f;
inline constexpr int kWheelCells = 12;
inline constexpr float kWheelRadius = 170.0f;  // UI units
// The pointer sees a cell for about 24 degrees of turn, more than the 20 degrees a 1000-degree
// spin turns in one physics step, and less than half the 30 degrees between cells: one tick a cell.
inline constexpr float kCellTriggerRadius = 24.0f;
inline constexpr float kPointerTriggerRadius = 12.0f;

// ---- lock items: wheel skins in the casino (one unlocked by a video, one bought)
inline constexpr int kShopSkinPrice = 1500;

// ---- interstitial interval
inline constexpr float kTimeBetweenInterstitials = 60.0f;

// ---- look
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color kButton{0.20f, 0.24f, 0.31f};
inline constexpr Color kWaiting{0.55f, 0.58f, 0.64f};
inline constexpr int kTopButtonWidth = 130;
inline constexpr int kTopButtonHeight = 52;

}  // namespace forecourt::map_rewards
