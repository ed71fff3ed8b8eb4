// The focus ring on the map: Tab walks the screen in reading order and every station pin is on
// its way; the arrows reach every pin too.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "MapFixture.h"
#include "brand_save/MakeBrand.h"
#include "platform/ui/UIRoot.h"
#include "shell/FocusRing.h"

namespace forecourt {
namespace {

class MapFocusTest : public testing::MapFixture {
protected:
    int PinIndex(const UIButton* button) const {
        const MapGasStation* marker = button ? button->gameObject().GetComponent<MapGasStation>() : nullptr;
        const GasStation* g = marker ? marker->gasStation.get() : nullptr;
        return g ? g->index : -1;
    }
};

TEST_F(MapFocusTest, TabWalksTheScreenInReadingOrderThroughEveryPin) {
    LoadMap(0);
    Step(2);
    FocusRing& ring = *FocusRing::Instance;
    ring.Move(FocusMove::Next);
    ASSERT_TRUE(ring.isShown());
    const UIButton* first = ring.focused();
    std::set<int> pins;
    Vector2 last{-1.0f, -1.0f};
    for (int step = 0; step < 60; ++step) {
        const UIButton* at = ring.focused();
        const Vector2 centre = at->gameObject().GetComponent<UIWidget>()->screenRect().center();
        SCOPED_TRACE(at->gameObject().name);
        if (step > 0) {
            EXPECT_TRUE(centre.y > last.y - 12.0f) << "top to bottom";
        }
        last = centre;
        if (PinIndex(at) >= 0) pins.insert(PinIndex(at));
        ring.Move(FocusMove::Next);
        if (ring.focused() == first) break;
    }
    EXPECT_EQ(pins.size(), 8u);
}

TEST_F(MapFocusTest, TheArrowsReachEveryPin) {
    LoadMap(0);
    Step(2);
    FocusRing& ring = *FocusRing::Instance;
    ring.Move(FocusMove::Down);
    ASSERT_TRUE(ring.isShown());
    // Every button the four arrows lead to from where the ring first shows, and on from there.
    std::vector<UIButton*> reached{ring.focused()};
    std::set<UIButton*> seen{ring.focused()};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (FocusMove move : {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right}) {
            ring.Focus(*reached[i]);
            ring.Move(move);
            if (seen.insert(ring.focused()).second) reached.push_back(ring.focused());
        }
    std::set<int> pins;
    for (const UIButton* button : reached)
        if (PinIndex(button) >= 0) pins.insert(PinIndex(button));
    EXPECT_EQ(pins.size(), 8u);
}

// A pad has no pointer: each panel a press opens takes the ring in with it, onto its main
// button, never onto its close button; a tap leaves the ring where it was (hidden).
TEST_F(MapFocusTest, APanelOpenedByTheRingTakesTheRingIn) {
    LoadMap(500);
    Step(2);
    FocusRing& ring = *FocusRing::Instance;
    const auto press = [&](UIButton& button) {
        ring.Focus(button);
        ASSERT_EQ(ring.focused(), &button) << button.gameObject().name;
        ASSERT_TRUE(ring.Press());
        Step(2);
    };
    const auto focusedName = [&] { return ring.focused() ? ring.focused()->gameObject().name : std::string("(none)"); };
    press(*marker(0).GetComponent<UIButton>());
    EXPECT_EQ(focusedName(), "BtnInfo") << "into the station's window";
    press(*ring.focused());
    EXPECT_EQ(focusedName(), "BtnStartShift") << "the information's main button";
    press(*GameObject::Find("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnUpgrade")->GetComponent<UIButton>());
    EXPECT_EQ(focusedName(), "BtnBuyUpgrade") << "the next level window, past its close button";
    // A tap opens the same panels without the ring.
    panel().CloseGasStationUpgradeWindow();
    ring.Drop();
    Tap("MapHud/InfoPanel/StationInfo/BtnUpgrade");
    Step(2);
    EXPECT_FALSE(ring.isShown());
}

// The ring frames the button it is on as drawn, whatever scales it: a station's window on the
// zoomed map, the HUD's panels, a dialog, the brand panel.
TEST_F(MapFocusTest, TheRingFitsTheButtonItIsOnInEveryMapPanel) {
    LoadMap(100000);
    Step(2);
    Select(0);
    panel().OpenGasStationInfo();
    panel().OpenGasStationUpgradeWindow();
    Step(2);
    FocusRing& ring = *FocusRing::Instance;
    const float ringScale = ring.gameObject().GetComponentInParent<UIRoot>()->pixelScale();
    const auto check = [&](const std::string& path) {
        SCOPED_TRACE(path);
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr);
        ring.Focus(*object->GetComponent<UIButton>());
        ASSERT_TRUE(ring.isShown());
        Step();
        UIRect frame = ring.sides.front()->screenRect();
        for (const Ref<UISprite>& side : ring.sides) {
            const UIRect r = side->screenRect();
            frame = {std::min(frame.xMin, r.xMin), std::min(frame.yMin, r.yMin), std::max(frame.xMax, r.xMax),
                     std::max(frame.yMax, r.yMax)};
        }
        const UIRect button = object->GetComponent<UIWidget>()->screenRect();
        const float margin = (FocusRing::kGap + FocusRing::kThickness) * ringScale;
        EXPECT_NEAR(frame.xMin, button.xMin - margin, 2.0f);
        EXPECT_NEAR(frame.xMax, button.xMax + margin, 2.0f);
        EXPECT_NEAR(frame.yMin, button.yMin - margin, 2.0f);
        EXPECT_NEAR(frame.yMax, button.yMax + margin, 2.0f);
    };
    check("MapOverlay/MapUI/MapScreen/MapView/City/Station 0/InformationWindow/OpenStateInfo/BtnInfo");
    check("MapOverlay/MapUI/MapScreen/MapView/City/Station 0");
    check("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnUpgrade");
    check("MapOverlay/MapUI/MapHud/InfoPanel/StationUpgrade/BtnClose");
    transactions().OpenUpgradeGasStationDialogWindow();
    Step();
    check("MapOverlay/MapUI/MapDialogs/TransactionDialog/Panel/BtnYes");
    transactions().CloseTransactionDialog();
    MakeBrand::Instance->OpenBrandCreationInfo();
    Step();
    check("MapOverlay/MapUI/Brand/BrandContainer/BrandPanel/BtnCloseBrand");
}

}  // namespace
}  // namespace forecourt
