// Escape, and a pad's B, close the top-most panel of the shift (the controls, the order window,
// the cash desk) before they open the pause menu; with the order window over the cash desk, the
// order window goes first.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameInput.h"
#include "platform/core/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInputRouter.h"
#include "shell/PauseMenu.h"
#include "shell/Select3d.h"
#include "shift/PlayerFixture.h"

namespace forecourt {
namespace {

// Plays the loaded shift through real input: a test opens a panel or dialog, sends a key, pad
// button or click, runs frames and then looks at which containers are active, whether the pause
// menu is open and how fast time runs. SetUp loads the shift once per test, so the table-driven
// passes inside one test share it and each has to end with the shift running again. GameInput
// objects are made locally after the load, on the fixture's engine.
class PanelsCloseTest : public testing::PlayerFixture {
protected:
    void SetUp() override { LoadShift(); }
    void OpenOrderWindow() {
        CarArrives(pump(0));
        StandAtPump(0);
        // A failed ASSERT only leaves this helper, not the test that called it; in the table test
        // the check that the panel is open is what stops the run.
        ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    }
    // An empty reference counts as closed, and is tested first so that it is not dereferenced.
    bool Open(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
    bool paused() { return PauseMenu::Instance->isOpen(); }
};

TEST_F(PanelsCloseTest, EachPanelClosesBeforeThePauseMenuOpens) {
    struct Case {
        const char* panel;
        std::function<void()> open;
        // A function rather than a stored reference, so the panel is looked up afresh after
        // opening and again after closing.
        std::function<Ref<GameObject>()> shownPanel;
        bool withPad;
    };
    auto* self = this;
    const Case cases[] = {
        {"controls", [self] { Select3d::Instance->ShowSelectControls(); }, [] { return Select3d::Instance->controlContainer; }, false},
        {"controls by pad", [self] { Select3d::Instance->ShowSelectControls(); }, [] { return Select3d::Instance->controlContainer; }, true},
        {"order window", [self] { self->OpenOrderWindow(); }, [self] { return self->game().windowTakeOrder; }, false},
        {"cash desk", [self] { self->game().BtnOpenKassa(); }, [self] { return self->game().kassaUI; }, true},
    };
    for (const Case& c : cases) {
        // Each pass gets its own input, so no held key carries over; the shift itself does carry
        // over.
        GameInput input(engine());
        const auto back = [&] {
            if (c.withPad) {
                // Down and up both arrive before the frame runs, so a press shorter than one frame
                // has to count.
                input.pad().Button(PadButton::B, true);
                input.pad().Button(PadButton::B, false);
            } else {
                input.KeyDown("Escape");
                input.KeyUp("Escape");
            }
            Frames(1);
        };
        c.open();
        Frames(1);
        ASSERT_TRUE(Open(c.shownPanel())) << c.panel;
        back();
        EXPECT_FALSE(Open(c.shownPanel())) << c.panel << " closes first";
        EXPECT_FALSE(paused()) << c.panel;
        EXPECT_TRUE(Open(Select3d::Instance->gameContainer)) << "back to the shift from the " << c.panel;
        // Escape is used here even for the pad cases, because B only backs out and would not open
        // the pause menu.
        input.KeyDown("Escape");
        input.KeyUp("Escape");
        Frames(1);
        EXPECT_TRUE(paused()) << "then Escape pauses, after the " << c.panel;
        // The next case plays on in this same shift: a menu left open would fail its check that
        // nothing is paused.
        PauseMenu::Instance->Resume();
        Frames(1);
        WalkAway();
    }
}

TEST_F(PanelsCloseTest, ClosingTheOrderWindowLeavesTheCarWaitingForItsOrder) {
    OpenOrderWindow();
    GameInput input(engine());
    // The key is not released during the four frames, so the press alone has to close the window,
    // and holding it must not disturb the waiting car.
    input.KeyDown("Escape");
    Frames(4);
    EXPECT_EQ(pump(0).state, StateHoseFuel::WaitTakingOrder);
    EXPECT_TRUE(Shown(game().BtnOpenWindowTakeOrderUI)) << "the order can be taken again";
    EXPECT_TRUE(StickShown()) << "walking again";
}

// Ending early throws the waiting cars away, so the HUD's button asks first; every way of saying
// no goes straight back to the running shift, not to the pause menu.
TEST_F(PanelsCloseTest, TheHudsEndShiftButtonAsksFirstAndOnlyTheConfirmationEndsTheShift) {
    Frames(1);
    GameObject* button = GameObject::Find("ShiftScreen/BtnEndShift");
    ASSERT_NE(button, nullptr);
    GameInput input(engine());
    const struct {
        const char* way;
        std::function<void()> keepPlaying;
    } ways[] = {
        {"Keep playing", [] { UIInputRouter::ClickObject(*GameObject::Find("PauseScreen/Pause/EndShiftDialog/ConfirmPanel/BtnKeepPlaying")); }},
        {"Escape", [&] { input.KeyDown("Escape"); input.KeyUp("Escape"); }},
        {"pad B", [&] { input.pad().Button(PadButton::B, true); input.pad().Button(PadButton::B, false); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        EXPECT_TRUE(UIInputRouter::ClickObject(*button));
        Frames(1);
        EXPECT_TRUE(game().isStarted) << "a press alone ends nothing";
        EXPECT_FALSE(Select3d::Instance->endGameContainer->activeSelf());
        EXPECT_TRUE(PauseMenu::Instance->endShiftDialog->activeInHierarchy());
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the shift waits for the answer";
        // Each answer must leave the shift running at normal speed, since the next pass presses
        // the same End shift button again.
        way.keepPlaying();
        Frames(1);
        EXPECT_FALSE(PauseMenu::Instance->isOpen()) << "back to play, not to the menu";
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(game().isStarted);
    }
    EXPECT_TRUE(UIInputRouter::ClickObject(*button));
    Frames(1);
    EXPECT_TRUE(UIInputRouter::ClickObject(*GameObject::Find("PauseScreen/Pause/EndShiftDialog/ConfirmPanel/BtnConfirmEndShift")));
    // No frame runs between the click and these checks, so the confirmation has to end the shift
    // within the click itself. Time stays stopped, now under the result screen.
    EXPECT_FALSE(game().isStarted);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Select3d::Instance->endGameContainer->activeSelf());
}

}  // namespace
}  // namespace forecourt
