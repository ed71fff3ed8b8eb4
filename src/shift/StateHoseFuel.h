#pragma once

namespace forecourt {

// A pump's step in serving one car. The numbers index the status pictures of the shift screen.
enum class StateHoseFuel { WaitCar = 0, WaitTakingOrder = 1, WaitHoseIn = 2, WaitStartPourGas = 3, Filling = 4, WaitHoseOut = 5 };

inline constexpr int kStateHoseFuelCount = 6;

}  // namespace forecourt
