#pragma once
// Builds the map scene "game": the city with the eight station markers in a view that pans and
// zooms, the top bar, the info panel with its three windows, the purchase dialog with its result
// panels, and the map's managers (staff table, network, saved game, wallet, selection,
// transactions). Everything lives under one overlay object, so the network and the saved game can
// outlive a scene load while a shift plays the selected station.
//
// Split over MapScene*.cpp by part: the managers (MapScene.cpp), the city and its view
// (MapSceneCity.cpp), the markers (MapSceneMarkers.cpp), the info panel (MapScenePanel.cpp), and
// the top bar, dialogs and notices (MapSceneDialogs.cpp), and the brand (MapSceneBrand.cpp), and
// the traffic on the city's roads (MapSceneTransport.cpp).
#include <string>

#include "network/GasStation.h"
#include "network/StaffData.h"
#include "network/StationData.h"
#include "rewards/WalletData.h"
#include "platform/core/Template.h"
#include "scenes/map/MapScenePictures.h"

namespace forecourt {

class GameObject;
class ListOfStaff;
class MapGasStation;
class MapGasStationTransactions;
class MapGasStationUpgradeInfo;
class MapGasStationsManagerSelection;
class NetworkOfGasStation;
class RewardedVideoController;
class SaveLoadXML;
class Transform;
class UIWidget;

class MapSceneBuilder {
public:
    MapSceneBuilder(GasStationList stations, std::vector<StationSite> sites, StaffData staff, WalletData wallet);

    void Build();
    static void BuildDataError(const std::string& problem);

private:
    // MapScene.cpp
    void BuildManagers();
    void BuildShiftStart(Transform& stationInfo);

    // MapSceneCity.cpp
    void BuildRoots();
    void BuildView();
    void BuildGround(Transform& city);
    void BuildStreets(Transform& city);
    void LaneMarks(Transform& city, float at, bool northSouth);
    void BuildRiverAndPark(Transform& city);

    // MapSceneMarkers.cpp
    void BuildMarkers();
    void BuildFirstStartCallout(MapGasStation& marker);
    MapGasStation& BuildMarker(int index, Transform& city);
    void BuildMarkerLabels(MapGasStation& marker, int index);
    void BuildInformationWindow(MapGasStation& marker);
    void BuildMoneyBox(MapGasStation& marker, int index);
    Template MarkerWorkplaceTemplate() const;

    // MapScenePanel.cpp
    void BuildInfoPanel();
    void BuildStationInfo(Transform& panel);
    void BuildStationUpgrade(Transform& panel);
    void BuildWorkerUpgrade(Transform& panel);
    Template StarTemplate() const;
    Template WorkplaceIconTemplate() const;
    Template UpgradeItemTemplate() const;

    // MapSceneDialogs.cpp
    void BuildTopBar();
    void BuildTotalEarned(Transform& bar);
    void BuildNextGoal();
    void BuildZoomButtons();
    void BuildMoreGamesLink();
    void BuildTransactionDialog();
    void BuildResultPanels();
    void BuildNotices();
    void BuildAwayPanel();
    // The statistics screen and its button in the top bar (MapSceneStatistics.cpp).
    void BuildStatisticsScreen();

    // MapSceneBrand.cpp
    void BuildBrand();

    // MapSceneTransport.cpp
    void BuildTransport(Transform& city);

    GasStationList stations_;
    std::vector<StationSite> sites_;  // one for each station, in its order
    StaffData staff_;
    WalletData walletData_;
    MapPictures pictures_;
    GameObject* overlay_ = nullptr;
    GameObject* mapUI_ = nullptr;
    Transform* mapScreen_ = nullptr;
    Transform* hud_ = nullptr;
    Transform* dialogs_ = nullptr;
    Transform* city_ = nullptr;
    GameObject* view_ = nullptr;
    ListOfStaff* staffTable_ = nullptr;
    NetworkOfGasStation* network_ = nullptr;
    SaveLoadXML* saveLoad_ = nullptr;
    RewardedVideoController* wallet_ = nullptr;
    MapGasStationsManagerSelection* selection_ = nullptr;
    MapGasStationTransactions* transactions_ = nullptr;
    MapGasStationUpgradeInfo* upgradeInfo_ = nullptr;
};

}  // namespace forecourt
