#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "platform/ui/AnimationCurve.h"
#include "support/CaseNames.h"

namespace forecourt {
namespace {

// The screen fader's two response curves.
const AnimationCurve kStraightRise{{0, 0, 0, 1}, {1, 1, 1, 0}};
const AnimationCurve kPingPong{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name << " at " << c.time; }

class AnimationCurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveValues, MatchesTheHermiteSegment) {
    const CurveCase& c = GetParam();
    EXPECT_EQ(c.curve.Evaluate(c.time), c.expected) << c.name << " at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, AnimationCurveValues,
    ::testing::Values(
        // A rise whose tangents are the line's slope is the line itself, not an S-curve.
        CurveCase{"rise", kStraightRise, 0.0f, 0.0f}, CurveCase{"rise", kStraightRise, 0.25f, 0.25f},
        CurveCase{"rise", kStraightRise, 0.5f, 0.5f}, CurveCase{"rise", kStraightRise, 0.75f, 0.75f},
        CurveCase{"rise", kStraightRise, 1.0f, 1.0f},
        // Flat tangents: up to 1 at half time and back, smoothly.
        CurveCase{"pingpong", kPingPong, 0.0f, 0.0f}, CurveCase{"pingpong", kPingPong, 0.125f, 0.15625f},
        CurveCase{"pingpong", kPingPong, 0.25f, 0.5f}, CurveCase{"pingpong", kPingPong, 0.5f, 1.0f},
        CurveCase{"pingpong", kPingPong, 0.75f, 0.5f}, CurveCase{"pingpong", kPingPong, 1.0f, 0.0f},
        // The left key's out-tangent shapes the segment (its in-tangent would give 0.5).
        CurveCase{"out tangent", AnimationCurve{{0, 0, 5, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
        // Tangents are slopes per unit of time: a two-second segment scales them.
        CurveCase{"long segment", AnimationCurve{{0, 0, 0, 1}, {2, 2, 1, 0}}, 0.5f, 0.5f},
        // Outside the keys the curve holds the end values.
        CurveCase{"before", kPingPong, -3.0f, 0.0f}, CurveCase{"after", kStraightRise, 7.0f, 1.0f},
        CurveCase{"no keys", AnimationCurve{}, 0.5f, 0.0f},
        CurveCase{"one key", AnimationCurve{{0.3f, 4, 1, 1}}, 0.9f, 4.0f},
        CurveCase{"keys given out of order", AnimationCurve{{1, 1, 1, 0}, {0, 0, 0, 1}}, 0.25f, 0.25f},
        CurveCase{"step", AnimationCurve{{0, 2, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}}, 0.9f,
                  2.0f}),
    // The same curve is read at several times: the time is part of the name.
    [](const ::testing::TestParamInfo<CurveCase>& param) {
        std::ostringstream name;
        name << param.param.name << " at " << param.param.time;
        return testing::CaseName(name.str());
    });

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve curve = AnimationCurve::Linear();
    curve.AddKey({0.5f, 3.0f, 0, 0});
    curve.AddKey({0.5f, 2.0f, 0, 0});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1], (Keyframe{0.5f, 2.0f, 0, 0}));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

}  // namespace
}  // namespace forecourt
