// Coroutines and delayed invocations against game time, real time and the frame.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Tests coroutines, delayed calls and engine systems by stepping frames of known length and
// counting what has run by then. Sequencer offers one coroutine for each kind of wait and leaves
// marks that show how far each got; the later helper components count finished waits or leave work
// behind when they die. StartCoroutine runs a body up to its first wait, so some marks exist
// before any frame. After that, resuming depends on game time, real time or the frame, and on the
// component staying alive and active. The tests at the end cover systems that are created while
// the engine is stepping.
class Sequencer : public Component {
public:
    std::vector<std::string> marks;

    Coroutine WaitThenMark(float seconds) {
        marks.push_back("begin");
        co_await WaitForSeconds(seconds);
        // The frame number in the mark shows in which frame the wait ended, not just that it did.
        marks.push_back("after " + std::to_string(Time::frameCount()));
    }
    Coroutine RealtimeThenMark(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        marks.push_back("real");
    }
    // Never ends by itself, so whatever ends it in a test must come from outside.
    Coroutine EveryFrame() {
        for (;;) {
            marks.push_back("tick");
            co_await NextFrame{};
        }
    }
    Coroutine UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        marks.push_back("flag");
    }
    Coroutine AtEndOfFrame() {
        co_await EndOfFrame{};
        marks.push_back("end");
    }
    Coroutine StopsItself() {
        marks.push_back("one");
        // Stopping does not cut the body short: it runs on to its next co_await and is then never
        // resumed.
        StopCoroutine("self");
        co_await NextFrame{};
        marks.push_back("never");
    }
    void LateUpdate() override {
        // Off by default, so that tests which compare marks exactly are not filled with one entry
        // a frame.
        if (recordLate) marks.push_back("late");
    }
    bool flag = false;
    bool recordLate = false;
};

class TimedWorkTest : public testing::EngineFixture {
protected:
    // The base fixture is constructed before this member, so the engine is already up when the
    // object is created.
    Sequencer& sequencer = GameObject::Create("seq").AddComponent<Sequencer>();
};

TEST_F(TimedWorkTest, StartRunsUpToTheFirstWaitAndResumesWhenGameTimeHasPassed) {
    sequencer.StartCoroutine(sequencer.WaitThenMark(0.5f));
    EXPECT_EQ(sequencer.marks, std::vector<std::string>{"begin"});
    Step(5, 0.1);  // 0.5 s of game time after frame 5
    EXPECT_EQ(sequencer.marks.size(), 2u);
    EXPECT_EQ(sequencer.marks.back(), "after 5");
}

TEST_F(TimedWorkTest, GameTimeWaitsStandStillAtTimeScaleZeroButRealtimeWaitsDoNot) {
    engine().SetTimeScale(0.0f);
    sequencer.StartCoroutine(sequencer.WaitThenMark(0.2f));
    sequencer.StartCoroutine(sequencer.RealtimeThenMark(0.2f));
    // Ten frames are 1 s of real time, well past the 0.2 s wait, while game time has not moved at
    // all.
    Step(10, 0.1);
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"begin", "real"}));
    engine().SetTimeScale(1.0f);
    // Two frames of 0.1 s now cover the whole 0.2 s of the game time wait, which had made no
    // progress before.
    Step(2, 0.1);
    EXPECT_EQ(sequencer.marks.size(), 3u);
}

TEST_F(TimedWorkTest, ZeroSecondsAndNextFrameResumeOnTheFollowingFrameEvenAtTimeScaleZero) {
    engine().SetTimeScale(0.0f);
    sequencer.StartCoroutine(sequencer.EveryFrame());
    EXPECT_EQ(sequencer.marks.size(), 1u);
    Step(3);
    // One tick came from StartCoroutine itself and one from each of the three frames, which makes
    // 4.
    EXPECT_EQ(sequencer.marks.size(), 4u);
}

TEST_F(TimedWorkTest, WaitUntilIsCheckedOncePerFrameAfterUpdate) {
    sequencer.StartCoroutine(sequencer.UntilFlag());
    Step(3);
    EXPECT_TRUE(sequencer.marks.empty());
    sequencer.flag = true;
    sequencer.recordLate = true;
    Step();
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"flag", "late"})) << "resumed before LateUpdate";
}

TEST_F(TimedWorkTest, EndOfFrameResumesAfterLateUpdate) {
    sequencer.recordLate = true;
    Step();
    sequencer.marks.clear();
    sequencer.StartCoroutine(sequencer.AtEndOfFrame());
    Step();
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"late", "end"}));
}

TEST_F(TimedWorkTest, SequencesEndOnStopByNameDeactivationAndDestroy) {
    sequencer.StartCoroutine(sequencer.EveryFrame(), "ticker");
    // A name that is not running must leave the others alone; the count of 1 below confirms it.
    sequencer.StopCoroutine("other");
    Step();
    EXPECT_EQ(sequencer.runningCoroutineCount(), 1);
    sequencer.StopCoroutine("ticker");
    EXPECT_EQ(sequencer.runningCoroutineCount(), 0);

    sequencer.StartCoroutine(sequencer.EveryFrame());
    // Deactivation ends coroutines for good rather than pausing them, so the count drops at once.
    sequencer.gameObject().SetActive(false);
    EXPECT_EQ(sequencer.runningCoroutineCount(), 0);
    const size_t ticks = sequencer.marks.size();
    sequencer.gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(sequencer.marks.size(), ticks) << "reactivation does not restart them";

    sequencer.StartCoroutine(sequencer.StopsItself(), "self");
    Step(2);
    // Two frames are enough to resume a NextFrame wait, so a lost stop would show as "never" here.
    EXPECT_EQ(sequencer.marks.back(), "one");

    sequencer.StartCoroutine(sequencer.EveryFrame());
    Destroy(sequencer.gameObject());
    Step(2);  // must neither crash nor resume into a destroyed component
}

class EndCounter : public Component {
public:
    int ended = 0;
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
    Coroutine GameTimeWait(float seconds) {
        co_await WaitForSeconds(seconds);
        ++ended;
    }
    Coroutine RealtimeWait(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        ++ended;
    }
};

TEST_F(TimedWorkTest, EveryKindOfWaitEndsOnTheFrameThatReachesItDespiteFloatRounding) {
    // The frame counts are wait divided by frame, such as 0.1 / 0.02 = 5. The values have no exact
    // binary form: 0.1f is slightly more than 0.1, so a bare comparison with a double clock could
    // end the wait one frame late.
    const struct {
        double frame;
        float wait;
        int frames;
    } cases[] = {{0.02, 0.1f, 5}, {0.02, 1.0f, 50}, {0.1, 0.3f, 3}, {1.0 / 60, 0.5f, 30}, {0.05, 20.0f, 400}};
    enum class Kind { Sequence, RealtimeSequence, Invoke, DelayedDestroy };
    for (const auto& c : cases) {
        for (const Kind kind : {Kind::Sequence, Kind::RealtimeSequence, Kind::Invoke, Kind::DelayedDestroy}) {
            auto& counter = GameObject::Create("counter").AddComponent<EndCounter>();
            // Tells whether the object still lives. In the delayed destroy round the counter
            // reference is dead once the wait is over.
            const Ref<GameObject> object(counter.gameObject());
            switch (kind) {
            case Kind::Sequence: counter.StartCoroutine(counter.GameTimeWait(c.wait)); break;
            case Kind::RealtimeSequence: counter.StartCoroutine(counter.RealtimeWait(c.wait)); break;
            case Kind::Invoke: counter.Invoke("end", c.wait, [&counter] { ++counter.ended; }); break;
            case Kind::DelayedDestroy: Destroy(counter.gameObject(), c.wait); break;
            }
            // Asks only the Ref for a delayed destroy, because reading the counter then would
            // touch a deleted component.
            const auto ended = [&] { return kind == Kind::DelayedDestroy ? !object : counter.ended == 1; };
            const auto label = ::testing::Message() << c.wait << " s at " << c.frame << " s a frame, kind "
                                                    << static_cast<int>(kind);
            // One frame short of the goal, the wait must still be open: for the first case that is
            // 4 frames, or 0.08 of 0.1 s.
            Step(c.frames - 1, c.frame);
            EXPECT_FALSE(ended()) << label << ": ended early";
            Step(1, c.frame);
            EXPECT_TRUE(ended()) << label << ": ended late";
            if (object) Destroy(*object);
        }
    }
}

TEST_F(TimedWorkTest, NonFiniteTimeInputLeavesTheClocksRunning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float scale;
        double frame;
    } cases[] = {{"NaN time scale", nan, 0.1}, {"infinite time scale", inf, 0.1}, {"infinite frame", 1.0f, inf}};
    for (const auto& c : cases) {
        engine().SetTimeScale(c.scale);
        // One frame runs with the bad value before the scale is set back. Were NaN or infinity
        // added to a clock even once, no later frame could bring it back to a finite time.
        Step(1, c.frame);
        engine().SetTimeScale(1.0f);
        auto& counter = GameObject::Create("counter").AddComponent<EndCounter>();
        counter.StartCoroutine(counter.GameTimeWait(0.5f));
        counter.StartCoroutine(counter.RealtimeWait(0.5f));
        // Four frames reach 0.4 s and leave both 0.5 s waits open; the fifth ends both, so the
        // count goes from 0 straight to 2.
        Step(4, 0.1);
        EXPECT_EQ(counter.ended, 0) << c.name;
        Step(1, 0.1);
        EXPECT_EQ(counter.ended, 2) << c.name;
        // Five frames make 0.5 s, so 20 steps allow for a fixed step of up to 0.025 s.
        EXPECT_GE(counter.fixedSteps, 20) << c.name << ": physics steps go on";
        Destroy(counter.gameObject());
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Time scale nan ignored"));
}

TEST_F(TimedWorkTest, StartingOnAnInactiveObjectIsRefused) {
    sequencer.gameObject().SetActive(false);
    sequencer.StartCoroutine(sequencer.EveryFrame());
    // Not even the part before the first wait has run, otherwise one "tick" would be here.
    EXPECT_TRUE(sequencer.marks.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "inactive"));
}

TEST_F(TimedWorkTest, InvokeRunsOnceAfterItsDelayAndCanBeCancelledByName) {
    int calls = 0;
    sequencer.Invoke("bump", 0.3f, [&] { ++calls; });
    // The weight of 100 makes a call that was not cancelled stand out from a repeated "bump".
    sequencer.Invoke("other", 0.3f, [&] { calls += 100; });
    EXPECT_TRUE(sequencer.IsInvoking("bump"));
    sequencer.CancelInvoke("other");
    EXPECT_FALSE(sequencer.IsInvoking("other"));
    // Two frames reach 0.2 of 0.3 s; two more reach 0.4 s and leave a frame to spare.
    Step(2, 0.1);
    EXPECT_EQ(calls, 0);
    Step(2, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sequencer.IsInvoking("bump"));
    Step(10, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedWorkTest, RepeatingInvokeStopsWithItsComponent) {
    int calls = 0;
    sequencer.InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++calls; });
    Step(10, 0.1);
    // Ten frames at a 0.1 s interval allow about ten calls; asking for nine leaves one for
    // rounding.
    EXPECT_GE(calls, 9);
    Destroy(sequencer.gameObject());
    Step(1, 0.1);  // the destroy happens at the end of this frame
    // Read only after the frame of the destroy, because the call may still run in that frame.
    const int before = calls;
    Step(10, 0.1);
    EXPECT_EQ(calls, before);
}

// Leaves timed work behind as it goes: a sequence that destroys its own object at once, or an
// OnDestroy that asks for one more delayed call.
class LeavesWorkBehind : public Component {
public:
    // Null in the round with the sequence, so that OnDestroy asks for nothing there. Otherwise it
    // points to a counter in the test, which outlives the component.
    int* farewells = nullptr;
    Coroutine DestroyOwnObjectThenWait() {
        // Runs inside StartCoroutine, as the body goes on to its first wait at once, so the
        // component is deleted before that call returns.
        DestroyImmediate(gameObject());
        co_await NextFrame{};  // this component is gone: nothing of it may be touched from here on
    }
    void OnDestroy() override {
        // Captures a copy of the pointer instead of this, so the callback itself holds nothing of
        // the component.
        if (farewells) Invoke("farewell", 0.05f, [count = farewells] { ++*count; });
    }
};

TEST_F(TimedWorkTest, WorkLeftBehindByADeletedComponentNeverReachesIt) {
    for (const bool bySequence : {true, false}) {
        int farewells = 0;
        auto& leaver = GameObject::Create("leaver").AddComponent<LeavesWorkBehind>();
        Step();
        if (bySequence) {
            leaver.StartCoroutine(leaver.DestroyOwnObjectThenWait());
        } else {
            leaver.farewells = &farewells;
            Destroy(leaver.gameObject());
        }
        Step(10);  // with AddressSanitizer, any reach into the deleted component stops the test here
        EXPECT_EQ(GameObject::Find("leaver"), nullptr);
        EXPECT_EQ(farewells, 0) << "a delayed call ends with its component";
    }
}

TEST_F(TimedWorkTest, FrameTimeIsCappedAndScaled) {
    engine().SetTimeScale(0.5f);
    // The 2 s frame is cut to 1/3 s of unscaled time, and the scale of 0.5 then makes 1/6 s of
    // game time.
    Step(1, 2.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 6.0f);
}

}  // namespace
}  // namespace forecourt

namespace forecourt {
namespace {

class LateSystem : public EngineSystem {
public:
    explicit LateSystem(Engine&) {}
    int steps = 0;
    void FixedStepEvents(float) override { ++steps; }
};

// Game code run from a system's step (a trigger handler, say) may make the first instance of
// another system; the list of systems grows while it is being walked.
class SpawningSystem : public EngineSystem {
public:
    explicit SpawningSystem(Engine& engine) : engine_(engine) {}
    void FixedStepBodies(float) override {
        for (int i = 0; i < 8; ++i) engine_.System<LateSystem>();
    }

private:
    Engine& engine_;
};

class SystemsTest : public testing::EngineFixture {};

TEST_F(SystemsTest, ASystemMadeDuringAStepJoinsFromTheNextPass) {
    engine().System<SpawningSystem>();
    Step(1, 0.02);
    // Only a fixed step of the spawning system creates this one, so finding it also proves that
    // the frame held such a step.
    ASSERT_NE(engine().FindSystem<LateSystem>(), nullptr);
    Step(1, 0.02);
    // At least 1, not exactly 1, as the pass that created the system may or may not have reached
    // it already.
    EXPECT_GE(engine().FindSystem<LateSystem>()->steps, 1);
}

TEST_F(SystemsTest, EachEngineFindsOnlyItsOwnSystems) {
    LateSystem& first = engine().System<LateSystem>();
    {
        // Lives only within this block, next to the fixture's engine. The checks after the block
        // also show that its end leaves the first engine's systems in place.
        Engine other;
        EXPECT_EQ(other.FindSystem<LateSystem>(), nullptr);
        EXPECT_NE(&other.System<LateSystem>(), &first);
        other.System<SpawningSystem>();  // a class this engine meets first
        EXPECT_NE(other.FindSystem<SpawningSystem>(), nullptr);
    }
    EXPECT_EQ(engine().FindSystem<LateSystem>(), &first);
    EXPECT_EQ(engine().FindSystem<SpawningSystem>(), nullptr);
}

}  // namespace
}  // namespace forecourt
