/*
 * Sends taps through the input router and checks which object receives them. The fixture's two
 * overlapping buttons each count their clicks, so a test sees both who got a tap and who did not,
 * while the router's return value tells whether the tap was taken. The tests vary depth, draw
 * order, enabled state, touch areas, roots, rotation and clipping, and then what handlers may
 * destroy while the router is at work.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Template.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITouchArea.h"

namespace forecourt::testing {
namespace {

// Two 200x100 buttons overlapping in the middle of the screen: "Low" reaches from x -150 to 50,
// "High" from -50 to 150 (root space).
class UIInputRouterTest : public UiFixture {
protected:
    UIInputRouterTest()
        : low_(AddButton("Low", {-50, 0}, 200, 100, 1, lowClicks_)),
          high_(AddButton("High", {50, 0}, 200, 100, 2, highClicks_)) {}

    static bool ClickAt(float x, float y) { return UIInputRouter::Click(Screen(x, y)); }

    // The counters stand before the buttons because members are initialised in declaration order
    // and the constructor hands them to AddButton.
    int lowClicks_ = 0;
    int highClicks_ = 0;
    UIButton& low_;
    UIButton& high_;
};

TEST_F(UIInputRouterTest, TheOverlapGoesToTheHigherDepth) {
    EXPECT_TRUE(ClickAt(0, 0));
    EXPECT_EQ(highClicks_, 1);
    EXPECT_EQ(lowClicks_, 0);
    EXPECT_TRUE(ClickAt(-120, 0));
    EXPECT_EQ(lowClicks_, 1);
    EXPECT_FALSE(ClickAt(300, 0));
    EXPECT_EQ(highClicks_ + lowClicks_, 2);
}

TEST_F(UIInputRouterTest, AtEqualDepthTheOneDrawnLaterWins) {
    // Both buttons now have depth 2, and "High" wins as the later sibling. Moving it to index 0
    // makes "Low" the one drawn later.
    low_.GetComponent<UIWidget>()->depth = 2;
    ClickAt(0, 0);
    EXPECT_EQ(highClicks_, 1);
    high_.transform().SetSiblingIndex(0);
    ClickAt(0, 0);
    EXPECT_EQ(lowClicks_, 1);
}

TEST_F(UIInputRouterTest, ADisabledButtonLetsTheTapThroughAndIsDrawnGrey) {
    high_.SetIsEnabled(false);
    EXPECT_TRUE(ClickAt(0, 0));
    EXPECT_EQ(highClicks_, 0);
    EXPECT_EQ(lowClicks_, 1);
    EXPECT_FALSE(ClickAt(100, 0));  // only the disabled one there
    for (const UIDrawItem& item : ui().BuildDrawList()) {
        const float expected = item.widget->objectName() == "High" ? 0.5f : 1.0f;
        EXPECT_EQ(item.color, Color(expected, expected, expected, 1.0f)) << item.widget->objectName();
    }
    high_.SetIsEnabled(true);
    ClickAt(100, 0);
    EXPECT_EQ(highClicks_, 1);
}

TEST_F(UIInputRouterTest, HiddenObjectsAndDisabledButtonComponentsTakeNoTaps) {
    high_.gameObject().SetActive(false);
    ClickAt(0, 0);
    EXPECT_EQ(lowClicks_, 1);
    low_.SetEnabled(false);
    EXPECT_FALSE(ClickAt(0, 0));
    EXPECT_EQ(lowClicks_, 1);
}

// The touch area takes the tap without any button, so the click returns true though no counter
// moves. With the area off, the backdrop's widget alone does not block, despite its higher depth.
TEST_F(UIInputRouterTest, ABackdropWithATouchAreaStopsTapsUntilItIsSwitchedOff) {
    UISprite& backdrop = AddWidget("Backdrop", {0, 0}, 1280, 720, 10);
    auto& area = backdrop.gameObject().AddComponent<UITouchArea>();
    area.MatchWidget();
    EXPECT_TRUE(ClickAt(0, 0));
    EXPECT_EQ(highClicks_ + lowClicks_, 0);
    area.SetEnabled(false);
    ClickAt(0, 0);
    EXPECT_EQ(highClicks_, 1);
}

TEST_F(UIInputRouterTest, ATouchAreaReplacesTheWidgetRectangle) {
    auto& area = high_.gameObject().AddComponent<UITouchArea>();
    area.size = {20, 20};
    // The centre is relative to the button at x 50, so the area covers x 130 to 150. A tap at 60
    // is on the drawn button but outside the area, and past the right edge of "Low" at 50, so
    // nothing takes it.
    area.center = {90, 0};
    ClickAt(0, 0);
    EXPECT_EQ(lowClicks_, 1);
    ClickAt(140, 0);
    EXPECT_EQ(highClicks_, 1);
    EXPECT_FALSE(ClickAt(60, 0));
}

TEST_F(UIInputRouterTest, AnOverlayRootIsAboveWhateverTheDepths) {
    // The root's depth is compared before the widgets' own, so a button at -5 on this root beats
    // one at 2 on the other.
    auto& overlay = GameObject::Create("Overlay").AddComponent<UIRoot>();
    overlay.depth = 1;
    int overlayClicks = 0;
    AddButton("Close", {0, 0}, 50, 50, -5, overlayClicks, &overlay.gameObject());
    ClickAt(0, 0);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(highClicks_, 0);
}

TEST_F(UIInputRouterTest, ARotatedButtonIsHitWhereItIsDrawn) {
    int clicks = 0;
    UIButton& needle = AddButton("Needle", {400, 0}, 200, 20, 0, clicks);
    // Turned upright, the needle covers x 390 to 410 and y -100 to 100. The tap at (480, 0) would
    // only hit its unrotated rectangle.
    needle.transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(ClickAt(400, 80));
    EXPECT_FALSE(ClickAt(480, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputRouterTest, ClickObjectGoesThroughTheSamePath) {
    EXPECT_TRUE(UIInputRouter::ClickObject(high_.gameObject()));
    EXPECT_EQ(highClicks_, 1);
    // The middle of "Low" lies on the edge of "High", which is drawn over it.
    EXPECT_FALSE(UIInputRouter::ClickObject(low_.gameObject()));
    EXPECT_EQ(lowClicks_, 0);
    // The tap is really delivered even when it misses the object asked for: the false result above
    // still cost "High" a click.
    EXPECT_EQ(highClicks_, 2);

    // Covered by a dialog: the tap lands on the dialog, as a player's would.
    int dialogClicks = 0;
    AddButton("Dialog", {50, 0}, 400, 300, 20, dialogClicks);
    EXPECT_FALSE(UIInputRouter::ClickObject(high_.gameObject()));
    EXPECT_EQ(highClicks_, 2);
    EXPECT_EQ(dialogClicks, 1);

    // For a hidden object no tap is sent at all, so the dialog lying over its place counts nothing
    // more.
    high_.gameObject().SetActive(false);
    EXPECT_FALSE(UIInputRouter::ClickObject(high_.gameObject()));
    EXPECT_EQ(dialogClicks, 1);
}

TEST_F(UIInputRouterTest, HandlersOfDestroyedTargetsAreSkipped) {
    GameObject& panel = GameObject::Create("Panel");
    auto& owner = panel.AddComponent<UITouchArea>();
    int panelCalls = 0;
    // The handler is tied to its owner and falls silent once the owner is destroyed; the button's
    // own counting handler still runs.
    high_.onClick.Add(owner, [&panelCalls] { ++panelCalls; });
    DestroyImmediate(panel);
    ClickAt(100, 0);
    EXPECT_EQ(panelCalls, 0);
    EXPECT_EQ(highClicks_, 1);
}

TEST_F(UIInputRouterTest, AHandlerMayDestroyItsOwnButton) {
    int later = 0;
    // Destroying the button in the middle of its click drops the handlers after this one, yet the
    // tap counts as taken. From then on high_ refers to a destroyed object and must not be used.
    high_.onClick.Add([this] { DestroyImmediate(high_.gameObject()); });
    high_.onClick.Add([&later] { ++later; });
    EXPECT_TRUE(ClickAt(100, 0));
    EXPECT_EQ(later, 0);
    ClickAt(0, 0);
    EXPECT_EQ(lowClicks_, 1);
}

TEST_F(UIInputRouterTest, ButtonsScrolledOutOfTheViewportCannotBeTapped) {
    UIWidget& viewport = AddWidget<UIWidget>("List", {0, 250}, 200, 100);
    auto& view = viewport.gameObject().AddComponent<UIScrollView>();
    GameObject& content = GameObject::Create("Content", viewport.gameObject());
    int insideClicks = 0;
    int outsideClicks = 0;
    AddButton("Inside", {0, 0}, 100, 40, 0, insideClicks, &content);
    // The viewport covers y 200 to 300. This button's middle is at 250 - 80 = 170 and its top at
    // 190, just below the view; scrolling by 80 brings the middle to 250.
    UIButton& outside = AddButton("Outside", {0, -80}, 100, 40, 0, outsideClicks, &content);
    EXPECT_FALSE(UIInputRouter::ClickObject(outside.gameObject()));
    EXPECT_TRUE(ClickAt(0, 250));
    view.Scroll({0, 80});
    EXPECT_TRUE(UIInputRouter::ClickObject(outside.gameObject()));
    EXPECT_EQ(insideClicks, 1);
    EXPECT_EQ(outsideClicks, 1);
    // Only what lies in the list is clipped to the viewport; the fixture's two buttons are drawn
    // whole.
    for (const UIDrawItem& item : ui().BuildDrawList()) {
        const bool inList = item.widget->transform().IsChildOf(viewport.transform());
        EXPECT_EQ(item.clipped, inList) << item.widget->objectName();
        if (inList) {
            EXPECT_EQ(item.clip, viewport.screenRect());
        }
    }
}

}  // namespace
}  // namespace forecourt::testing
