// The shift's screen switcher: the carousel's moves (and its index kept inside short lists), the
// result screen, and opening the shift exactly once on the real shift scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Settings.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "rewards/BestScore.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/SoundPlayer.h"
#include "shell/Select3d.h"
#include "shift/ShiftFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

// Builds a bare screen switcher with plain objects for its screens and a chosen number of carousel
// items, so the index rules can be checked without the shift scene. A test calls Make, moves the
// carousel and reads Active.
class Select3dTest : public testing::EngineFixture {
protected:
    // Each call starts a new item list, so after a second Make, Active reports on the newest
    // switcher only. The pointer carries the result out of the inner block, because the scope has
    // to close before Step runs.
    Select3d& Make(int items) {
        objects.clear();
        Select3d* made = nullptr;
        {
            // Build adds the component first and fills its fields afterwards, so the scope spans
            // the whole wiring.
            Engine::BuildScope scope(engine());
            made = &Build(items);
        }
        Step();  // runs its start
        return *made;
    }
    Select3d& Build(int items) {
        GameObject& object = GameObject::Create("Select3d");
        for (int i = 0; i < items; ++i) {
            GameObject& item = GameObject::Create("Item" + std::to_string(i));
            // Items begin hidden, so any item found active later was switched on by the switcher.
            item.SetActive(false);
            objects.emplace_back(item);
        }
        Select3d& made = object.AddComponent<Select3d>();
        made.selectItems = objects;
        made.JoyStick = GameObject::Create("JoyStick");
        made.gameContainer = GameObject::Create("Game");
        made.endGameContainer = GameObject::Create("End");
        made.endGameContainer->SetActive(false);
        made.selectContainer = GameObject::Create("Select");
        made.controlContainer = GameObject::Create("Control");
        return made;
    }
    // Gives the indices of all active items, not just the first, so a move that forgets to hide
    // the item it leaves shows up as two entries.
    std::vector<int> Active() const {
        std::vector<int> active;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) active.push_back(static_cast<int>(i));
        return active;
    }

    // The same objects the switcher holds in selectItems, kept here so tests can see what it did
    // to them.
    std::vector<Ref<GameObject>> objects;
};

TEST_F(Select3dTest, TheStartShowsTheGameWithTheJoystickAndLeavesItemSix) {
    Select3d& screens = Make(7);
    // The highest valid index, one less than the item count: 7 items give 6, an empty list gives
    // -1.
    EXPECT_EQ(screens.maxIndex(), 6);
    EXPECT_EQ(screens.itemIndex, 6);
    EXPECT_TRUE(screens.gameContainer->activeSelf());
    EXPECT_FALSE(screens.selectContainer->activeSelf());
    EXPECT_FALSE(screens.controlContainer->activeSelf());
    EXPECT_TRUE(screens.JoyStick->activeSelf());
    EXPECT_EQ(Active(), std::vector<int>{0}) << "the first item is activated when created";
}

TEST_F(Select3dTest, CarouselMovesWrapAroundTheEnds) {
    Select3d& screens = Make(7);
    // From 6, the last index, a step right wraps to 0 and prevIndex keeps the 6 that was left.
    screens.SwitchRight();
    EXPECT_EQ(screens.prevIndex(), 6);
    EXPECT_EQ(screens.itemIndex, 0);
    EXPECT_FALSE(objects[6]->activeSelf());
    EXPECT_TRUE(objects[0]->activeSelf());

    // The index is set by hand to start a step left from the top end: 6 goes to 5 with no wrap.
    // Setting it to 0 below tests the other end, where left wraps to 6.
    screens.itemIndex = 6;
    screens.SwitchLeft();
    EXPECT_EQ(screens.prevIndex(), 6);
    EXPECT_EQ(screens.itemIndex, 5);
    EXPECT_TRUE(objects[5]->activeSelf());
    screens.itemIndex = 0;
    screens.SwitchLeft();
    EXPECT_EQ(screens.itemIndex, 6);
}

TEST_F(Select3dTest, AShortCarouselKeepsItsIndexInsideTheList) {
    Select3d& screens = Make(3);
    screens.SwitchRight();  // leaves index 6, which three items do not have
    EXPECT_EQ(screens.itemIndex, 0);
    EXPECT_EQ(Active(), std::vector<int>{0});
    // Left from 0 wraps to this list's own last index, 2, and item 0 is hidden again.
    screens.SwitchLeft();
    EXPECT_EQ(screens.itemIndex, 2);
    EXPECT_EQ(Active(), std::vector<int>{2});

    // With no items there is no index to wrap to, so both moves must return without touching the
    // list.
    Select3d& empty = Make(0);
    empty.SwitchLeft();
    empty.SwitchRight();
    EXPECT_EQ(empty.maxIndex(), -1);
}

TEST_F(Select3dTest, ShowGameOverHidesTheJoystickEvenIfADialogShowedIt) {
    Select3d& screens = Make(7);
    // Set by hand so the check below cannot pass merely because the joystick was already hidden.
    screens.JoyStick->SetActive(true);
    screens.ShowGameOver();
    EXPECT_TRUE(screens.endGameContainer->activeSelf());
    EXPECT_FALSE(screens.gameContainer->activeSelf());
    EXPECT_FALSE(screens.controlContainer->activeSelf());
    EXPECT_FALSE(screens.JoyStick->activeSelf());
}

// ---------------------------------------------------------------- on the shift scene

class Select3dShiftTest : public testing::ShiftFixture {
protected:
    // Counts openings by the log lines that begin with "Shift opened"; rfind with position 0
    // matches at the start only, so any text may follow. The cast lets a const method call log(),
    // which is only read here.
    int opens() const {
        const auto& lines = const_cast<Select3dShiftTest*>(this)->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogLine& line) {
            return line.text.rfind("Shift opened", 0) == 0;
        }));
    }
};

TEST_F(Select3dShiftTest, TheShiftOpensExactlyOnceAndTheResultShowsItsEarnings) {
    Settings::SetInt(BestScore::kRecordKey, 100);  // earned in earlier shifts and on the map
    // With false the shift is not opened by the load, so the scene's own first frame has to do it.
    LoadShift(false);
    EXPECT_EQ(opens(), 0);
    Frames(1);
    EXPECT_EQ(opens(), 1);
    EXPECT_TRUE(game().isStarted);
    Frames(120);
    EXPECT_EQ(opens(), 1);

    // Two separate amounts, so the result must show their sum: 37 + 5 = 42. The record stored
    // before the load grows by the same sum, 100 + 42 = 142.
    game().AddScore(37);
    game().AddScore(5);
    GameObject* endShift = GameObject::Find("ShiftScreen/BtnEndShift");
    ASSERT_NE(endShift, nullptr);
    UIInputRouter::ClickObject(*endShift);
    Frames(1);
    // The first click only brings up the question; this one confirms it and ends the shift.
    UIInputRouter::ClickObject(*GameObject::Find("PauseScreen/Pause/EndShiftDialog/ConfirmPanel/BtnConfirmEndShift"));
    Frames(60);
    EXPECT_EQ(opens(), 1) << "nothing opens the ended shift again";
    Select3d& screens = *Select3d::Instance;
    EXPECT_TRUE(screens.endGameContainer->activeSelf());
    EXPECT_FALSE(screens.JoyStick->activeSelf());
    EXPECT_EQ(screens.resultScoreLabel->text, "42");
    EXPECT_EQ(screens.resultEarnedLabel->text, "42");
    // Compared with the live currency, since this test sets no starting balance.
    EXPECT_EQ(screens.resultBalanceLabel->text, std::to_string(RewardedVideoController::Instance->currency));
    EXPECT_NE(GameObject::Find("ResultScreen/ResultPanel/BtnBackToMap"), nullptr);
    EXPECT_EQ(Settings::GetInt(BestScore::kRecordKey), 142);
    UILabel* total = GameObject::Find("ResultScreen/ResultPanel/ResultTotal")->GetComponent<UILabel>();
    EXPECT_EQ(total->text, "142") << "the total is refreshed when the result is shown";
}

TEST_F(Select3dShiftTest, TheResultRainsConfettiAndPlaysItsJingleWhileGameTimeStandsStill) {
    std::vector<std::string> started;
    // Set before the scene loads, so starts are recorded from the beginning. The backend is moved
    // away, which is why the test reads them through its own vector.
    engine().System<AudioSystem>().SetBackend(std::make_unique<testing::RecordingAudioBackend>(started));
    LoadShift();
    Select3d& screens = *Select3d::Instance;
    ASSERT_TRUE(screens.confetti);
    EXPECT_FALSE(screens.confetti->activeSelf()) << "no confetti during the shift";
    ShiftPart<Game3d>().AddScore(40);  // confetti only for a shift that earned something
    UIInputRouter::ClickObject(*GameObject::Find("ShiftScreen/BtnEndShift"));
    Frames(1);
    UIInputRouter::ClickObject(*GameObject::Find("PauseScreen/Pause/EndShiftDialog/ConfirmPanel/BtnConfirmEndShift"));
    Frames(1);
    // Required before the checks below: with the scale at 0, whatever still moves or runs out must
    // be using real time.
    ASSERT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(screens.confetti->activeSelf());
    EXPECT_EQ(std::count(started.begin(), started.end(), "shift_over"), 1);

    // Before the eyes of the camera that shows the end.
    const Transform& eye = Camera::main()->transform();
    const Vector3 toConfetti = screens.confetti->transform().position() - eye.position();
    // The dot product with the forward direction measures only the distance straight ahead of the
    // camera, so sideways and vertical offsets do not count.
    EXPECT_NEAR(glm::dot(toConfetti, eye.forward()), screens.confettiOffset.z, 1e-3f);

    const auto emitters = screens.confetti->GetComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(emitters.empty());
    Frames(64);  // a second of real time, none of game time
    ASSERT_GT(emitters.front()->particleCount(), 0) << "paused, the confetti still rains";
    // A copy of the position, to compare with the same slot after 8 more frames, about an eighth
    // of a second at 64 frames a second.
    const Vector3 before = emitters.front()->particles().front().position;
    Frames(8);
    EXPECT_GT(glm::distance(emitters.front()->particles().front().position, before), 0.01f);

    SoundPlayer& player = *SoundPlayer::Instance;
    // Were the jingle's object timed by game time, it would never go while the scale is 0 and the
    // count would stay above zero.
    EXPECT_EQ(player.oneShotCount(), 0) << "the jingle's object went after its length of real time";
}

}  // namespace
}  // namespace forecourt
