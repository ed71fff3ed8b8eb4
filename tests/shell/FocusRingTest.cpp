// The focus ring on the real shift scene's pause menu: it only lands on buttons a tap would reach,
// walks them in reading order, follows the arrows, and presses through the tap path.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "shell/FocusRing.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftFixture.h"

namespace forecourt {
namespace {

class FocusRingTest : public testing::ShiftFixture {
protected:
    FocusRing& ring() { return *FocusRing::Instance; }
    std::string Focused() { return ring().focused() ? ring().focused()->gameObject().name : std::string("<none>"); }
};

TEST_F(FocusRingTest, TheRingStaysOnTheTopDialogAndWalksItInReadingOrder) {
    LoadShift();
    PauseMenu::Instance->Open();
    Frames(1);
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnResume") << "the first move shows the ring on the top button";
    ring().Move(FocusMove::Down);
    EXPECT_EQ(Focused(), "BtnOptions");
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnEndShift");
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnQuitToMap");
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnResume") << "Tab wraps round; the HUD under the menu is out of reach";
    ring().Move(FocusMove::Up);
    EXPECT_EQ(Focused(), "BtnResume") << "nothing above: the ring stays";
    ring().Move(FocusMove::Previous);
    EXPECT_EQ(Focused(), "BtnQuitToMap");
}

TEST_F(FocusRingTest, ADialogBesideTheHudTakesTheFirstStopAndTheHudStaysReachable) {
    LoadShift();
    game().windowTakeOrder->SetActive(true);
    Frames(1);
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnTakeOrderCar") << "not End shift, which reads first at the top of the HUD";
    ring().Move(FocusMove::Up);
    EXPECT_NE(Focused(), "BtnTakeOrderCar") << "the HUD around the window is still reachable";
}

TEST_F(FocusRingTest, PressingTheFocusedButtonTapsItAndTheRingLeavesAHiddenOne) {
    LoadShift();
    PauseMenu::Instance->Open();
    Frames(1);
    ring().Move(FocusMove::Next);
    ring().Move(FocusMove::Down);
    ASSERT_TRUE(ring().Press());
    EXPECT_TRUE(PauseMenu::Instance->options->isShown());
    Frames(1);
    EXPECT_FALSE(ring().isShown()) << "its button is under the options now";
    ring().Move(FocusMove::Next);
    ASSERT_TRUE(ring().isShown());
    EXPECT_NE(ring().focused()->gameObject().GetComponentInParent<OptionsScreen>(), nullptr);
}

}  // namespace
}  // namespace forecourt
