// Escape, and a pad's B, close the top-most panel of the shift (the controls, the order window,
// the cash desk) before they open the pause menu; with the order window over the cash desk, the
// order window goes first.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameInput.h"
#include "platform/ui/UIButton.h"
#include "shell/PauseMenu.h"
#include "shell/Select3d.h"
#include "shift/PlayerFixture.h"

namespace forecourt {
namespace {

class PanelsCloseTest : public testing::PlayerFixture {
protected:
    void SetUp() override { LoadShift(); }
    void OpenOrderWindow() {
        CarArrives(pump(0));
        StandAtPump(0);
        ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
    }
    bool Open(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
    bool paused() { return PauseMenu::Instance->isOpen(); }
};

TEST_F(PanelsCloseTest, EachPanelClosesBeforeThePauseMenuOpens) {
    struct Case {
        const char* panel;
        std::function<void()> open;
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
        GameInput input(engine());
        const auto back = [&] {
            if (c.withPad) {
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
        input.KeyDown("Escape");
        input.KeyUp("Escape");
        Frames(1);
        EXPECT_TRUE(paused()) << "then Escape pauses, after the " << c.panel;
        PauseMenu::Instance->Resume();
        Frames(1);
        WalkAway();
    }
}

TEST_F(PanelsCloseTest, ClosingTheOrderWindowLeavesTheCarWaitingForItsOrder) {
    OpenOrderWindow();
    GameInput input(engine());
    input.KeyDown("Escape");
    Frames(4);
    EXPECT_EQ(pump(0).state, StateHoseFuel::WaitTakingOrder);
    EXPECT_TRUE(Shown(game().BtnOpenWindowTakeOrderUI)) << "the order can be taken again";
    EXPECT_TRUE(StickShown()) << "walking again";
}

}  // namespace
}  // namespace forecourt
