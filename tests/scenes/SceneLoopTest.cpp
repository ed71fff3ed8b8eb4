// The loop a player lives in, on the real scenes: map -> "Start shift" -> shift -> result -> map,
// as many times as the player likes, with the wallet, the network, the attendants and the brand
// carried across. One wallet is the truth at every step, in memory and in the settings file;
// after a shift the map's time runs again; a restart finds everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "brand_save/MakeBrand.h"
#include "network/Map_CityTransport.h"
#include "network/MapFixture.h"
#include "platform/core/Settings.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/WorldText.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UIInput.h"
#include "shell/LoadingScreen.h"
#include "shell/Map.h"
#include "rewards/BestScore.h"
#include "rewards/SoundPlayer.h"
#include "shell/Select3d.h"
#include "shell/TutorialHelpScript.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/Game3d.h"
#include "world/FogTrigger.h"
#include "world/TP.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

class SceneLoopTest : public testing::MapFixture {
protected:
    static bool ShiftRunning() { return FindShiftPart<Game3d>() && ShiftPart<Game3d>().isStarted; }
    static bool OnTheMap() {
        return !SceneManager::isLoading() && SceneManager::GetActiveScene().name == "game" && Map::Instance &&
               GameObject::Find("MapOverlay/MapUI") != nullptr;
    }
    template <class Done>
    void Until(Done done, const char* what) {
        for (int i = 0; i < 240 && !done(); ++i) Step();
        ASSERT_TRUE(done()) << what;
        Step();
    }

    // A tap on the selected marker would unselect it.
    void SelectOnce(int index) {
        if (selection().indexOfCurrentGasStation != index) Select(index);
    }
    void StartShift(int stationIndex) {
        SelectOnce(stationIndex);
        marker(stationIndex).OpenGasStationInfo();
        Step();
        Tap("MapHud/InfoPanel/StationInfo/BtnStartShift");
        Until([] { return ShiftRunning(); }, "the shift runs");
    }
    void EndShiftAndGoBack() {
        ShiftPart<Game3d>().GameOver();
        GameObject* back = GameObject::Find("ResultScreen/ResultPanel/BtnBackToMap");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(UIInputRouter::ClickObject(*back));
        Until([] { return OnTheMap(); }, "back on the map");
    }
    int opens() {
        const auto& lines = log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogLine& line) {
            return line.text.rfind("Shift opened", 0) == 0;
        }));
    }

    int InFile() {
        Settings::Save();
        SettingsStore file(dataDir() / "settings");
        file.Load();
        return file.GetInt(RewardedVideoController::kCurrencyKey, -1);
    }
    void ExpectBalance(int amount, const std::string& step) {
        ASSERT_NE(RewardedVideoController::Instance, nullptr) << step;
        EXPECT_EQ(wallet().currency, amount) << step << ": in memory";
        EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey, -1), amount) << step << ": in the store";
        EXPECT_EQ(InFile(), amount) << step << ": in the settings file";
    }
    // Station 0 at its second level, where workplace 0 opens, and a worker hired there.
    void Hire(int workplace) {
        if (station(0).level < 2) station(0).LevelUp();
        SelectOnce(0);
        OpenWorkerDialog(workplace);
        Pay();
        Step();
    }
    void CreateBrand(const std::string& name, int icon, int color) {
        MakeBrand& brand = *MakeBrand::Instance;
        brand.OpenBrandCreationInfo();
        brand.nameOfBrandInput->SetValue(name);
        brand.SelectCurrentBrandIcon(icon);
        brand.SelectCurrentBrandColor(color);
        brand.MakeGasStationBrand();
    }
    std::string StationName() const {
        return ShiftPart<Game3d>().gasStationNameTexts.empty() ? "" : ShiftPart<Game3d>().gasStationNameTexts.front()->text;
    }
};

TEST_F(SceneLoopTest, OneWalletIsTheTruthAcrossAShiftAndAPurchase) {
    LoadMap();
    ExpectBalance(500, "a new player");
    StartShift(0);
    ShiftPart<Game3d>().AddScore(180);
    ExpectBalance(680, "an order paid in the shift");
    EndShiftAndGoBack();
    ExpectBalance(680, "back on the map");
    Hire(0);
    EXPECT_EQ(station(0).workplaces[0].slotType, TypeOfWorkPlace::Busy);
    ExpectBalance(380, "a worker hired for 300 on the map");
}

TEST_F(SceneLoopTest, AfterAShiftTheMapsTimeRunsAndAMoneyBoxFillsByTheSecond) {
    LoadMap();
    Hire(0);
    StartShift(0);
    EndShiftAndGoBack();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    MapMoneyBox& box = *marker(0).moneyBoxComponent();
    const float before = box.currentMoney;
    StepSeconds(1.0);
    EXPECT_GT(box.currentMoney, before) << "a second on the map earns";
}

TEST_F(SceneLoopTest, TheLoopTwiceCarriesTheBrandTheStaffAndTheNetworkAndSurvivesARestart) {
    LoadMap();
    CreateBrand("Loop Fuel", 2, 4);
    Hire(0);
    for (int round = 1; round <= 2; ++round) {
        StartShift(0);
        EXPECT_EQ(opens(), round) << "Open runs once per shift";
        EXPECT_EQ(StationName(), "Loop Fuel") << "round " << round;
        EXPECT_FALSE(GameObject::Find("MapOverlay/MapUI")) << "the map's interface hides in the shift";
        ASSERT_FALSE(ShiftPart<Game3d>().bots().empty());
        EXPECT_TRUE(ShiftPart<Game3d>().bots()[0]->gameObject().activeSelf()) << "the hired worker staffs pump 1";
        ShiftPart<Game3d>().AddScore(100);
        EndShiftAndGoBack();
        EXPECT_EQ(MakeBrand::Instance->nameOfBrand, "Loop Fuel");
        EXPECT_EQ(station(0).workplaces[0].slotType, TypeOfWorkPlace::Busy);
        EXPECT_EQ(engine().FindObjectsOfType<Map>().size(), 1u);
        EXPECT_EQ(engine().FindObjectsOfType<LoadingScreen>().size(), 1u);
    }
    ExpectBalance(400, "500 - 300 + 2 x 100");

    RestartEngine();
    LoadMap();
    EXPECT_TRUE(MakeBrand::Instance->isBranded);
    EXPECT_EQ(MakeBrand::Instance->nameOfBrand, "Loop Fuel");
    EXPECT_EQ(MakeBrand::Instance->indexOfSelectedBrandIcon, 2);
    EXPECT_EQ(station(0).workplaces[0].slotType, TypeOfWorkPlace::Busy);
    ExpectBalance(400, "after a restart");
}

// Every piece a shift or the map finds at its start (the sound player, the record keeper, the
// tutorial, the fog zones, the teleport and the border of the location, the map's traffic) must
// be the one of the scene in play on the second round too, never one left from the first.
TEST_F(SceneLoopTest, TheSecondRoundFindsItsOwnSoundsRecordFogTeleportBorderAndTraffic) {
    LoadMap();
    const int trafficAtFirst = static_cast<int>(engine().FindObjectsOfType<Map_CityTransport>().size());
    ASSERT_GT(trafficAtFirst, 0);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        StartShift(0);
        ASSERT_NE(SoundPlayer::Instance, nullptr);
        EXPECT_EQ(engine().FindObjectsOfType<SoundPlayer>().size(), 1u);
        ASSERT_NE(TutorialHelpScript::Instance, nullptr);
        EXPECT_EQ(TutorialHelpScript::Instance->enabled(), round == 1) << "the tutorial runs on the first shift only";

        GameObject& player = *ShiftPart<Game3d>().player;
        ASSERT_TRUE(FogTrigger::activeTrigger) << "the player starts in the station's own air";
        EXPECT_EQ(FogTrigger::activeTrigger->objectName(), "StationSide");
        const TP* teleport = player.GetComponent<TP>();
        ASSERT_NE(teleport, nullptr);
        EXPECT_TRUE(teleport->player == &player && teleport->respawn) << "linked to this round's player";

        // The border finds this round's shift when the player walks into it.
        GameObject* border = GameObject::Find("World/Zones/BorderLeft");
        ASSERT_NE(border, nullptr);
        const Vector3 inStrip = border->transform().position();
        player.transform().SetPosition(Vector3(inStrip.x, 0.0f, 0.0f));
        Step(3);
        EXPECT_GT(player.transform().position().x, inStrip.x + 1.0f) << "pushed back onto the grounds";

        const int total = Settings::GetInt(BestScore::kRecordKey, 0);
        ShiftPart<Game3d>().AddScore(25);
        EXPECT_EQ(Settings::GetInt(BestScore::kRecordKey, 0), total + 25);
        EndShiftAndGoBack();
        EXPECT_EQ(static_cast<int>(engine().FindObjectsOfType<Map_CityTransport>().size()), trafficAtFirst);
        EXPECT_EQ(engine().FindObjectsOfType<SoundPlayer>().size(), 1u);
    }
    EXPECT_EQ(Settings::GetInt(BestScore::kRecordKey, 0), 50);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_FALSE(log().Contains(LogLevel::Warning, "no shift to push back"));
}

}  // namespace
}  // namespace forecourt
