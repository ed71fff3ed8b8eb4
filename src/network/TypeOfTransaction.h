#pragma once

namespace forecourt {

// The kind of the open purchase dialog; the numbers are part of the game's data.
enum class TypeOfTransaction { None = 0, GasStationBuy = 1, GasStationUpgrade = 2, WorkplaceUpgrade = 3 };

}  // namespace forecourt
