// The focus ring on the real shift scene's pause menu: it only lands on buttons a tap would reach,
// walks them in reading order, follows the arrows, and presses through the tap path.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouchArea.h"
#include "platform/ui/UIWidget.h"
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
    ring().Drop();  // as the mouse takes it away from where the window put it
    ring().Move(FocusMove::Next);
    EXPECT_EQ(Focused(), "BtnTakeOrderCar") << "not End shift, which reads first at the top of the HUD";
    ring().Move(FocusMove::Up);
    EXPECT_NE(Focused(), "BtnTakeOrderCar") << "the HUD around the window is still reachable";
}

TEST_F(FocusRingTest, TheResultScreenOffersItsWayBackAndNothingElse) {
    LoadShift();
    PauseMenu::Instance->Open();
    PauseMenu::Instance->AskEndShift();
    PauseMenu::Instance->EndShift();
    Frames(1);
    // The dim layer over the shift takes every tap but is no stop of its own.
    for (FocusMove move : {FocusMove::Next, FocusMove::Next, FocusMove::Previous, FocusMove::Down}) {
        ring().Move(move);
        EXPECT_EQ(Focused(), "BtnBackToMap");
    }
}

TEST_F(FocusRingTest, AnArrowGoesToTheButtonAheadBeforeANearerOneOffToTheSide) {
    LoadShift();
    // A screen of its own over the shift: a top bar's first and last button, and a marker just
    // below and right of the first (as the map lays them out).
    GameObject& screen = GameObject::Create("Screen");
    screen.AddComponent<UIRoot>().depth = 50;
    GameObject& cover = GameObject::Create("Cover", screen);
    cover.AddComponent<UIWidget>().SetSize(4000, 4000);
    cover.AddComponent<UITouchArea>().size = Vector2(4000.0f, 4000.0f);
    const auto button = [&](const char* name, float x, float y) {
        GameObject& object = GameObject::Create(name, screen);
        object.transform().SetLocalPosition(Vector3(x, y, 0.0f));
        auto& look = object.AddComponent<UISprite>();
        look.spriteName = UISprite::kPlainPicture;
        look.SetSize(120, 50);
        object.AddComponent<UIButton>().onClick.Add([] {});
    };
    button("TopLeft", -470.0f, 330.0f);
    button("TopRight", 560.0f, 330.0f);
    button("Marker", -380.0f, 210.0f);
    Frames(1);
    ring().Move(FocusMove::Next);
    ASSERT_EQ(Focused(), "TopLeft");
    ring().Move(FocusMove::Right);
    EXPECT_EQ(Focused(), "TopRight");
    ring().Move(FocusMove::Down);
    EXPECT_EQ(Focused(), "Marker") << "off to the side, but the only button below";
}

TEST_F(FocusRingTest, PressingTheFocusedButtonTapsItAndTheRingGoesIntoWhatOpened) {
    LoadShift();
    PauseMenu::Instance->Open();
    Frames(1);
    ring().Move(FocusMove::Next);
    ring().Move(FocusMove::Down);
    ASSERT_TRUE(ring().Press());
    EXPECT_TRUE(PauseMenu::Instance->options->isShown());
    Frames(1);
    // Its button is under the options now: the ring went in with them.
    ASSERT_TRUE(ring().isShown());
    EXPECT_NE(ring().focused()->gameObject().GetComponentInParent<OptionsScreen>(), nullptr);
}

}  // namespace
}  // namespace forecourt
