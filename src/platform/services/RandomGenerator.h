#pragma once
// The engine's random numbers. The generator (xoshiro256**) and the mapping to ranges are our own
// code, so a seed gives the same sequence with every compiler and standard library; the game's
// determinism hash depends on that.
#include <array>
#include <cstdint>

namespace forecourt {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);
    void Seed(uint64_t seed);

    // min..maxExclusive-1, each equally likely; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // min..maxInclusive, both ends included.
    float Range(float min, float maxInclusive);
    // 0..1, both ends included.
    float Value();

    uint64_t NextBits();

private:
    // Uniform in 0..span-1 without modulo bias; span must be > 0.
    uint64_t Below(uint64_t span);

    std::array<uint64_t, 4> state_{};
};

}  // namespace forecourt
