#pragma once
#include <cstdint>

namespace forecourt {

// Prices are 32-bit integers that wrap like the original economy's arithmetic did; computing the
// product in 64 bits and narrowing keeps that without signed-overflow undefined behaviour.
inline std::int32_t MultiplyPrice(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

}  // namespace forecourt
