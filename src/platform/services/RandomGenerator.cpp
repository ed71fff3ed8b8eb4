#include "platform/services/RandomGenerator.h"

#include <algorithm>
#include <limits>

namespace forecourt {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

// Real draws pick one of 2^24 + 1 evenly spaced points, so both ends can come up and each step is
// exactly representable in a float.
constexpr uint64_t RealSteps = uint64_t{1} << 24;

}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) { Seed(seed); }

void RandomGenerator::Seed(uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, over a state that is never all zero.
    for (uint64_t& word : state_) {
        word = SplitMix64(seed);
    }
}

uint64_t RandomGenerator::NextBits() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

uint64_t RandomGenerator::Below(uint64_t span) {
    // Draws past the last whole multiple of span would favour the low values; skip them.
    const uint64_t excess = (std::numeric_limits<uint64_t>::max() % span + 1) % span;
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - excess;
    uint64_t draw = NextBits();
    while (draw > limit) {
        draw = NextBits();
    }
    return draw % span;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float RandomGenerator::Range(float min, float maxInclusive) {
    const uint64_t step = Below(RealSteps + 1);
    if (step == 0) {
        return min;
    }
    if (step == RealSteps) {
        return maxInclusive;
    }
    const double fraction = static_cast<double>(step) / static_cast<double>(RealSteps);
    const double value = min + (static_cast<double>(maxInclusive) - min) * fraction;
    const auto [low, high] = std::minmax(min, maxInclusive);
    return std::clamp(static_cast<float>(value), low, high);
}

float RandomGenerator::Value() { return Range(0.0f, 1.0f); }

}  // namespace forecourt
