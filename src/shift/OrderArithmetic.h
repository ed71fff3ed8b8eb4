#pragma once
// The arithmetic of orders, in single precision throughout: the litres and the cost are what the
// float products give, rounded to hundredths, so the numbers a player sees are the numbers paid.
//
// Rounding works on the exact float value: a product that lands exactly on .5 goes to the even
// neighbour (2512.5 -> 2512, 2537.5 -> 2538); anything a hair off .5 goes to the nearer one.
#include <cmath>

namespace forecourt {

inline float RoundHalfToEven(float value) {
    const float magnitude = std::fabs(value);
    // From 2^23 up every float is whole; NaN and infinities stay as they are.
    if (!(magnitude < 8388608.0f)) return value;
    const float whole = std::floor(magnitude);
    // Exact: whole is 0 or at least half of magnitude.
    const float fraction = magnitude - whole;
    const bool wholeIsOdd = std::fmod(whole, 2.0f) != 0.0f;
    const float rounded = (fraction > 0.5f || (fraction == 0.5f && wholeIsOdd)) ? whole + 1.0f : whole;
    return std::copysign(rounded, value);
}

inline float RoundToHundredths(float value) {
    const float scaled = value * 100.0f;
    return RoundHalfToEven(scaled) / 100.0f;
}

// The price of an order: litres times the price per litre first, then to hundredths.
inline float OrderCost(float liters, float costForLiter) {
    const float product = liters * costForLiter;
    return RoundToHundredths(product);
}

}  // namespace forecourt
