/*
 * Checks how widgets get their size, place, transparency and turn in the draw list, by setting
 * them up and reading the computed results. Sizes, positions and anchor offsets are in UI units,
 * while screen rectangles and draw corners are in window pixels. At the 1280x720 reference size
 * one unit is one pixel and the root's origin is at pixel (640, 360), with y pointing up in the
 * root but down on screen.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UILabel.h"
#include "support/CaseNames.h"

namespace forecourt::testing {
namespace {

using UIWidgetTest = UiFixture;

// Which setter a case calls; Both passes the same value for the two sides, so the mode has to
// decide which one wins.
enum class Resize { Width, Height, Both };

struct AspectCase {
    const char* name;
    AspectRatioSource mode;
    int startWidth, startHeight;
    Resize resize;
    int value;
    int expectedWidth, expectedHeight;
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

class AspectModes : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};

// The mode is set while the widget still has its starting size, as that shape is the one to keep.
// UpdateLayout follows so that the size is also shown to survive a layout pass.
TEST_P(AspectModes, SizeFollowsTheMode) {
    const AspectCase& c = GetParam();
    UIWidget& widget = AddWidget<UIWidget>("W", {0, 0}, c.startWidth, c.startHeight);
    widget.SetKeepAspectRatio(c.mode);
    if (c.resize == Resize::Width) widget.SetWidth(c.value);
    if (c.resize == Resize::Height) widget.SetHeight(c.value);
    if (c.resize == Resize::Both) widget.SetSize(c.value, c.value);
    widget.UpdateLayout();
    EXPECT_EQ(widget.width(), c.expectedWidth) << c.name;
    EXPECT_EQ(widget.height(), c.expectedHeight) << c.name;
}

// A 100x50 start has a ratio of 2. Under either mode the side that is asked for alone is kept and
// the other derived: height 30 gives width 60, and width 50 gives height 25. When both are given
// as 40, the mode chooses: by height keeps the height and makes the width 80.
INSTANTIATE_TEST_SUITE_P(
    Widgets, AspectModes,
    ::testing::Values(
        AspectCase{"free keeps the other side", AspectRatioSource::Free, 100, 50, Resize::Width, 200, 200, 50},
        AspectCase{"by width derives the height", AspectRatioSource::BasedOnWidth, 100, 50, Resize::Width, 200, 200,
                   100},
        AspectCase{"by width, a square element", AspectRatioSource::BasedOnWidth, 30, 30, Resize::Width, 35, 35, 35},
        AspectCase{"by width, asking a height", AspectRatioSource::BasedOnWidth, 100, 50, Resize::Height, 30, 60, 30},
        AspectCase{"by height derives the width", AspectRatioSource::BasedOnHeight, 100, 50, Resize::Height, 80, 160,
                   80},
        AspectCase{"by height, asking a width", AspectRatioSource::BasedOnHeight, 100, 50, Resize::Width, 50, 50, 25},
        AspectCase{"by height, both given", AspectRatioSource::BasedOnHeight, 100, 50, Resize::Both, 40, 80, 40},
        // A template element of no width has no shape to keep; it stays square, not 0 or endless.
        AspectCase{"by width from a zero width", AspectRatioSource::BasedOnWidth, 0, 50, Resize::Width, 35, 35, 35},
        AspectCase{"by height from a zero width", AspectRatioSource::BasedOnHeight, 0, 50, Resize::Height, 40, 40,
                   40}),
    testing::ByCaseName());

// A full-screen panel inset by 10 and a 100x50 button held 20 from the bottom-right corner, at
// the reference size, a larger 16:9 window and a 4:3 window (which widens the space upward).
struct WindowCase {
    int width, height;
    UIRect panel;   // window pixels
    UIRect button;  // window pixels
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " window"; }

class AnchorsFollowTheWindow : public UiFixture, public ::testing::WithParamInterface<WindowCase> {};

// The button hangs on the panel, which itself hangs on the root, so one Step must lay out the
// panel first for the button to land correctly in the same frame.
TEST_P(AnchorsFollowTheWindow, EdgesStayPut) {
    const WindowCase& c = GetParam();
    UIWidget& panel = AddWidget<UIWidget>("Panel", {0, 0}, 10, 10);
    panel.leftAnchor = UIAnchor::At(0, 10);
    panel.rightAnchor = UIAnchor::At(1, -10);
    panel.bottomAnchor = UIAnchor::At(0, 10);
    panel.topAnchor = UIAnchor::At(1, -10);
    UISprite& button = AddWidget("Ok", {0, 0}, 100, 50, 0, &panel.gameObject());
    button.rightAnchor = UIAnchor::At(1, -20);
    button.bottomAnchor = UIAnchor::At(0, 20);

    ui().SetScreenSize(c.width, c.height);
    Step();

    const UIRect panelRect = panel.screenRect();
    EXPECT_NEAR(panelRect.xMin, c.panel.xMin, 1e-3);
    EXPECT_NEAR(panelRect.yMin, c.panel.yMin, 1e-3);
    EXPECT_NEAR(panelRect.xMax, c.panel.xMax, 1e-3);
    EXPECT_NEAR(panelRect.yMax, c.panel.yMax, 1e-3);
    const UIRect buttonRect = button.screenRect();
    EXPECT_NEAR(buttonRect.xMin, c.button.xMin, 1e-3);
    EXPECT_NEAR(buttonRect.yMin, c.button.yMin, 1e-3);
    EXPECT_NEAR(buttonRect.xMax, c.button.xMax, 1e-3);
    EXPECT_NEAR(buttonRect.yMax, c.button.yMax, 1e-3);
    // Only one side per axis is anchored, so the button moves without stretching, and its width
    // stays in units whatever the window's scale.
    EXPECT_EQ(button.width(), 100);
}

// The scale is the window width / 1280. At 1920 it is 1.5, so the button's right edge goes from
// 1250 to 1875. At 1024 it is 0.8 and the space is 768 / 0.8 = 960 units high; the button's bottom
// is 30 units above the lower edge, at 930 * 0.8 = 744.
INSTANTIATE_TEST_SUITE_P(Windows, AnchorsFollowTheWindow,
                         ::testing::Values(WindowCase{1280, 720, {10, 10, 1270, 710}, {1150, 640, 1250, 690}},
                                           WindowCase{1920, 1080, {15, 15, 1905, 1065}, {1725, 960, 1875, 1035}},
                                           WindowCase{1024, 768, {8, 8, 1016, 760}, {920, 704, 1000, 744}}),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                             // Test names allow no spaces or punctuation, so the sizes are joined
                             // by a letter.
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

// A size of zero is ignored rather than stored, so the scale stays 1920 / 1280 = 1.5 instead of
// dropping to 0.
TEST_F(UIWidgetTest, AMinimisedWindowKeepsTheLastLayout) {
    ui().SetScreenSize(1920, 1080);
    ui().SetScreenSize(0, 0);
    EXPECT_EQ(ui().screenSize(), Vector2(1920, 1080));
    EXPECT_FLOAT_EQ(root().pixelScale(), 1.5f);
}

// Position (100, 50) is pixel (640 + 100, 360 - 50) = (740, 310). With the pivot at the top-left,
// the rectangle runs 40 right and 20 down from there.
TEST_F(UIWidgetTest, PivotPlacesTheRectangleAroundThePosition) {
    UISprite& widget = AddWidget("W", {100, 50}, 40, 20);
    widget.pivot = {0, 1};  // top-left on the position
    EXPECT_EQ(widget.screenRect(), (UIRect{740, 310, 780, 330}));
}

TEST_F(UIWidgetTest, AlphaIsInheritedDownTheTree) {
    UIWidget& panel = AddWidget<UIWidget>("Panel", {0, 0}, 400, 400);
    UISprite& icon = AddWidget("Icon", {0, 0}, 40, 40, 0, &panel.gameObject());
    panel.SetAlpha(0.5f);
    icon.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.25f);
    auto items = ui().BuildDrawList();
    ASSERT_EQ(items.size(), 1u);  // the panel is a plain widget: nothing to draw
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);

    // A parent at alpha 0 takes the icon out of the draw list altogether, although the icon's own
    // alpha is still 0.5.
    panel.SetAlpha(0.0f);
    EXPECT_TRUE(ui().BuildDrawList().empty());
}

// Loading comes last despite its depth of -100, because its root's depth of 1 outranks every
// widget depth under the first root. Back and Child tie at 5 and keep tree order. The inactive
// sprite, the label without text and the sprite without a name give no draw item.
TEST_F(UIWidgetTest, DrawOrderIsRootDepthThenWidgetDepthThenTreeOrder) {
    UISprite& back = AddWidget("Back", {0, 0}, 10, 10, 5);
    UISprite& front = AddWidget("Front", {0, 0}, 10, 10, 9);
    UISprite& child = AddWidget("Child", {0, 0}, 10, 10, 5, &back.gameObject());  // same depth, later in the tree
    UISprite& hidden = AddWidget("Hidden", {0, 0}, 10, 10, 7);
    hidden.gameObject().SetActive(false);
    auto& overlay = GameObject::Create("Overlay").AddComponent<UIRoot>();
    overlay.depth = 1;
    UISprite& onTop = AddWidget("Loading", {0, 0}, 10, 10, -100, &overlay.gameObject());
    AddWidget<UILabel>("Caption", {0, 0}, 10, 10, 6).text = "Hi";
    AddWidget<UILabel>("Blank", {0, 0}, 10, 10, 6);
    AddWidget("NoPicture", {0, 0}, 10, 10, 6).spriteName.clear();

    std::vector<std::string> order;
    for (const UIDrawItem& item : ui().BuildDrawList()) order.push_back(item.widget->objectName());
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Child", "Caption", "Front", "Loading"}));
    (void)front, (void)child, (void)onTop;
}

TEST_F(UIWidgetTest, DrawItemCornersFollowRotationAndScale) {
    UISprite& widget = AddWidget("Arrow", {0, 0}, 40, 20);
    widget.transform().SetLocalEulerAngles({0, 0, 90});
    widget.transform().SetLocalScale({2, 2, 1});
    const auto items = ui().BuildDrawList();
    ASSERT_EQ(items.size(), 1u);
    // Bottom-left (-20, -10) turned a quarter anticlockwise and doubled is (20, -40) in the root.
    EXPECT_NEAR(items[0].corners[0].x, 660.0f, 1e-3f);
    // The root's y points up and the window's down, so -40 lands below the middle: 360 + 40 = 400.
    EXPECT_NEAR(items[0].corners[0].y, 400.0f, 1e-3f);
    EXPECT_EQ(items[0].kind, UIWidgetKind::Sprite);
    EXPECT_FLOAT_EQ(items[0].scale, 2.0f);
}

TEST_F(UIWidgetTest, DrawItemCarriesTheLabelsWeight) {
    // The labels get different depths so that their order in the draw list, and with it the
    // indices below, is fixed.
    auto& title = AddWidget<UILabel>("Title", {0, 0}, 10, 10, 1);
    title.text = "Order";
    title.bold = true;
    AddWidget<UILabel>("Caption", {0, 0}, 10, 10, 2).text = "Litres";
    const auto items = ui().BuildDrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].widget, &title);
    EXPECT_TRUE(items[0].bold);
    EXPECT_FALSE(items[1].bold);
}

TEST_F(UIWidgetTest, SpriteFillIsKeptWithinRange) {
    UISprite& bar = AddWidget("Bar", {0, 0}, 100, 10);
    bar.SetFillAmount(1.7f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    bar.SetFillAmount(-0.2f);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    // This is NaN, which fails every comparison and could slip through a plain range check; it has
    // to end up as 0.
    bar.SetFillAmount(0.0f / 0.0f);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    bar.SetFillAmount(0.4f);
    EXPECT_EQ(bar.fillAmount(), 0.4f);
}

}  // namespace
}  // namespace forecourt::testing
