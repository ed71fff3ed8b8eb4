// Rounding of litres and costs on the exact single-precision values, halfway cases to even.
#include <gtest/gtest.h>

#include <cmath>

#include "shift/GasTypes.h"
#include "shift/OrderArithmetic.h"

namespace forecourt {
namespace {

TEST(OrderArithmetic, RoundHalfToEven) {
    struct Case {
        float value;
        float rounded;
    };
    const Case cases[] = {
        {2.5f, 2.0f},          {3.5f, 4.0f},       {2512.5f, 2512.0f}, {2537.5f, 2538.0f}, {0.5f, 0.0f},
        {1.5f, 2.0f},          {2.4999998f, 2.0f}, {2.5000002f, 3.0f}, {-2.5f, -2.0f},     {-3.5f, -4.0f},
        {-2.6f, -3.0f},        {7.0f, 7.0f},       {0.0f, 0.0f},       {4999.5f, 5000.0f}, {8388607.5f, 8388608.0f},
        {16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded);
    }
    EXPECT_TRUE(std::isnan(RoundHalfToEven(NAN)));
}

TEST(OrderArithmetic, LitresToHundredths) {
    struct Case {
        float drawn;
        float liters;
    };
    const Case cases[] = {
        {25.125f, 25.12f},  // exactly halfway: to even
        {25.375f, 25.38f},  // exactly halfway: to even
        {20.0f, 20.0f},     {50.0f, 50.0f},
        // 20.005 is not a float: its nearest float lies a little below, so the product is not a half.
        {20.005f, 20.0f},   {33.33333f, 33.33f}, {49.996f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(RoundToHundredths(c.drawn), c.liters);
    }
}

TEST(OrderArithmetic, CostIsTheRoundedFloatProduct) {
    struct Case {
        float liters;
        float price;
        float cost;
    };
    const Case cases[] = {
        {30.0f, 1.45f, 43.5f},   {20.0f, 0.79f, 15.8f},   {25.12f, 1.62f, 40.69f},
        {50.0f, 1.85f, 92.5f},   {33.33f, 1.45f, 48.33f},
        // 1.55 is a hair below in a float, yet 27.5 times it rounds to exactly 42.625: a half, to even.
        {27.5f, 1.55f, 42.62f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liters);
        // The product is formed first in single precision, then scaled and rounded.
        const float product = c.liters * c.price;
        EXPECT_EQ(OrderCost(c.liters, c.price), RoundHalfToEven(product * 100.0f) / 100.0f);
        EXPECT_EQ(OrderCost(c.liters, c.price), c.cost);
    }
}

TEST(OrderArithmetic, GenerateCostIsUnrounded) {
    GasTypes::GasType grade{"Test", 1.5f};
    EXPECT_EQ(grade.GenerateCost(0.0f), 0.0f);
    EXPECT_EQ(grade.GenerateCost(10.0f), 15.0f);
    GasTypes::GasType odd{"Odd", 1.45f};
    EXPECT_EQ(odd.GenerateCost(33.33f), 33.33f * 1.45f);
}

}  // namespace
}  // namespace forecourt
