// Layout runs only for widgets whose layout inputs changed; each case changes one input and
// checks that what depends on it follows, and that an unchanged frame lays out nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Template.h"
#include "platform/ui/UILabel.h"
#include "UiFixture.h"

namespace forecourt {
namespace {

// A panel anchored 10 units inside the root, a badge anchored to the panel's top-right corner
// through an unanchored holder object (no widget) that sits between them.
class UILayoutInvalidationTest : public testing::UiFixture {
public:
    using UiFixture::root;
    using UiFixture::ui;

    UILayoutInvalidationTest()
        : panel(AddWidget<UIWidget>("Panel", {0, 0}, 10, 10)),
          holder(GameObject::Create("Holder", panel.gameObject())),
          badge(AddWidget("Badge", {0, 0}, 40, 20, 0, &holder)) {
        panel.leftAnchor = UIAnchor::At(0, 10);
        panel.rightAnchor = UIAnchor::At(1, -10);
        panel.bottomAnchor = UIAnchor::At(0, 10);
        panel.topAnchor = UIAnchor::At(1, -10);
        badge.rightAnchor = UIAnchor::At(1, 0);
        badge.topAnchor = UIAnchor::At(1, 0);
        Step();
    }

    // Top-right corner of the badge in window pixels.
    Vector2 BadgeCorner() const {
        const UIRect rect = badge.screenRect();
        return {rect.xMax, rect.yMin};
    }

    UIWidget& panel;
    GameObject& holder;
    UISprite& badge;
};

TEST_F(UILayoutInvalidationTest, AFrameWhereNothingChangedLaysOutNothing) {
    EXPECT_EQ(BadgeCorner(), Vector2(1270, 10));
    Step();
    EXPECT_EQ(ui().lastLayoutCount(), 0);
    // Unanchored widgets moving, and texts changing, are no layout input.
    auto& label = AddWidget<UILabel>("Caption", {0, 0}, 100, 20);
    Step();
    label.text = "changed";
    label.transform().SetLocalPosition({5, 5, 0});
    Step();
    EXPECT_EQ(ui().lastLayoutCount(), 0);
}

TEST_F(UILayoutInvalidationTest, EachInputLaysOutTheWidgetAndWhatIsAnchoredToIt) {
    struct Case {
        const char* what;
        std::function<void(UILayoutInvalidationTest&)> change;
        Vector2 corner;  // where the badge's top-right corner goes
        int laidOut;     // widgets laid out in the frame after the change
    };
    const Case cases[] = {
        // A window of another shape widens the root's space; one of the same shape only scales it.
        {"window reshaped", [](auto& t) { t.ui().SetScreenSize(1024, 768); }, {1016, 8}, 2},
        {"window scaled", [](auto& t) { t.ui().SetScreenSize(1920, 1080); }, {1905, 15}, 0},
        // Twice the reference width: half a pixel per unit, and the root's space twice as tall.
        {"root's reference size changed", [](auto& t) { t.root().manualWidth = 2560; }, {1275, 5}, 2},
        {"player's UI scale changed", [](auto& t) { t.ui().SetUiScale(2.0f); }, {1260, 20}, 2},
        {"panel anchor changed", [](auto& t) { t.panel.rightAnchor = UIAnchor::At(1, -110); }, {1170, 10}, 2},
        {"panel pivot changed", [](auto& t) { t.panel.pivot = {0, 0}; }, {1270, 10}, 2},
        {"badge anchor changed", [](auto& t) { t.badge.topAnchor = UIAnchor::At(1, -30); }, {1270, 40}, 1},
        {"in-between object moved", [](auto& t) { t.holder.transform().SetLocalPosition({-100, -50, 0}); },
         {1270, 10}, 1},
        {"badge moved by hand", [](auto& t) { t.badge.transform().SetLocalPosition({0, 0, 0}); }, {1270, 10}, 1},
        {"badge resized", [](auto& t) { t.badge.SetSize(80, 20); }, {1270, 10}, 1},
        {"badge moved to the root", [](auto& t) { t.badge.transform().SetParent(&t.root().transform(), false); },
         {1280, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        Step();
        EXPECT_EQ(BadgeCorner(), c.corner);
        EXPECT_EQ(ui().lastLayoutCount(), c.laidOut);
        Step();
        EXPECT_EQ(ui().lastLayoutCount(), 0) << "settled";
        // Back to the starting layout for the next case.
        ui().SetScreenSize(1280, 720);
        ui().SetUiScale(1.0f);
        root().manualWidth = UIRoot::kReferenceWidth;
        panel.rightAnchor = UIAnchor::At(1, -10);
        panel.pivot = {0.5f, 0.5f};
        badge.topAnchor = UIAnchor::At(1, 0);
        holder.transform().SetLocalPosition({0, 0, 0});
        badge.transform().SetParent(&holder.transform(), false);
        badge.SetSize(40, 20);
        Step();
        ASSERT_EQ(BadgeCorner(), Vector2(1270, 10));
    }
}

TEST_F(UILayoutInvalidationTest, AWidgetHiddenWhileItsTargetChangedCatchesUpWhenShown) {
    badge.SetEnabled(false);
    ui().SetScreenSize(1024, 768);
    Step();
    EXPECT_EQ(ui().lastLayoutCount(), 1) << "only the panel: the badge is disabled";
    badge.SetEnabled(true);
    Step();
    EXPECT_EQ(BadgeCorner(), Vector2(1016, 8));

    holder.SetActive(false);
    ui().SetScreenSize(1280, 720);
    Step();
    holder.SetActive(true);
    Step();
    EXPECT_EQ(BadgeCorner(), Vector2(1270, 10));
}

TEST_F(UILayoutInvalidationTest, AnAnchorTargetAddedOrDestroyedInBetweenIsFollowed) {
    // A 100x100 widget on the holder (at the panel's middle) becomes the badge's target.
    holder.AddComponent<UIWidget>();
    Step();
    EXPECT_EQ(BadgeCorner(), Screen(50, 50));
    Destroy(*holder.GetComponent<UIWidget>());
    Step();
    Step();
    EXPECT_EQ(BadgeCorner(), Vector2(1270, 10));
}

TEST_F(UILayoutInvalidationTest, AWidgetAnchoredAfterItsFirstFrameIsLaidOut) {
    UISprite& late = AddWidget("Late", {0, 0}, 30, 30);
    Step();
    late.leftAnchor = UIAnchor::At(0, 0);
    late.bottomAnchor = UIAnchor::At(0, 0);
    Step();
    EXPECT_EQ(late.screenRect(), (UIRect{0, 690, 30, 720}));
}

}  // namespace
}  // namespace forecourt
