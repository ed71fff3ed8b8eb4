// How the shift's parts find each other: each engine's shift sees only its own parts, and a part
// that ends before the callbacks that use it leaves them doing nothing, with one error where the
// part was needed and silence where it was optional (run these under the asan preset too).
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shift/BotInfoUI.h"
#include "shift/GasTypes.h"
#include "shift/GuidanceMarkers.h"
#include "shift/PlayerAutopilot.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftControlScheme.h"
#include "shift/ShiftTutorial.h"
#include "shift/Till.h"
#include "traffic/Traffic.h"
#include "traffic/WaypointRoute.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

class ShiftContextTest : public testing::PlayerFixture {};

BotInfoUI* ButtonOfBot(Engine& engine, int numBot) {
    for (BotInfoUI* button : engine.FindObjectsOfType<BotInfoUI>(true))
        if (button->numBot == numBot) return button;
    return nullptr;
}

template <class... Parts>
void ExpectOwnParts(Engine& first, Engine& second) {
    const auto check = [&](auto* a, auto* b, const char* name) {
        EXPECT_NE(a, nullptr) << name;
        EXPECT_NE(b, nullptr) << name;
        EXPECT_NE(a, b) << name;
    };
    (check(ShiftContext::Of(first).Find<Parts>(), ShiftContext::Of(second).Find<Parts>(), Parts::kPartName), ...);
}

TEST_F(ShiftContextTest, TwoEnginesAliveAtOnceSeeOnlyTheirOwnParts) {
    LoadShift();
    Engine& first = engine();
    Game3d* firstShift = first.FindObjectOfType<Game3d>();
    ASSERT_NE(firstShift, nullptr);
    {
        EngineOptions options;  // no data folder: its settings stay in memory
        options.seed = 2;
        auto second = std::make_unique<Engine>(options);
        ShiftContext::Of(*second).autopilotRequested = true;
        second->scenes().LoadNow("GAME3D", LoadSceneMode::Single);
        EXPECT_NE(second->FindObjectOfType<PlayerAutopilot>(), nullptr);
        EXPECT_EQ(first.FindObjectOfType<PlayerAutopilot>(), nullptr) << "asked of the second engine only";
        Game3d* secondShift = second->FindObjectOfType<Game3d>();
        ASSERT_NE(secondShift, nullptr);
        EXPECT_EQ(ShiftContext::Of(first).Find<Game3d>(), firstShift);
        EXPECT_EQ(ShiftContext::Of(*second).Find<Game3d>(), secondShift);
        // Every part of the scene registered (one that did not would leave its callers doing
        // nothing), each engine its own.
        ExpectOwnParts<Kassa, Till, GasTypes, FillingWorker, GuidanceMarkers, ShiftTutorial, ShiftScreens,
                       ShiftControlScheme, Traffic, WaypointRoute>(first, *second);
        EXPECT_NE(ShiftContext::Of(first).road(), nullptr);
        EXPECT_NE(ShiftContext::Of(first).road(), ShiftContext::Of(*second).road());

        // A button of the first shift switches the first shift's attendant, not the one woken last.
        BotInfoUI* button = ButtonOfBot(first, 0);
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(firstShift->bots().empty());
        ASSERT_FALSE(secondShift->bots().empty());
        const bool firstBefore = firstShift->bots()[0]->isBotActive;
        const bool secondBefore = secondShift->bots()[0]->isBotActive;
        button->BtnClick();
        EXPECT_NE(firstShift->bots()[0]->isBotActive, firstBefore);
        EXPECT_EQ(secondShift->bots()[0]->isBotActive, secondBefore);
    }
    // The second shift's end takes nothing of the first one's with it.
    EXPECT_EQ(ShiftContext::Of(first).Find<Game3d>(), firstShift);
    EXPECT_EQ(FindShiftPart<Game3d>(), firstShift);
}

TEST_F(ShiftContextTest, CallbacksOutlivingTheControllerDoNothingAndSayWhatWasMissing) {
    LoadShift();
    StandAtPump(1);  // in the pump's zone and its order zone
    HoseFuel& atPump = pump(1);
    CarArrives(atPump);
    Frames(2);
    GameObject& walker = player();
    log().Clear();

    DestroyImmediate(game().gameObject());
    ASSERT_EQ(FindShiftPart<Game3d>(), nullptr) << "forgotten the moment it is destroyed";
    Frames(4);  // the zones go on noticing the player every step
    attendant().BtnOpenWindowTakeOrder();
    attendant().BtnHoseIn();
    EXPECT_EQ(atPump.state, StateHoseFuel::WaitTakingOrder) << "nothing done without the controller";

    // The pump's zone needs the controller's buttons: said once, not every step. The order zone
    // can do without it, and so can the walk out of the zones.
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "HoseFuel::OnTriggerStay: the shift has no shift controller (Game3d)"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "FillingWorker::BtnOpenWindowTakeOrder: the shift has no shift controller"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "FillingWorker::BtnHoseIn: the shift has no shift controller"));
    walker.transform().SetPosition(Vector3(-10.6f, 0.0f, 8.6f));
    Frames(4);
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
}

TEST_F(ShiftContextTest, TheSceneEndsWhicheverPartGoesFirst) {
    // Each of these parts ends first; then the next load ends the rest of the scene, with the
    // player still standing in the desk's zone, and wakes a whole new set of parts.
    for (const std::string_view first : {"Game3d", "Kassa", "FillingWorker", "GasTypes", "ShiftScreens"}) {
        SCOPED_TRACE(first);
        LoadShift();
        ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
        StandAtDesk();
        GameObject* part = nullptr;
        if (first == "Game3d") part = &game().gameObject();
        if (first == "Kassa") part = &ShiftPart<Kassa>().gameObject();
        if (first == "FillingWorker") part = &attendant().gameObject();
        if (first == "GasTypes") part = &ShiftPart<GasTypes>().gameObject();
        if (first == "ShiftScreens") part = &ShiftPart<ShiftScreens>().gameObject();
        ASSERT_NE(part, nullptr);
        DestroyImmediate(*part);
        Frames(2);
    }
    LoadShift();
    EXPECT_NE(FindShiftPart<Kassa>(), nullptr);
}

}  // namespace
}  // namespace forecourt
