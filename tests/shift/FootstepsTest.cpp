// Footsteps follow the walk: one step per stride covered, faster walking steps faster, standing
// and being put somewhere play nothing; the real player steps as it walks the forecourt.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/movement/InputAxes.h"
#include "shift/Footsteps.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"
#include "ShiftFixture.h"

namespace forecourt {
namespace {

// Moves a bare walker a fixed distance per frame and compares the clips started with the strides
// covered, then does the same with the real player driven by the move axis. Walker must run before
// Walk, as it installs the backend that writes each started clip's name into started_.
class FootstepsTest : public testing::EngineFixture {
protected:
    Footsteps& Walker() {
        engine().System<AudioSystem>().SetBackend(std::make_unique<testing::RecordingAudioBackend>(started_));
        GameObject& walker = GameObject::Create("walker");
        Footsteps& steps = walker.AddComponent<Footsteps>();
        steps.source = walker.AddComponent<AudioSource>();
        for (const char* name : {"step_1", "step_2", "step_3"}) steps.steps.push_back(AudioClip::Create(name, 0.2f));
        steps.strideLength = 0.75f;
        // One frame at the starting point, so the component has run before the first move.
        Step(1);
        return steps;
    }
    // Moves the walker by `perFrame` each frame for `frames` frames of a 60th of a second.
    void Walk(Footsteps& steps, const Vector3& perFrame, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            steps.transform().SetPosition(steps.transform().position() + perFrame);
            Step(1);
        }
    }

    std::vector<std::string> started_;
};

TEST_F(FootstepsTest, OneStepPerStrideSoFasterWalkingStepsFaster) {
    struct Case {
        const char* walk;
        Vector3 perFrame;  // for a little over three seconds
        int steps;
    };
    // Over 190 frames, 0.025 m a frame makes 4.75 m, or 6.3 strides of 0.75 m, so 6 steps. The
    // diagonal is 0.05 m a frame, 9.5 m or 12.7 strides, so 12. The last row covers 9.5 m of
    // height, which counts for nothing.
    const Case cases[] = {
        {"standing", Vector3(0.0f), 0},
        {"walking at 1.5 m/s", Vector3(0.025f, 0.0f, 0.0f), 6},
        {"running at 3 m/s, diagonally", Vector3(0.05f * 0.6f, 0.0f, 0.05f * 0.8f), 12},
        {"only up and down", Vector3(0.0f, 0.05f, 0.0f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        // The list outlives each row's walker and would otherwise add up across rows.
        started_.clear();
        Footsteps& steps = Walker();
        Walk(steps, c.perFrame, 190);
        EXPECT_EQ(steps.stepsTaken(), c.steps);
        EXPECT_EQ(static_cast<int>(started_.size()), c.steps);
        Destroy(steps.gameObject());
        Step(1);
    }
}

TEST_F(FootstepsTest, TheClipsTakeTurnsAndBeingPutElsewhereIsNoStep) {
    Footsteps& steps = Walker();
    // Counted as walking, 40 m would be 53 strides.
    steps.transform().SetPosition(Vector3(40.0f, 0.0f, 0.0f));
    Step(1);
    EXPECT_TRUE(started_.empty());
    Walk(steps, Vector3(0.05f, 0.0f, 0.0f), 62);  // 3.1 m: four strides
    EXPECT_EQ(started_, (std::vector<std::string>{"step_1", "step_2", "step_3", "step_1"}));
}

class PlayerFootstepsTest : public testing::ShiftFixture {};

TEST_F(PlayerFootstepsTest, ThePlayerStepsAsTheyWalkTheForecourtAndNotWhileStanding) {
    std::vector<std::string> started;
    engine().System<AudioSystem>().SetBackend(std::make_unique<testing::RecordingAudioBackend>(started));
    LoadShift();
    GameObject& player = *game().player;
    const auto steps = [&started] {
        // The scene's other sounds land in the same list, so only names that begin with "step_"
        // count.
        return std::count_if(started.begin(), started.end(), [](const std::string& name) { return name.rfind("step_", 0) == 0; });
    };
    Frames(64);
    EXPECT_EQ(steps(), 0) << "standing";
    const Vector3 from = player.transform().position();
    InputAxes& axes = engine().System<InputAxes>();
    for (int frame = 0; frame < 128; ++frame) {
        axes.Set(InputAxes::kVertical, 1.0f);
        Frames(1);
    }
    axes.Set(InputAxes::kVertical, 0.0f);
    const Vector3 to = player.transform().position();
    // Ground distance only, as height makes no steps.
    const float walked = glm::length(Vector2(to.x - from.x, to.z - from.z));
    ASSERT_GT(walked, 2.0f);
    const float stride = player.GetComponent<Footsteps>()->strideLength;
    // The unfinished last stride plays nothing: 2.9 m at a stride of 0.75 m is 3.87 strides but 3
    // steps.
    EXPECT_NEAR(static_cast<float>(steps()), walked / stride, 1.0f);
    const auto afterWalk = steps();
    Frames(64);
    EXPECT_EQ(steps(), afterWalk);
}

}  // namespace
}  // namespace forecourt
