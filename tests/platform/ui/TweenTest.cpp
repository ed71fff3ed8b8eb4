/*
 * Plays position, scale, rotation and alpha tweens through simulated frames and checks the value
 * written to the object, the finished state and the onFinished calls. The shared mover goes from x
 * 0 to x 100, so its position reads as a percentage of the run. A value read before the first
 * Seconds or Step is what ResetToBeginning itself wrote.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "support/CaseNames.h"

namespace forecourt::testing {
namespace {

// Frames of 1/8 s keep every clock sum exact.
constexpr double kFrame = 0.125;

class TweenTest : public UiFixture {
protected:
    // The settings come before ResetToBeginning, which puts the object at from and starts the
    // delay afresh. The handler captures the fixture, so all movers in one test add to the same
    // count.
    TweenPosition& MakeMover(float delay, float duration) {
        GameObject& object = GameObject::Create("Mover");
        auto& tween = object.AddComponent<TweenPosition>();
        tween.from = {0, 0, 0};
        tween.to = {100, 0, 0};
        tween.delay = delay;
        tween.duration = duration;
        tween.onFinished.Add([this] { ++finishedCount_; });
        tween.ResetToBeginning();
        tween.PlayForward();
        return tween;
    }
    float X(const UITweener& tween) const { return tween.transform().localPosition().x; }
    void Seconds(double seconds) { StepSeconds(seconds, kFrame); }

    int finishedCount_ = 0;
};

struct TimingCase {
    const char* name;
    float delay;
    float duration;
    double elapsed;
    float expectedX;
    bool finished;
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, PositionAfterElapsedTime) {
    const TimingCase& c = GetParam();
    TweenPosition& tween = MakeMover(c.delay, c.duration);
    Seconds(c.elapsed);
    EXPECT_FLOAT_EQ(X(tween), c.expectedX) << c.name;
    EXPECT_EQ(tween.finished(), c.finished) << c.name;
    EXPECT_EQ(finishedCount_, c.finished ? 1 : 0) << c.name;
}

// While a run lasts, x is 100 * (elapsed - delay) / duration. With a delay of 0.5, 1.0 s leaves
// half a second of run, so 50; a delay of -0.25 gives 0.125 + 0.25 = 0.375, so 37.5 after one
// frame. Zero duration is complete on the first frame, and an infinite one stays at fraction 0.
INSTANTIATE_TEST_SUITE_P(
    Timing, TweenTiming,
    ::testing::Values(TimingCase{"start", 0, 1, 0.0, 0, false}, TimingCase{"middle", 0, 1, 0.5, 50, false},
                      TimingCase{"end", 0, 1, 1.0, 100, true},
                      TimingCase{"waiting out the delay", 0.5f, 1, 0.375, 0, false},
                      TimingCase{"middle after a delay", 0.5f, 1, 1.0, 50, false},
                      TimingCase{"end after a delay", 0.5f, 1, 1.5, 100, true},
                      // A negative delay starts the run part way along and so ends early.
                      TimingCase{"negative delay, at once", -0.25f, 1, 0.125, 37.5f, false},
                      TimingCase{"negative delay, end", -0.25f, 1, 0.75, 100, true},
                      TimingCase{"zero duration", 0, 0, 0.125, 100, true},
                      TimingCase{"infinite duration", 0, std::numeric_limits<float>::infinity(), 5.0, 0, false}),
    testing::ByCaseName());

// The run ends after 4 of the 24 frames; the other 20 must not call the handler again.
TEST_F(TweenTest, OnFinishedRunsOnceAndTheTweenStopsAtItsEnd) {
    TweenPosition& tween = MakeMover(0, 0.5f);
    Seconds(3.0);
    EXPECT_EQ(finishedCount_, 1);
    EXPECT_FALSE(tween.enabled());
    EXPECT_FLOAT_EQ(X(tween), 100);
}

TEST_F(TweenTest, ResetToBeginningRestartsTheRunWithItsDelay) {
    TweenPosition& tween = MakeMover(0.25f, 1);
    Seconds(1.0);
    ASSERT_FLOAT_EQ(X(tween), 75);
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(tween), 0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(tween), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(tween), 50);
}

// A handler that starts the next leg, as route followers do, gets a fresh run each time; with a
// zero duration that is one leg per frame, never a loop within one frame.
TEST_F(TweenTest, AHandlerCanRestartItsTweenEvenWithZeroDuration) {
    TweenPosition& tween = MakeMover(0, 0);
    // The restart happens while the tween is finishing, so the tween must not switch itself off
    // after its handlers return, or the count would stop at 1.
    tween.onFinished.Add([&tween] {
        tween.ResetToBeginning();
        tween.PlayForward();
    });
    Step(4, kFrame);
    EXPECT_EQ(finishedCount_, 4);
    EXPECT_TRUE(tween.enabled());
}

// ResetToBeginning writes the start value even while the tween is disabled, but the second spent
// disabled does not count towards the run. The duration is left at its default.
TEST_F(TweenTest, EnablingADisabledTweenPlaysItFromItsStart) {
    GameObject& object = GameObject::Create("Panel");
    auto& tween = object.AddComponent<TweenScale>();
    tween.SetEnabled(false);
    tween.from = {0, 0, 0};
    tween.to = {2, 2, 2};
    tween.ResetToBeginning();
    Seconds(1.0);
    EXPECT_EQ(object.transform().localScale(), Vector3(0, 0, 0));
    tween.SetEnabled(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
}

// The scaled tween makes up nothing for the frozen half second: its 50 comes from the half second
// after the scale returns to 1.
TEST_F(TweenTest, UnscaledByDefaultScaledOnRequest) {
    Time::SetTimeScale(0.0f);
    TweenPosition& unscaled = MakeMover(0, 1);
    TweenPosition& scaled = MakeMover(0, 1);
    scaled.ignoreTimeScale = false;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(unscaled), 50);
    EXPECT_FLOAT_EQ(X(scaled), 0);
    Time::SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(scaled), 50);
}

// Turning back does not serve the delay again, so 50 drops to 25 within the next 0.25 s. Arriving
// back at the start also counts as finishing.
TEST_F(TweenTest, PlayReverseTurnsRoundWhereItIs) {
    TweenPosition& tween = MakeMover(0.25f, 1);
    Seconds(0.75);
    ASSERT_FLOAT_EQ(X(tween), 50);
    tween.PlayReverse();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(tween), 25);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(tween), 0);
    EXPECT_EQ(finishedCount_, 1);
}

// The angles blend as plain numbers: (10 + 190) / 2 = 100. No PlayForward is needed, as an added
// tween is already running.
TEST_F(TweenTest, RotationBlendsEachAngle) {
    GameObject& object = GameObject::Create("Cap");
    auto& tween = object.AddComponent<TweenRotation>();
    tween.from = {0, 0, 10};
    tween.to = {0, 0, 190};
    tween.ResetToBeginning();
    Seconds(0.5);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 100.0f, 1e-3f);
}

// The fader's four directions: an alpha tween with the straight rise or the ping-pong curve.
struct FadeCase {
    const char* name;
    bool pingPong;
    float from;
    float to;
    float expected[5];  // at 0, 1/4, 1/2, 3/4 and all of the duration
};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeCurves : public TweenTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeCurves, AlphaOverTheDuration) {
    const FadeCase& c = GetParam();
    UISprite& fader = AddWidget("Fader", {0, 0}, 1280, 720);
    auto& tween = fader.gameObject().AddComponent<TweenAlpha>();
    tween.duration = 2.0f;
    tween.animationCurve = c.pingPong ? AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}
                                      : AnimationCurve{{0, 0, 0, 1}, {1, 1, 1, 0}};
    tween.from = c.from;
    tween.to = c.to;
    tween.ResetToBeginning();
    tween.PlayForward();
    // Reads before stepping, so quarter 0 tests the reset value. The curve is read at the fraction
    // of the 2 s run, not at seconds.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        EXPECT_FLOAT_EQ(fader.alpha(), c.expected[quarter]) << c.name << " at quarter " << quarter;
        Seconds(0.5);
    }
}

// Alpha is from + (to - from) * curve. A quarter of the way in, the straight rise gives 0.25, so a
// fade out is at 0.75; the ping-pong reaches to at half time and ends back at from.
INSTANTIATE_TEST_SUITE_P(Fader, FadeCurves,
                         ::testing::Values(FadeCase{"fade in", false, 0, 1, {0, 0.25f, 0.5f, 0.75f, 1}},
                                           FadeCase{"fade out", false, 1, 0, {1, 0.75f, 0.5f, 0.25f, 0}},
                                           FadeCase{"fade out and in", true, 1, 0, {1, 0.5f, 0, 0.5f, 1}},
                                           FadeCase{"fade in and out", true, 0, 1, {0, 0.5f, 1, 0.5f, 0}}),
    testing::ByCaseName());

}  // namespace
}  // namespace forecourt::testing
