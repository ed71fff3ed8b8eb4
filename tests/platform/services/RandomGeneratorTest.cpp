/*
 * Checks a seeded generator whose sequence must repeat exactly, since recorded games depend on it.
 * One stream of 64-bit values feeds whole-number ranges that exclude their upper end and real
 * ranges that include it. The statistical tests use fixed seeds, so they give the same result on
 * each run and do not fail by chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/services/RandomGenerator.h"

namespace forecourt {
namespace {

TEST(RandomGeneratorTest, SameSeedGivesSameSequenceAndSeedRestarts) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int value = a.Range(0, 1000);
        first.push_back(value);
        EXPECT_EQ(value, b.Range(0, 1000));
        // Two seeds may agree on a single draw by luck, so only a difference somewhere in the 100
        // draws is required.
        differs |= value != other.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Reseeding after 100 draws must discard all earlier state and begin again at the first value.
    a.Seed(42);
    for (int value : first) EXPECT_EQ(a.Range(0, 1000), value);
}

TEST(RandomGeneratorTest, SequenceIsFixedForASeed) {
    // Computed with an independent reference of xoshiro256** and SplitMix64: any change here would
    // change every recorded game and its determinism hash.
    RandomGenerator bits(1);
    EXPECT_EQ(bits.NextBits(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(bits.NextBits(), 0x853b559647364ceaULL);
    // These lists pin the step from bits to a range as well as the bits themselves, so even a
    // fairer way of reducing them would fail here.
    RandomGenerator draws(12345);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(draws.Range(0, 100));
    EXPECT_EQ(values, (std::vector<int>{83, 98, 56, 95, 44, 96, 9, 10}));
    // Seed 0 is worth pinning because xoshiro256** is stuck if its whole state is zero. Spreading
    // the seed with SplitMix64 avoids that.
    RandomGenerator negative(0);
    values.clear();
    for (int i = 0; i < 8; ++i) values.push_back(negative.Range(-50, 50));
    EXPECT_EQ(values, (std::vector<int>{-30, 32, 18, -18, -13, 48, -6, -47}));
}

TEST(RandomGeneratorTest, IntegerRangeExcludesItsUpperEnd) {
    RandomGenerator random(7);
    const struct {
        int min, maxExclusive;
    } cases[] = {{0, 3}, {-2, 2}, {5, 6}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The widest row has four values, so 400 draws leave practically no chance of missing one,
        // and the set size can be compared exactly.
        for (int i = 0; i < 400; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.maxExclusive) - c.min)) << c.min;
    }
    // An empty or reversed range returns its lower argument instead of dividing by zero or
    // failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    // This span is 2^32 - 1, which overflows int and so has to be computed in a wider type.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomGeneratorTest, IntegerRangeIsEven) {
    RandomGenerator random(3);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 6)];
    for (int count : counts) {
        // Each face expects 10,000 hits with a standard deviation of about 91, so 400 is more than
        // four deviations away.
        EXPECT_NEAR(count, draws / 6, 400);
    }
}

TEST(RandomGeneratorTest, RealRangeReachesBothEndsOfATinySpan) {
    RandomGenerator random(11);
    // In the first row the ends are neighbouring floats with nothing between them, so each draw
    // has to round to one end or the other, and both must turn up.
    const struct {
        float min, max;
    } cases[] = {{1.0f, std::nextafter(1.0f, 2.0f)}, {-5.0f, -4.9999995f}, {1e-6f, 1.0000001e-6f}};
    for (const auto& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 200; ++i) {
            const float value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            seen.insert(value);
        }
        EXPECT_TRUE(seen.count(c.min)) << c.min;
        EXPECT_TRUE(seen.count(c.max)) << c.max;
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomGeneratorTest, RealRangeGivesExactEndsOfAWideSpan) {
    // Seeds whose first real draw is the lowest and the highest of the 2^24 + 1 steps.
    const uint64_t lowestFirst = 19211250;
    const uint64_t highestFirst = 74288162;
    // Computing min + (max - min) in floats can miss max by rounding, for example from 0.1 to 0.3.
    // The last row is reversed and still runs from its first argument to its second, unlike the
    // whole-number version.
    const struct {
        float min, max;
    } cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-7.25f, 1e6f}, {3.0f, -3.0f}};
    for (const auto& c : cases) {
        // A new generator is built for each check because only the first draw has the wanted step.
        EXPECT_EQ(RandomGenerator(lowestFirst).Range(c.min, c.max), c.min);
        EXPECT_EQ(RandomGenerator(highestFirst).Range(c.min, c.max), c.max);
    }
    EXPECT_EQ(RandomGenerator(highestFirst).Value(), 1.0f);
    RandomGenerator reversed(5);
    for (int i = 0; i < 1000; ++i) {
        const float value = reversed.Range(3.0f, -3.0f);
        ASSERT_GE(value, -3.0f);
        ASSERT_LE(value, 3.0f);
    }
}

TEST(RandomGeneratorTest, ValueStaysInTheUnitRangeAndSpreads) {
    RandomGenerator random(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 10,000 even draws strays from 0.5 by about 0.003, so 0.02 leaves wide room while
    // still catching a lopsided spread.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
}  // namespace forecourt
