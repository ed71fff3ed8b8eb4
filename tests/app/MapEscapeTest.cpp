// Escape on the map closes what lies on top, one thing a press: the station's information panel,
// then the station's own window, and only then opens the pause menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "network/MapFixture.h"
#include "app/GameInput.h"
#include "brand_save/MakeBrand.h"
#include "platform/ui/UIInput.h"
#include "shell/FocusRing.h"
#include "shell/KeyHint.h"
#include "shell/PauseMenu.h"

namespace forecourt {
namespace {

class MapEscapeTest : public testing::MapFixture {
protected:
    void Escape(GameInput& input) {
        input.KeyDown("Escape");
        input.KeyUp("Escape");
        Step();
    }
    bool paused() const { return PauseMenu::Instance && PauseMenu::Instance->isOpen(); }
    void Pad(GameInput& input, PadButton button) {
        input.pad().Button(button, true);
        input.pad().Button(button, false);
        Step(2);
    }
    std::string Focused() const {
        const UIButton* at = FocusRing::Instance ? FocusRing::Instance->focused() : nullptr;
        return at ? at->gameObject().name : "(none)";
    }
    void TearDown() override { KeyHint::Use(HintDevice::Keys); }
};

TEST_F(MapEscapeTest, EachPressClosesTheTopWindowThenThePauseMenuOpens) {
    for (const bool forSale : {false, true}) {
        SCOPED_TRACE(forSale ? "station for sale" : "own station");
        // A fresh engine each time, started after the fixture pointed the resources at the game data.
        RestartEngine();
        LoadMap(0);
        const int index = forSale ? 1 : 0;
        Select(index);
        panel().OpenGasStationInfo();
        Step();
        ASSERT_TRUE(panel().gasStationMainInfo->activeInHierarchy());
        ASSERT_TRUE(marker(index).informationWindow->activeInHierarchy());
        GameInput input(engine());

        Escape(input);
        EXPECT_FALSE(panel().gasStationMainInfo->activeInHierarchy()) << "the panel goes first";
        EXPECT_TRUE(marker(index).informationWindow->activeInHierarchy());
        EXPECT_FALSE(paused());

        Escape(input);
        EXPECT_FALSE(marker(index).informationWindow->activeInHierarchy()) << "then the station's window";
        EXPECT_EQ(selection().indexOfCurrentGasStation, -1);
        EXPECT_FALSE(paused());

        Escape(input);
        EXPECT_TRUE(paused()) << "with nothing left open, Escape pauses";
        PauseMenu::Instance->Resume();
        Step();
    }
}

// The brand panel is one of the map's panels: Escape and B close it and do not pause.
TEST_F(MapEscapeTest, EscapeAndBCloseTheBrandPanel) {
    LoadMap(0);
    GameInput input(engine());
    const struct {
        const char* what;
        std::function<void()> press;
    } cases[] = {
        {"Escape", [&] { Escape(input); }},
        {"pad B", [&] { Pad(input, PadButton::B); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeBrand::Instance->OpenBrandCreationInfo();
        Step();
        ASSERT_TRUE(MakeBrand::Instance->brandContainer->activeInHierarchy());
        c.press();
        EXPECT_FALSE(MakeBrand::Instance->brandContainer->activeInHierarchy());
        EXPECT_FALSE(paused());
    }
}

// With a controller alone: the ring goes into the panel onto the name field, A there gives a
// suggested name (the field is not left waiting for typing), and the D-pad and A do the rest.
TEST_F(MapEscapeTest, AControllerAloneNamesAndCreatesTheBrand) {
    LoadMap(0);
    Step();
    GameInput input(engine());
    FocusRing& ring = *FocusRing::Instance;
    ring.Focus(*GameObject::Find("MapOverlay/MapUI/MapHud/TopBar/BrandSlot/BrandBadge")->GetComponent<UIButton>());
    Pad(input, PadButton::A);
    MakeBrand& brand = *MakeBrand::Instance;
    ASSERT_TRUE(brand.brandContainer->activeInHierarchy());
    EXPECT_EQ(Focused(), "NameOfBrandInput") << "the ring starts on the name";

    Pad(input, PadButton::A);
    EXPECT_EQ(brand.nameOfBrandInput->value(), MakeBrand::SuggestedNames()[0]);
    EXPECT_FALSE(brand.nameOfBrandInput->isSelected()) << "no typing is waited for";
    Pad(input, PadButton::A);
    EXPECT_EQ(brand.nameOfBrandInput->value(), MakeBrand::SuggestedNames()[1]);

    Pad(input, PadButton::DpadDown);
    EXPECT_EQ(Focused().rfind("BrandIcon", 0), 0u) << Focused();
    Pad(input, PadButton::A);
    Pad(input, PadButton::DpadDown);
    EXPECT_EQ(Focused().rfind("BrandColor", 0), 0u) << Focused();
    Pad(input, PadButton::A);
    Pad(input, PadButton::DpadDown);
    if (Focused() == "BtnCloseBrand") Pad(input, PadButton::DpadRight);
    EXPECT_EQ(Focused(), "BtnCreateBrand");
    Pad(input, PadButton::A);
    EXPECT_TRUE(brand.isBranded);
    EXPECT_EQ(brand.nameOfBrand, MakeBrand::SuggestedNames()[1]);
    EXPECT_FALSE(brand.brandContainer->activeInHierarchy());
}

// Keys alone: Tab reaches the name field, Return there starts typing and Return again ends it,
// so Tab walks on to the icons.
TEST_F(MapEscapeTest, TheKeyboardAloneTypesTheNameThroughTheRing) {
    LoadMap(0);
    Step();
    GameInput input(engine());
    MakeBrand& brand = *MakeBrand::Instance;
    brand.OpenBrandCreationInfo();
    Step();
    FocusRing& ring = *FocusRing::Instance;
    for (int i = 0; i < 40 && Focused() != "NameOfBrandInput"; ++i) input.KeyDown("Tab");
    ASSERT_EQ(Focused(), "NameOfBrandInput") << "the name is on Tab's way";
    input.KeyDown("Return");
    Step();
    EXPECT_TRUE(brand.nameOfBrandInput->isSelected()) << "Return starts typing";
    input.TypeText("Key Fuel");
    Step();
    input.KeyDown("Return");
    Step();
    EXPECT_FALSE(brand.nameOfBrandInput->isSelected()) << "Return again ends it";
    EXPECT_EQ(brand.nameOfBrandInput->value(), "Key Fuel");
    input.KeyDown("Tab");
    EXPECT_NE(Focused(), "NameOfBrandInput") << "Tab walks on";
    EXPECT_TRUE(ring.isShown());
}

}  // namespace
}  // namespace forecourt
