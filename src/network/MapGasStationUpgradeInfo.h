#pragma once
// The info panel of the selected station, with three windows: the station information (name,
// level stars, upgrade price, upgrade or brand button, workplace icons), the station-upgrade
// window (the workplace row now and after the next level) and the worker upgrade window (price,
// picture, efficiency and stars of the chosen worker now and after). It never changes the
// network: its buttons open the transaction dialog, and after every confirmed purchase it fills
// itself again and closes both upgrade windows. At most one upgrade window shows: opening one
// closes the other.
#include <string>

#include "network/CustomTools.h"
#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace forecourt {

class GameObject;
class ListOfStaff;
class MapGasStation;
class MapGasStationWorkPlace;
class UILabel;
class UISprite;

class MapGasStationUpgradeInfo : public Component {
public:
    static MapGasStationUpgradeInfo* Instance;

    Ref<GameObject> gasStationMainInfo;
    Ref<GameObject> gasStationUpgradeInfo;
    Ref<GameObject> workplaceUpgradeInfo;
    Ref<GameObject> upgradeButton;
    Ref<GameObject> makeBrandButton;
    Ref<GameObject> gsStarsParent;
    Ref<UILabel> gasStationNameLabel;
    Ref<MapGasStationWorkPlace> selectedWorkplace;
    Ref<GameObject> workplaceParent;
    Template workplacePrefab;
    std::string Locked;
    std::string Free;
    std::string Busy;
    std::string starEnable;
    Template prefabStarDisable;
    Ref<UILabel> upgradePriceLabel;
    Ref<GameObject> gsCurrentLevelParent;
    Ref<GameObject> gsNextLevelParent;
    Template gsUpgradeWorkplacePrefab;
    Ref<UILabel> workerUpgradePriceLabel;
    Ref<UISprite> workerCurrentLevel;
    Ref<UISprite> workerNextLevel;
    Ref<UILabel> efficiencyCurrentLevel;
    Ref<UILabel> efficiencyNextLevel;
    Ref<GameObject> workerStarsParentCurrentLevel;
    Ref<GameObject> workerStarsParentNextLevel;
    // What the worker's skill earns an hour now and after, at the station's money box.
    Ref<UILabel> incomeCurrentLevel;
    Ref<UILabel> incomeNextLevel;
    // "Next level" over the upgrade price of an owned station, "Price" over a station for sale.
    Ref<UILabel> nextLevelCaption;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SelectCurrentGasStation(MapGasStation& selectedGasStationOnMap);
    void UpdateGasStationInfo();
    void SelectWorkplace(MapGasStationWorkPlace& _selectedWorkplace);
    void OpenGasStationInfo();
    void CloseGasStationInfo();
    void OpenGasStationUpgradeWindow();
    void CloseGasStationUpgradeWindow();
    void OpenWorkplaceUpgradeInfo();
    void CloseWorkplaceUpgradeInfo();
    // Both upgrade windows, as when the information closes or the station is deselected.
    void CloseUpgradeWindows();
    int GetMaxLevelCurrentGasStation() const { return gsMaxLevel; }
    void SetGasStationStars();
    void SetGasStationUpgradeInfo();

    // Efficiency as the panel shows it: the nearest whole number and "%".
    static std::string EfficiencyText(float efficiency);

    MapGasStation* shownMarker() const { return gasStationOnMap.get(); }
    const GridElements& workplaceIcons() const { return workplacesObjects; }
    const GridElements& stationStars() const { return gsStars; }
    const GridElements& currentLevelItems() const { return gsWorkplacesCurrentLevel; }
    const GridElements& nextLevelItems() const { return gsWorkplacesNextLevel; }
    const GridElements& workerStarsNow() const { return workerStarsCurrentLevel; }
    const GridElements& workerStarsAfter() const { return workerStarsNextLevel; }

private:
    void Fill();
    void BuildRows();
    void SetWorkplaceIcons(const GasStationRef& station);
    const std::string& StateSprite(const WorkPlace& workplace) const;
    void RebuildWorkerStars(const Ref<GameObject>& parent, GridElements& stars, int count);
    GasStationRef ShownStation() const;

    bool isInitialized = false;
    int maxNumberOfWorkplaces = 0;
    GridElements workplacesObjects;
    int gsMaxLevel = 0;
    GridElements gsStars;
    GridElements gsWorkplacesCurrentLevel;
    GridElements gsWorkplacesNextLevel;
    GridElements workerStarsCurrentLevel;
    GridElements workerStarsNextLevel;
    Ref<MapGasStation> gasStationOnMap;
    int gsLevel = 0;
    Ref<ListOfStaff> listOfStaff;
};

}  // namespace forecourt
