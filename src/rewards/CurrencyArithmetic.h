#pragma once
// 32-bit amounts of currency. Signed overflow is undefined in C++, and a float beyond the int
// range has no defined conversion, so every sum and every conversion of a computed amount stops
// at the limits of int instead: a balance at the top stays at the top.
#include <climits>
#include <cmath>
#include <cstdint>

namespace forecourt {

// Toward zero, as a cast would, but held at INT_MIN..INT_MAX; not-a-number gives 0.
inline int SaturatingTruncate(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float at or above INT_MAX + 1; every float below it converts exactly.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace forecourt
