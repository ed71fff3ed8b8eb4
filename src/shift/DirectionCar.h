#pragma once

namespace forecourt {

// The side of a car's filler; it decides which pumps can serve the car.
enum class DirectionCar { Left = 0, Right = 1 };

}  // namespace forecourt
