// The map as built: markers paired with the stations, selection and the network's current station,
// the marker and panel rows, reloading under a selection, restarts, and the way into a shift.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "MapFixture.h"
#include "network/StationData.h"
#include "platform/core/Settings.h"
#include "rewards/WalletData.h"
#include "platform/services/UrlOpener.h"
#include "rewards/BestScore.h"
#include "rewards/MapNotice.h"
#include "shell/OpenUrl.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapShiftStart.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shift/Game3d.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

// Plays the real map scene the way a player does and compares what the markers, panel and dialogs
// show with the station data underneath. Most tests call LoadMap first, because the accessors they
// use dereference singletons and scene objects that exist only once the scene is built. Selecting
// a station then sets the network's current station, which the panel and the transaction dialog
// follow. Loading a save or a scene replaces the station list and its objects, so stations and
// markers are fetched again afterwards rather than held in references. Settings and the save file
// are what carry state across RestartEngine.
class MapSceneTest : public testing::MapFixture {};

TEST_F(MapSceneTest, APlainStartOpensTheMap) { EXPECT_EQ(DefaultStartScene(), "game"); }

TEST_F(MapSceneTest, EightMarkersShowTheirStations) {
    LoadMap();
    // These two sizes are asserted, not just expected, because marker(i) and station(i) index with
    // at(), which throws past the end.
    ASSERT_EQ(selection().gasStationsOnMap.size(), 8u);
    ASSERT_EQ(network().gasStations->size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Compares addresses, not contents: the marker has to refer to the very element of the
        // network's list, or a later level-up there would not reach it.
        EXPECT_EQ(marker(i).gasStation.get(), &station(i));
        EXPECT_EQ(marker(i).nameLabel->text, station(i).name);
        EXPECT_EQ(marker(i).priceLabel->text, std::to_string(station(i).price));
        // On a fresh save only station 0 is owned; the other seven show the lock.
        EXPECT_EQ(marker(i).stateIcon->spriteName, i == 0 ? marker(i).iconOpen : marker(i).iconLock);
        EXPECT_EQ(marker(i).workplacesObjects.size(), 5u) << "one icon per level";
        EXPECT_FALSE(marker(i).informationWindow->activeSelf());
    }
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Can't find saved xml! Created new Save"));
}

TEST_F(MapSceneTest, AStationFileOfThreeStationsGivesThreeMarkersWhereItPutsThem) {
    // Once, the markers stood in the code: a file with fewer stations than that list crashed the map.
    DataFile data = DataFile::FromText(R"(<stations>
        <station index="0" name="A" isLocked="false" price="0" level="1" maxLevel="5" workplaces="4"
                 x="-100" y="50" avgFuelPrice="2" maxMoney="900"/>
        <station index="1" name="B" price="10" level="1" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="900"/>
        <station index="2" name="C" price="20" level="1" maxLevel="5" workplaces="4"
                 x="300" y="-200" avgFuelPrice="3.5" maxMoney="1200"/></stations>)",
                                       "stations.xml");
    std::string errors;
    std::vector<StationSite> sites;
    // Read hands back the stations as its result and fills the map positions through the last
    // pointer. The two go to the builder together, so that each marker gets its place.
    const std::optional<GasStationList> stations = StationData::Read(data, errors, &sites);
    ASSERT_TRUE(stations) << errors;
    const std::optional<StaffData> staff = StaffData::Load(std::filesystem::path(Application::dataPath()) / "network/staff.xml", errors);
    ASSERT_TRUE(staff) << errors;
    // The builder runs only when the scene is loaded, so the lambda keeps its own copies of the
    // data instead of references to this test's locals.
    SceneManager::Register("game-of-three", [stations = *stations, sites, staff = *staff] {
        MapSceneBuilder(stations, sites, staff, WalletData{500}).Build();
    });
    engine().scenes().LoadNow("game-of-three", LoadSceneMode::Single);
    Step();
    ASSERT_EQ(network().gasStations->size(), 3u);
    ASSERT_EQ(selection().gasStationsOnMap.size(), 3u);
    EXPECT_EQ(marker(2).nameLabel->text, "C");
    EXPECT_EQ(marker(2).transform().localPosition().x, 300.0f);
    EXPECT_EQ(marker(2).transform().localPosition().y, -200.0f);
    const MapMoneyBox* box = marker(2).GetComponent<MapMoneyBox>();
    ASSERT_NE(box, nullptr);
    // Values such as 3.5 and 1200 are exact in a float, so plain equality is enough here.
    EXPECT_EQ(box->avgFuelPrice, 3.5f);
    EXPECT_EQ(box->maxMoney, 1200.0f);
}

TEST_F(MapSceneTest, SelectionAndDeselectionMoveTheNetworksCurrentStation) {
    LoadMap();
    // A real tap on the marker, which goes through the input router; the Select calls below go
    // straight to the selection manager.
    Tap("MapScreen/MapView/City/Station 2");
    EXPECT_EQ(network().currentGasStation.get(), &station(2));
    EXPECT_TRUE(marker(2).backlight->activeSelf());
    EXPECT_TRUE(marker(2).informationWindow->activeSelf());
    EXPECT_TRUE(marker(2).lockStateInfo->activeSelf()) << "for sale";
    EXPECT_EQ(panel().shownMarker(), &marker(2));
    EXPECT_EQ(transactions().placeOfTransaction.get(), &marker(2));

    // Choosing another station must also undo the first one's highlight and window, not only light
    // up the new one.
    Select(0);
    EXPECT_FALSE(marker(2).backlight->activeSelf());
    EXPECT_FALSE(marker(2).informationWindow->activeSelf());
    EXPECT_TRUE(marker(0).openStateInfo->activeSelf());
    EXPECT_EQ(network().currentGasStation.get(), &station(0));

    Select(0);  // a second tap deselects
    EXPECT_FALSE(marker(0).backlight->activeSelf());
    // No selection is an index of -1 together with an empty station reference; code that reads the
    // current station has to allow for both.
    EXPECT_EQ(network().indexOfCurrentGasStation, -1);
    EXPECT_EQ(network().currentGasStation.get(), nullptr);
    EXPECT_EQ(panel().shownMarker(), &marker(0)) << "the panel keeps the last station";
}

TEST_F(MapSceneTest, AMarkerRowOf300ForFiveLevelsHasCellsOf60AndIconsOf56) {
    LoadMap();
    MapGasStation& m = marker(3);
    // A fresh row on this marker, built as at load.
    for (const auto& icon : m.workplacesObjects) DestroyImmediate(*icon);
    // The destroyed icons would otherwise stay in the list, and the size check below expects just
    // the five new ones.
    m.workplacesObjects.clear();
    // The width gives the cell size: 300 over 5 levels is 60, and an icon is 4 smaller, 56. The
    // height of 10 is deliberately unlike the expected 60, so the check proves that Initialization
    // sets it.
    m.gridWorkplaces->GetComponent<UIWidget>()->SetSize(300, 10);
    m.Initialization();
    const auto* row = m.gridWorkplaces->GetComponent<UIWidget>();
    EXPECT_EQ(row->width(), 300);
    EXPECT_EQ(row->height(), 60);
    EXPECT_EQ(m.gridWorkplaces->cellWidth, 60.0f);
    EXPECT_EQ(m.gridWorkplaces->cellHeight, 60.0f);
    ASSERT_EQ(m.workplacesObjects.size(), 5u);
    for (const auto& icon : m.workplacesObjects) EXPECT_EQ(icon->GetComponent<UIWidget>()->width(), 56);
}

TEST_F(MapSceneTest, AnOwnedStationShowsBusyThenFreeIconsOnly) {
    LoadMap();
    GasStation& s = station(0);
    s.LevelUp();
    s.LevelUp();  // level 3: workplaces 0 and 1 open
    // Raising the worker from level 0 makes this workplace busy, while workplace 1 stays open and
    // free.
    s.workplaces[0].LevelUp();
    // The levels were changed on the data alone; selecting the station is what brings the marker's
    // icons up to date.
    Select(0);
    const auto& icons = marker(0).workplacesObjects;
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_EQ(icons[0]->GetComponent<UISprite>()->spriteName, marker(0).workplaceBusy);
    EXPECT_TRUE(icons[1]->activeSelf());
    EXPECT_EQ(icons[1]->GetComponent<UISprite>()->spriteName, marker(0).workplaceFree);
    // Workplaces still locked at level 3 get no visible icon on an owned station.
    EXPECT_FALSE(icons[2]->activeSelf());
    EXPECT_FALSE(icons[3]->activeSelf());
}

TEST_F(MapSceneTest, ThePanelShowsStarsRowsPricesAndEfficiency) {
    LoadMap();
    GasStation& s = station(0);
    s.LevelUp();
    s.LevelUp();  // level 3 of 5
    Select(0);
    int lit = 0;
    for (const auto& star : panel().stationStars()) lit += star->GetComponent<MapWorkplaceStar>()->isEnable ? 1 : 0;
    EXPECT_EQ(panel().stationStars().size(), 5u);
    // One star stands for each possible level, and the lit ones count the current level: 3 of 5.
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(panel().upgradePriceLabel->text, "1500");
    EXPECT_TRUE(panel().upgradeButton->activeSelf());
    EXPECT_FALSE(panel().makeBrandButton->activeSelf());
    // The next-level row shows the workplace the next level opens as free already.
    EXPECT_EQ(panel().nextLevelItems()[2]->GetComponent<UISprite>()->spriteName, panel().Free);
    // At level 3 only workplaces 0 and 1 are open. Workplace 2 opens at level 4, so the same index
    // is locked in this row and free in the next-level one.
    EXPECT_EQ(panel().currentLevelItems()[2]->GetComponent<UISprite>()->spriteName, panel().Locked);

    icon(0).OpenUpgradeWorkplaceDialogWindow();  // a free workplace
    EXPECT_TRUE(panel().workplaceUpgradeInfo->activeSelf());
    EXPECT_EQ(panel().workerUpgradePriceLabel->text, "300");
    EXPECT_EQ(panel().efficiencyCurrentLevel->text, "0%");
    EXPECT_EQ(panel().efficiencyNextLevel->text, "20%");
    EXPECT_EQ(panel().workerCurrentLevel->spriteName, panel().Free);
    // A free workplace counts as worker level 0: no stars and 0% now, one star and 20% after the
    // first purchase.
    EXPECT_EQ(panel().workerStarsNow().size(), 0u);
    EXPECT_EQ(panel().workerStarsAfter().size(), 1u);

    s.LevelUp();
    s.LevelUp();
    // LevelUp changes only the station, so the panel has to be told to read it again. From level
    // 3, two steps reach 5, where the brand button takes the place of the upgrade button.
    panel().UpdateGasStationInfo();
    EXPECT_FALSE(panel().upgradeButton->activeSelf()) << "at the top level";
    EXPECT_TRUE(panel().makeBrandButton->activeSelf());
}

TEST_F(MapSceneTest, EfficiencyIsShownToTheNearestWholeNumber) {
    // Cutting off the fraction would give 37% here; 37.4 below shows that it is not always rounded
    // up either.
    EXPECT_EQ(MapGasStationUpgradeInfo::EfficiencyText(37.6f), "38%");
    EXPECT_EQ(MapGasStationUpgradeInfo::EfficiencyText(20.0f), "20%");
    EXPECT_EQ(MapGasStationUpgradeInfo::EfficiencyText(37.4f), "37%");
}

TEST_F(MapSceneTest, ReloadingTheSaveWhileAStationIsSelectedLeavesNothingDangling) {
    LoadMap(100000);
    // This level exists in memory only. The reload below must drop it, which is why the last
    // purchase ends at level 2 and not 3.
    station(0).LevelUp();
    Select(0);
    OpenWorkerDialog(0);
    ASSERT_TRUE(transactions().isDialogOpen());
    // Kept only to compare addresses; the old list may be gone after the reload, so it must not be
    // dereferenced.
    const GasStationList* before = network().gasStations.get();
    saveLoad().LoadGame();  // a new list replaces the old one
    ASSERT_NE(network().gasStations.get(), before);
    EXPECT_FALSE(transactions().isDialogOpen()) << "the dialog went first";
    // A handler left here could carry out the abandoned purchase on a station of the replaced
    // list.
    EXPECT_TRUE(MapGasStationTransactions::OnTransaction.empty());
    EXPECT_EQ(network().currentGasStation.get(), &station(0));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(marker(i).gasStation.get(), &station(i));
    // The money box and the worker icons hold references of their own, apart from the marker's, so
    // each has to be moved to the new list too.
    EXPECT_EQ(marker(0).moneyBoxComponent()->gasStation.get(), &station(0));
    EXPECT_EQ(icon(0).workplace.get(), &station(0).workplaces[0]);
    // The reloaded save holds station 0 at level 1 again; a purchase now applies to it.
    transactions().OpenUpgradeGasStationDialogWindow();
    Pay();
    EXPECT_EQ(station(0).level, 2);
}

TEST_F(MapSceneTest, APurchaseIsKeptAcrossARestart) {
    LoadMap(100000);
    Select(1);
    transactions().OpenBuyGasStationDialogWindow();
    Pay();
    // The restart does not save on its way out, so the wallet's balance has to be flushed here to
    // survive it.
    Settings::Save();
    RestartEngine();
    // Called without a balance, which would overwrite the stored one. The 96000 checked below is
    // 100000 less the station's price of 4000.
    LoadMap();
    EXPECT_FALSE(station(1).isLocked);
    EXPECT_EQ(marker(1).stateIcon->spriteName, marker(1).iconOpen);
    EXPECT_EQ(wallet().currency, 96000);
}

TEST_F(MapSceneTest, ASaveWithAnotherNumberOfStationsIsSetAside) {
    LoadMap();
    SaveSlot slot = SavedOnDisk();
    // The file stays well formed and readable; only its count is wrong, 7 against 8 markers, so it
    // is the count check that has to reject it.
    slot.gasStation->pop_back();
    ASSERT_TRUE(WriteFileSafely(SavePath(), SaveSlotSerializer().Serialize(slot)));
    // Without this, a backup with the full eight stations could be loaded in place of the short
    // save.
    std::filesystem::remove(BackupPathFor(SavePath()));
    RestartEngine();
    LoadMap();
    EXPECT_EQ(network().gasStations->size(), 8u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "7 stations, but the map has 8 station markers"));
    EXPECT_EQ(saveLoad().lastLoadOutcome(), SaveLoadOutcome::DefaultAfterUnreadable);
}

TEST_F(MapSceneTest, StartShiftPlaysTheSelectedStationAndComesBack) {
    LoadMap();
    Select(0);
    // The expected scene depends on what is registered: a location without a scene of its own
    // falls back to GAME3D.
    EXPECT_EQ(MapShiftStart::SceneForStation(0), SceneManager::IsRegistered("Location_City") ? "Location_City" : "GAME3D");
    EXPECT_EQ(MapShiftStart::SceneForStation(4), SceneManager::IsRegistered("Location_Highway") ? "Location_Highway" : "GAME3D");
    marker(0).OpenGasStationInfo();
    Step();
    Tap("MapHud/InfoPanel/StationInfo/BtnStartShift");
    Step(3);
    ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
    // The default of -1 tells a key that was never written from station 0.
    EXPECT_EQ(Settings::GetInt(Game3d::kLocationNumKey, -1), 0);
    ASSERT_NE(NetworkOfGasStation::Instance, nullptr) << "the network outlives the load";
    EXPECT_EQ(NetworkOfGasStation::Instance->currentGasStation->index, 0);

    EXPECT_FALSE(GameObject::Find("MapOverlay/MapUI")) << "the map's interface hides during the shift";

    // Back the way the result screen goes: the overlay gives way to a fresh map.
    auto& back = GameObject::Create("Back").AddComponent<LoadLevelOnClickAsync>();
    // The map is left and re-entered through the same component a button would use, with only its
    // target level set by hand.
    back.levelName = LoadLevelOnClickAsync::kMapSceneName;
    back.OnClick();
    Step(4);
    EXPECT_EQ(FindShiftPart<Game3d>(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
    ASSERT_NE(NetworkOfGasStation::Instance, nullptr);
    EXPECT_EQ(NetworkOfGasStation::Instance->gasStations->size(), 8u);
    EXPECT_NE(GameObject::Find("MapOverlay/MapUI"), nullptr);
}

TEST_F(MapSceneTest, TheTopBarShowsTheTotalEarnedOnTheMapAndInTheShifts) {
    Settings::SetInt(BestScore::kRecordKey, 1234);
    LoadMap();
    // Looks the label up on every call, since the map is rebuilt after the shift and a pointer
    // kept from before would dangle.
    const auto total = [] { return GameObject::Find("MapOverlay/MapUI/MapHud/TopBar/TotalEarned/TotalLabel")->GetComponent<UILabel>()->text; };
    EXPECT_EQ(total(), "1234");

    MapMoneyBox& box = *marker(0).moneyBoxComponent();
    // Only whole units are paid out: 66 of the 66.7, and 1234 + 66 = 1300.
    box.currentMoney = 66.7f;
    box.CollectMoney();
    EXPECT_EQ(total(), "1300") << "a collected box shows at once";

    // A shift in between reports to its own keeper; the map that comes back shows the sum.
    Select(0);
    marker(0).OpenGasStationInfo();
    Step();
    Tap("MapHud/InfoPanel/StationInfo/BtnStartShift");
    Step(3);
    ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
    ShiftPart<Game3d>().AddScore(42);
    auto& back = GameObject::Create("Back").AddComponent<LoadLevelOnClickAsync>();
    back.levelName = LoadLevelOnClickAsync::kMapSceneName;
    back.OnClick();
    Step(4);
    // The shift's 42 is added to the 1300 already stored, not to the total the test began with.
    EXPECT_EQ(total(), "1342");
    EXPECT_EQ(Settings::GetInt(BestScore::kRecordKey), 1342);
}

TEST_F(MapSceneTest, MoreGamesOpensTheAddressOfTheLinksFile) {
    std::vector<std::string> opened;
    SetUrlLauncherForTests([&opened](const std::string& url) { opened.push_back(url); });
    LoadMap();
    Step();
    Tap("MapHud/BtnMoreGames");
    // The launcher holds a reference to the local vector, so it is removed before the assertion
    // below, which can leave the test early.
    SetUrlLauncherForTests({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(IsOpenableUrl(opened.front())) << opened.front();
}

// An address that does not open says so on the map, with the reason in brief; nothing opens.
TEST_F(MapSceneTest, MoreGamesThatCannotOpenSaysWhyOnTheMap) {
    LoadMap();
    Step();
    OpenUrl& link = *GameObject::Find("MapOverlay/MapUI/MapHud/BtnMoreGames")->GetComponent<OpenUrl>();
    // The address the scene came with, so the first case fails only because no opener is found.
    const std::string goodUrl = link.andoidURL;
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // A directory that is never created. The string must outlive the cases, which keep only a
    // pointer to its characters.
    const std::string nowhere = (dataDir() / "no-programs-here").string();
    const struct {
        const char* what;
        std::string url;
        const char* searchPath;  // where the opener is looked for
        std::string notice;
    } cases[] = {
        {"no opener installed", goodUrl, nowhere.c_str(),
         "Cannot open the page: xdg-open, which opens web pages, is not installed"},
        {"an address that is not a web address", "file:///etc/passwd", path.c_str(),
         "Cannot open the page: its address is not a web address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link.andoidURL = c.url;
        setenv("PATH", c.searchPath, 1);
        Tap("MapHud/BtnMoreGames");
        // PATH belongs to the whole process, so it is put back before any check that could end the
        // test. A failed assertion inside Tap returns only from Tap, so this line still runs.
        setenv("PATH", path.c_str(), 1);
        ASSERT_NE(MapNotice::Instance, nullptr);
        EXPECT_EQ(MapNotice::Instance->shownText(), c.notice);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "Cannot open address"));
    }
}

TEST_F(MapSceneTest, TheStartButtonShowsForOwnedStationsOnly) {
    LoadMap();
    Select(1);
    marker(1).OpenGasStationInfo();
    Step();
    GameObject* button = GameObject::Find("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnStartShift");
    // Find returns null for a hidden button, so null here means that it is not on offer.
    EXPECT_EQ(button, nullptr) << "a station for sale has no shift";
    // The information window stays open while the selection changes, so the button has to appear
    // without the window being opened again.
    Select(0);
    Step();
    EXPECT_NE(GameObject::Find("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnStartShift"), nullptr);
}

}  // namespace
}  // namespace forecourt
