// The map's dialogs a player may never open (the options screen, the brand panel, the spinning
// wheel of fortune) are built when they are first needed: a map start builds none of them, the
// player's own buttons build and show each as the map built up front showed it, and a dialog
// closed and opened again is the same one, not a second copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "network/MapFixture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/LockItem.h"
#include "shell/Map.h"
#include "scenes/map/WheelSkinButton.h"

namespace forecourt {
namespace {

constexpr const char* kDialogs = "MapOverlay/MapUI/MapDialogs/";
constexpr const char* kTopBar = "MapOverlay/MapUI/MapHud/TopBar/";

class MapDialogsOnDemandTest : public testing::MapFixture {
protected:
    void Click(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(UIInputRouter::ClickObject(*object)) << path << " did not take the tap";
    }
    // The object at `path` under the active object at `holder`, shown or hidden.
    static GameObject* Part(const std::string& holder, const std::string& path) {
        const GameObject* root = GameObject::Find(holder);
        const Transform* found = root ? root->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    static Color CellColour(const std::string& wheel, int cell) {
        return GameObject::Find(wheel + "/Cell" + std::to_string(cell))->GetComponent<UISprite>()->color;
    }
};

TEST_F(MapDialogsOnDemandTest, AMapStartBuildsNoneAndThePlayersButtonsBuildAndShowEach) {
    struct Case {
        const char* what;
        std::vector<std::string> open;
        std::string holder;  // built with the map
        std::string part;    // under it, built on the first opening
        std::string close;   // from the part; none: it closes by itself
        std::function<void(GameObject& part)> firstShows;
    };
    const Case cases[] = {
        {"the options screen", {std::string(kTopBar) + "BtnOptions"}, "OptionsScreen", "Options", "OptionsPanel/BtnBack",
         [](GameObject& options) {
             const Transform& panel = *options.transform().Find("OptionsPanel");
             EXPECT_EQ(panel.Find("Settings/FieldOfView/Value")->gameObject().GetComponent<UILabel>()->text, "60\xC2\xB0");
             EXPECT_EQ(panel.Find("Status")->gameObject().GetComponent<UILabel>()->text, "");
             EXPECT_FALSE(options.transform().Find("NewGameDialog")->gameObject().activeSelf());
         }},
        {"the brand panel", {std::string(kTopBar) + "BrandSlot/BrandBadge"}, "MapOverlay/MapUI/Brand", "BrandContainer",
         "BrandPanel/BtnCloseBrand",
         [](GameObject& brand) {
             const Transform& panel = *brand.transform().Find("BrandPanel");
             EXPECT_FALSE(panel.Find("BtnCreateBrand")->gameObject().GetComponent<UIButton>()->isEnabled()) << "nothing is chosen yet";
             EXPECT_FALSE(panel.Find("BrandProblem")->gameObject().activeSelf());
         }},
        {"the spinning wheel", {std::string(kTopBar) + "WheelSlot/BtnWheel", std::string(kDialogs) + "CasinoPanel/Panel/BtnFreeSpin"},
         "MapOverlay/MapUI/MapDialogs", "WheelSpin", "",
         [](GameObject& wheel) {
             // Where the map built it before: right after the casino.
             const Transform* casino = wheel.transform().parent()->Find("Casino");
             EXPECT_EQ(wheel.transform().GetSiblingIndex(), casino->GetSiblingIndex() + 1);
         }},
    };
    LoadMap();
    Step(3);
    for (const Case& c : cases) {
        ASSERT_NE(GameObject::Find(c.holder), nullptr) << c.holder;
        EXPECT_EQ(Part(c.holder, c.part), nullptr) << c.what << " is built at the start";
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& button : c.open) Click(button);
        GameObject* part = Part(c.holder, c.part);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->activeInHierarchy());
        c.firstShows(*part);
        Step();
        if (c.close.empty()) continue;
        const std::size_t objects = engine().objectCount();
        Click(c.holder + "/" + c.part + "/" + c.close);
        Step();
        EXPECT_FALSE(part->activeInHierarchy());
        for (const std::string& button : c.open) Click(button);
        Step();
        EXPECT_TRUE(part->activeInHierarchy()) << "opened again";
        EXPECT_EQ(engine().objectCount(), objects) << "the second opening builds nothing";
        Click(c.holder + "/" + c.part + "/" + c.close);
        Step();
    }
}

TEST_F(MapDialogsOnDemandTest, TheSpinningWheelWearsTheSkinChosenBeforeItWasBuiltAndEveryOneAfter) {
    const std::string still = std::string(kDialogs) + "CasinoPanel/Panel/StillWheel";
    const std::string spinning = std::string(kDialogs) + "WheelSpin/Spot/Wheel";
    const auto skin = [](const char* name) {
        return GameObject::Find(std::string(kDialogs) + "CasinoPanel/Panel/" + name)->GetComponent<WheelSkinButton>();
    };
    LoadMap();
    Click(std::string(kTopBar) + "WheelSlot/BtnWheel");
    // What a tap on an unlocked skin does.
    skin("SkinNeon")->Apply();
    Click(std::string(kDialogs) + "CasinoPanel/Panel/BtnFreeSpin");
    ASSERT_NE(GameObject::Find(spinning), nullptr);
    for (int cell : {0, 1, 11}) {
        EXPECT_EQ(CellColour(spinning, cell), CellColour(still, cell)) << "cell " << cell;
        EXPECT_EQ(CellColour(spinning, cell), cell % 2 == 0 ? skin("SkinNeon")->evenCells : skin("SkinNeon")->oddCells);
    }
    skin("SkinGold")->Apply();
    for (int cell : {0, 1, 11})
        EXPECT_EQ(CellColour(spinning, cell), cell % 2 == 0 ? skin("SkinGold")->evenCells : skin("SkinGold")->oddCells)
            << "cell " << cell;
}

// Every shift builds the map anew: the skin the player chose must still dress the wheel then.
TEST_F(MapDialogsOnDemandTest, TheChosenSkinStaysOnWhenTheMapIsBuiltAgain) {
    const std::string still = std::string(kDialogs) + "CasinoPanel/Panel/StillWheel";
    const auto skin = [](const char* name) {
        return GameObject::Find(std::string(kDialogs) + "CasinoPanel/Panel/" + name)->GetComponent<WheelSkinButton>();
    };
    LoadMap();
    Click(std::string(kTopBar) + "WheelSlot/BtnWheel");
    const Color defaultEven = CellColour(still, 0);
    Settings::SetInt(skin("SkinNeon")->lockItem->key(), 1);  // bought
    skin("SkinNeon")->lockItem->InitLockItem();
    skin("SkinNeon")->Tap();
    ASSERT_EQ(CellColour(still, 0), skin("SkinNeon")->evenCells);
    const Color neonEven = skin("SkinNeon")->evenCells, neonOdd = skin("SkinNeon")->oddCells;
    ASSERT_NE(neonEven, defaultEven);

    // As after a shift: the map's overlay goes and the map is built again.
    Settings::Save();
    Destroy(Map::Instance->gameObject());
    Step();
    LoadMap();
    Click(std::string(kTopBar) + "WheelSlot/BtnWheel");
    EXPECT_EQ(CellColour(still, 0), neonEven);
    EXPECT_EQ(CellColour(still, 1), neonOdd);
}

}  // namespace
}  // namespace forecourt
