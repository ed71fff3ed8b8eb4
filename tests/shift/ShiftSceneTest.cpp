// The shift scene as built: the station the data model asks for, opened on its own, and a clear
// screen instead of a station when the grade table is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/core/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/WorldText.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "shift/GasTypes.h"
#include "shift/ShiftTags.h"
#include "ShiftFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

// Adds nothing to the shared fixture but a suite name of its own. The scene is not loaded in a
// SetUp, because the cases at the end must put their files in place before anything reads them.
class ShiftSceneTest : public testing::ShiftFixture {};

TEST_F(ShiftSceneTest, FourPumpsInWorkplaceOrderTwoPerSide) {
    LoadShift();
    ASSERT_EQ(game().hoseFuels_All().size(), 4u);
    ASSERT_EQ(game().hoseFuels_Left().size(), 2u);
    ASSERT_EQ(game().hoseFuels_Right().size(), 2u);
    // Holds addresses, so a pump listed twice or on both sides collapses into one entry: with two
    // in each list, a size of 4 is reached only if all are different. The loop below then ties
    // that set to the workplaces' own pumps.
    std::set<const HoseFuel*> sides;
    for (const auto& pumpRef : game().hoseFuels_Left()) sides.insert(pumpRef.get());
    for (const auto& pumpRef : game().hoseFuels_Right()) sides.insert(pumpRef.get());
    EXPECT_EQ(sides.size(), 4u) << "every pump on exactly one side";

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        HoseFuel& p = pump(i);
        EXPECT_TRUE(sides.count(&p));
        EXPECT_EQ(p.gameObject().tag, shift_tags::kTriggerStay);
        const auto* zone = p.GetComponent<BoxCollider>();
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->isTrigger());
        EXPECT_TRUE(p.circuit);
        EXPECT_TRUE(p.sound_hoseIn && p.sound_hoseOut && p.sound_Filling && p.sound_FillingEnd);
        EXPECT_TRUE(p.sound_Filling->loop);
        EXPECT_TRUE(p.filligImage && p.Filling_Obj && p.WaitingTakeOrder_Obj && p.WaitingHoseIn_Obj && p.WaitingHoseOut_Obj);
        EXPECT_EQ(p.speedFueling, 20.0f);
        ASSERT_EQ(p.hoses.size(), 3u);
        for (const HoseFuel::Hose& hose : p.hoses) {
            // An assertion that stops the test, because the next line reads through this
            // reference.
            ASSERT_TRUE(hose.hoseEndTr) << "Init found the nozzle end";
            EXPECT_EQ(hose.hoseEndTr->name, HoseFuel::Hose::kNozzleEndName);
            EXPECT_TRUE(hose.tweenPos && hose.tweenRot);
            EXPECT_FALSE(hose.tweenPos->enabled()) << "the nozzle rests until the hose goes in";
        }
    }
}

TEST_F(ShiftSceneTest, ScreenAndStationAsDesigned) {
    LoadShift();
    Game3d& g = game();
    EXPECT_EQ(g.startLeftTime, 300.0f);
    EXPECT_EQ(g.timeUpdateHosesInfo, 0.5f);
    ASSERT_EQ(g.infoSprites.size(), 6u);
    // The list holds only names, so its length says nothing about the art; each name must also
    // resolve to a sprite in the current render world.
    for (const std::string& name : g.infoSprites) EXPECT_TRUE(RenderWorld::Current().FindSprite(name)) << name;
    EXPECT_EQ(g.hoseInfoSpritesUI().size(), g.hoseFuels_All().size());
    EXPECT_EQ(g.smokingPoints().size(), 4u);
    EXPECT_TRUE(g.scoreLabel && g.timerLabel && g.order_orderNumUI && g.order_LitersUI && g.order_GasName && g.order_CostUI);
    EXPECT_TRUE(g.BtnOpenWindowTakeOrderUI && g.BtnHoseInUI && g.BtnHoseOutUI && g.BtnKassaBtnUI && g.KassaSprite);
    EXPECT_FALSE(g.windowTakeOrder->activeSelf()) << "the order window starts closed";
    EXPECT_FALSE(g.BtnHoseInUI->activeSelf());

    ASSERT_EQ(g.gasStationNameTexts.size(), 3u);
    for (const auto& text : g.gasStationNameTexts) {
        EXPECT_EQ(text->text, "Gas Station");
        EXPECT_EQ(text->color, Color::White());
    }
    // Compared with the defaults the scene object carries rather than with literal colours, so
    // changing a default does not break the test but a material that departs from it does.
    EXPECT_EQ(g.gasStationColorMaterial->color, g.defaultGasStationColor);
    EXPECT_EQ(g.hatMaterial->color, g.defaultColorHat);
    EXPECT_EQ(g.labelMaterial->mainTexture, g.defaultTextureLabel);

    ASSERT_NE(RewardedVideoController::Instance, nullptr);
    EXPECT_EQ(RewardedVideoController::Instance->currency, 500) << "a new player's start balance";
    EXPECT_EQ(RewardedVideoController::Instance->currencyLabel->text, "500");
    EXPECT_TRUE(RewardedVideoController::Instance->successSound);
}

TEST_F(ShiftSceneTest, GradesComeFromTheDataFile) {
    LoadShift();
    const GasTypes& table = ShiftPart<GasTypes>();
    ASSERT_EQ(table.gasTypes.size(), 5u);
    EXPECT_EQ(table.gasTypes[0].gasName, "Regular 92");
    // Exact equality on a float: the file's text must parse to the very value the literal 0.79f
    // has, with no arithmetic in between.
    EXPECT_EQ(table.gasTypes[4].costForLiter, 0.79f);
    ASSERT_EQ(table.numbersForScene.size(), 3u);
    EXPECT_EQ(table.numbersForScene[2].numbers, (std::vector<int>{0, 3, 4}));
}

TEST_F(ShiftSceneTest, HeadlessShiftRunsItsClock) {
    LoadShift();
    EXPECT_TRUE(game().isStarted);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // 600 frames of 0.016 s are 9.6 s, and LoadShift has already run one frame of 1/64 s. From 300
    // s that leaves about 290.4 s, which reads 04:50 and is far enough from a whole second that
    // float error cannot tip the label.
    Step(600, 0.016);
    EXPECT_TRUE(game().isStarted);
    EXPECT_EQ(game().timerLabel->text, "04:50");
    // The log is not cleared after loading, so these counts cover building the scene as well as
    // running it.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(ShiftSceneTest, BadGradeTableShowsTheProblemInsteadOfAStation) {
    testing::TempDir assets("forecourt-assets");
    std::filesystem::create_directories(assets / "shift");
    // The stream is a temporary, closed at the end of this statement, so the whole table is on
    // disk before the engine looks for it. Only location 0 is wrong: its third column asks for
    // grade 7 while the table defines a single grade, index 0.
    std::ofstream(assets / "shift" / "fuel_grades.xml") << R"(<fuelGrades>
  <grade gasName="Regular" costForLiter="1.4"/>
  <location index="0"><column grade="0"/><column grade="0"/><column grade="7"/></location>
  <location index="1"><column grade="0"/><column grade="0"/><column grade="0"/></location>
  <location index="2"><column grade="0"/><column grade="0"/><column grade="0"/></location>
</fuelGrades>)";
    EngineOptions options;
    options.dataDir = dataDir().path();
    options.assetsDir = assets.path();
    // A second engine, because the assets folder is given through the options at construction. It
    // is declared after `assets` and so destroyed before it.
    Engine ownEngine(options);

    ownEngine.scenes().LoadNow("GAME3D", LoadSceneMode::Single);
    // Stepped directly, since the fixture's Frames and LoadShift work on the fixture's engine, not
    // this one.
    ownEngine.Frame(kFrame);
    EXPECT_EQ(FindShiftPart<Game3d>(), nullptr);
    // Positions in the reported path count from zero, so column[2] is the third column, the one
    // with grade 7.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "fuel_grades.xml: fuelGrades/location[0]/column[2]/@grade"));
    const GameObject* problem = GameObject::Find("DataErrorScreen/DataError/Problem");
    ASSERT_NE(problem, nullptr);
    // The screen must carry the detail too, not just the log; matching only "@grade" leaves the
    // rest of the wording free.
    EXPECT_NE(problem->GetComponent<UILabel>()->text.find("@grade"), std::string::npos);
}

// Straight into a shift (no map), the station's staff come from the saved game; one that cannot
// be used is named with its reason, whether it could not be read at all or is damaged.
TEST_F(ShiftSceneTest, ASavedGameItCannotUseIsNamedWithTheReason) {
    const std::filesystem::path save = dataDir() / "GasStation.xml";
    // Each case spoils the same path in its own way: a folder where the file should be, then XML
    // whose root element is never closed. The lambdas capture `save` by reference and run inside
    // this test, while it is alive.
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* reason;
    } cases[] = {
        {"unreadable", [&] { std::filesystem::create_directory(save); }, "is a folder, not a file"},
        {"damaged", [&] { std::ofstream(save) << "<SaveSlot>"; }, "GasStation.xml: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a folder at this path, and a stream could not open a file there
        // until it is gone.
        std::filesystem::remove_all(save);
        c.spoil();
        // Without this, the warning of the previous case would still be in the log when the next
        // one is searched.
        log().Clear();
        LoadShift();
        bool named = false;
        // One line must hold the consequence, the full path and the reason together; the same
        // pieces scattered over several lines do not count.
        for (const LogLine& line : log().lines())
            named |= line.text.find("plays without staff") != std::string::npos && line.text.find(save.string()) != std::string::npos &&
                     line.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(named) << "no warning names " << save << " and why";
    }
}

}  // namespace
}  // namespace forecourt
