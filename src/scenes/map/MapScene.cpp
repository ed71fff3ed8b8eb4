/*
 * Loads the map's data, checks it and builds the scene from it, or shows an error screen in its
 * place. The registered function reads stations, staff and wallet and hands them to a
 * MapSceneBuilder, whose Build runs the parts in a fixed order. The parts pass results on through
 * the builder's member pointers, so a part must run after the one that sets the pointers it reads.
 * The builder is a temporary: what has to last lives in the game objects and components it
 * creates.
 */
#include "scenes/map/MapScene.h"

#include <filesystem>

#include "brand_save/SaveLoadXML.h"
#include "network/ListOfStaff.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/NetworkOfGasStation.h"
#include "network/StationData.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "shell/FocusRing.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/Map.h"
#include "scenes/kit/FlowSceneParts.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapSceneLayout.h"
#include "scenes/map/MapShiftStart.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {
namespace {

constexpr const char* kStationsFile = "network/stations.xml";
constexpr const char* kStaffFile = "network/staff.xml";

// Each load runs only if the one before it succeeded, so the text shown is that of the first file
// that failed. With good stations and a bad staff file, for example, the wallet is not read.
void BuildMapScene() {
    const std::filesystem::path data(Application::dataPath());
    std::string problems;
    std::vector<StationSite> sites;
    std::optional<GasStationList> stations = StationData::Load(data / kStationsFile, problems, &sites);
    std::optional<StaffData> staff;
    std::optional<WalletData> wallet;
    if (stations) staff = StaffData::Load(data / kStaffFile, problems);
    if (staff) wallet = WalletData::Load(data / WalletData::kFileName, problems);
    if (stations && staff && wallet) {
        // The check needs both lists, so it comes before they are moved into the builder. An empty
        // answer lets the map be built; other text falls through to the error screen below.
        problems = staff->CoverageProblem(*stations);
        if (problems.empty()) {
            MapSceneBuilder(std::move(*stations), std::move(sites), std::move(*staff), *wallet).Build();
            return;
        }
    }
    MapSceneBuilder::BuildDataError(problems);
}

}  // namespace

void RegisterMapScene() { SceneManager::Register("game", BuildMapScene); }

MapSceneBuilder::MapSceneBuilder(GasStationList stations, std::vector<StationSite> sites, StaffData staff,
                                 WalletData wallet)
    : stations_(std::move(stations)), sites_(std::move(sites)), staff_(std::move(staff)), walletData_(wallet) {}

void MapSceneBuilder::Build() {
    // A shift that ended stopped game time; the money boxes fill on it.
    Time::SetTimeScale(1.0f);
    pictures_ = MapPictures::Register();
    // Comes before the other parts: it creates mapUI_, under which the roots hang, and the
    // selection, transactions and saved game that the dialogs are wired to.
    BuildManagers();
    BuildRoots();
    BuildView();
    BuildMarkers();
    // Sets wallet_ and lays out the bar's slots. BuildBrand later finds its slot by the path
    // TopBar/BrandSlot, so it has to follow.
    BuildTopBar();
    BuildNextGoal();
    BuildZoomButtons();
    BuildMoreGamesLink();
    BuildInfoPanel();
    BuildTransactionDialog();
    BuildResultPanels();
    BuildNotices();
    BuildAwayPanel();
    BuildStatisticsScreen();
    BuildBrand();
    flow_scene::BuildLoadingScreen();
    flow_scene::BuildScreenFader();
    flow_scene::BuildSoundPlayer();
    flow_scene::BuildAmbience("ambience_map", map_layout::kMapAmbienceVolume, "Map");
}

void MapSceneBuilder::BuildManagers() {
    // The overlay outlives the scene loads of a shift and shows its interface only on the map.
    overlay_ = &GameObject::Create("MapOverlay");
    Map& map = overlay_->AddComponent<Map>();
    map.dontDestroy = true;
    map.enableMapSceneNames = {LoadLevelOnClickAsync::kMapSceneName};
    mapUI_ = &GameObject::Create("MapUI", *overlay_);
    map.mapUI = *mapUI_;
    staffTable_ = &overlay_->AddComponent<ListOfStaff>();
    staff_.ApplyTo(*staffTable_);
    GameObject& networkObject = GameObject::Create("Network", *overlay_);
    network_ = &networkObject.AddComponent<NetworkOfGasStation>();
    selection_ = &networkObject.AddComponent<MapGasStationsManagerSelection>();
    // The two components point at each other, so both are created before either link is set.
    network_->GasStationsSelectionManager = selection_;
    selection_->networkOfGasStation = network_;
    saveLoad_ = &GameObject::Create("SavedGame", *overlay_).AddComponent<SaveLoadXML>();
    *saveLoad_->defaultNetworkOfGasStation = stations_;
    // Its dialog is built with the other dialogs; the panel's buttons need it before that.
    transactions_ = &GameObject::Create("Transactions", *overlay_).AddComponent<MapGasStationTransactions>();
}

void MapSceneBuilder::BuildShiftStart(Transform& stationInfo) {
    UIButton& start = shift_scene::Button("BtnStartShift", stationInfo, "Start shift", Vector2(0.0f, -280.0f), 380, 70,
                                          shift_layout::kSuccess);
    start.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    // The panel is the way into a shift: a pad opening it lands here, not on its close button.
    start.gameObject().AddComponent<FocusFirst>();
    auto& starter = stationInfo.gameObject().AddComponent<MapShiftStart>();
    starter.startButton = start.gameObject();
    start.onClick.Add(&starter, &MapShiftStart::BtnStartShift);
}

// Static, since on bad data no builder exists. The same problem goes to the log, the start-failure
// report and the error screen.
void MapSceneBuilder::BuildDataError(const std::string& problem) {
    Log::Error("The map cannot open: " + problem);
    Application::ReportStartFailure({"the map cannot open: " + problem, std::nullopt});
    shift_scene::DataErrorScreen("The map cannot open", problem);
}

}  // namespace forecourt
