/*
 * Fills the selected station's panel from its GasStation record. A new selection or a confirmed
 * transaction leads to Fill, which finds the record through the marker in gasStationOnMap, builds
 * the rows of icons and stars the first time, then writes labels, pictures and buttons. A tap on a
 * workplace icon takes another path, SelectWorkplace, which fills the worker window and opens it
 * last. The row methods read a level and row sizes left in members by Fill and BuildRows, so they
 * depend on a Fill having run.
 */
#include "network/MapGasStationUpgradeInfo.h"

#include "network/BrandView.h"

#include <cmath>

#include "network/ListOfStaff.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationWorkPlace.h"
#include "network/MapGasStationWorkplaceUpgradeInfo.h"
#include "network/MapMoneyBox.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

MapGasStationUpgradeInfo* MapGasStationUpgradeInfo::Instance = nullptr;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class T>
T* ComponentOf(const Ref<GameObject>& element) {
    return element ? element->GetComponent<T>() : nullptr;
}

}  // namespace

void MapGasStationUpgradeInfo::Awake() {
    // Taken in Awake because the selection manager reads Instance in its Start; when even that is
    // too early, it asks again at the next selection.
    Instance = this;
    isInitialized = false;
}

void MapGasStationUpgradeInfo::Start() { listOfStaff = ListOfStaff::Instance; }

void MapGasStationUpgradeInfo::OnEnable() {
    MapGasStationTransactions::OnConfirmTransaction.Add(this, &MapGasStationUpgradeInfo::UpdateGasStationInfo);
    BrandView::OnCreateBrand.Add(this, &MapGasStationUpgradeInfo::UpdateGasStationInfo);
}

void MapGasStationUpgradeInfo::OnDisable() {
    MapGasStationTransactions::OnConfirmTransaction.Remove(this, &MapGasStationUpgradeInfo::UpdateGasStationInfo);
    BrandView::OnCreateBrand.Remove(this, &MapGasStationUpgradeInfo::UpdateGasStationInfo);
}

void MapGasStationUpgradeInfo::OnDestroy() {
    // A newer panel may already have put itself in Instance, and the end of the old one must not
    // clear that.
    if (Instance == this) Instance = nullptr;
}

// lround takes halves away from zero, so 62.5 shows as 63%.
std::string MapGasStationUpgradeInfo::EfficiencyText(float efficiency) {
    return std::to_string(std::lround(efficiency)) + "%";
}

GasStationRef MapGasStationUpgradeInfo::ShownStation() const {
    const MapGasStation* marker = gasStationOnMap.get();
    return marker ? marker->gasStation : GasStationRef();
}

void MapGasStationUpgradeInfo::SelectCurrentGasStation(MapGasStation& selectedGasStationOnMap) {
    gasStationOnMap = selectedGasStationOnMap;
    // Upgrade windows of the previous station must not sell their step for this one.
    CloseGasStationUpgradeWindow();
    CloseWorkplaceUpgradeInfo();
    // The icons are reused from station to station, so the one chosen earlier would now stand for
    // another station's workplace.
    selectedWorkplace.reset();
    Fill();
}

// The worker window shows prices and levels worked out when it was opened. Fill does not renew
// them, so the window is closed instead of left showing the step just bought.
void MapGasStationUpgradeInfo::UpdateGasStationInfo() {
    Fill();
    CloseGasStationUpgradeWindow();
    CloseWorkplaceUpgradeInfo();
}

// Without a network nothing is built and isInitialized stays false, so the next Fill tries again;
// until then the item loops find empty grids and do nothing.
void MapGasStationUpgradeInfo::BuildRows() {
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    if (network == nullptr) return;
    // The network's largest values, not the shown station's: the rows are built once and reused
    // for whichever station comes next.
    gsMaxLevel = network->GasStationMaxLevel();
    maxNumberOfWorkplaces = network->MaxWorkplaces();
    if (gsStarsParent)
        gsStars = CustomTools::SetGrid(*gsStarsParent, prefabStarDisable, gsMaxLevel, TypeOfResizeWidget::BaseOnHeight, 5);
    if (workplaceParent)
        workplacesObjects = CustomTools::SetGrid(*workplaceParent, workplacePrefab, maxNumberOfWorkplaces,
                                                 TypeOfResizeWidget::BaseOnHeight, 50);
    if (gsCurrentLevelParent)
        gsWorkplacesCurrentLevel = CustomTools::SetGrid(*gsCurrentLevelParent, gsUpgradeWorkplacePrefab,
                                                        maxNumberOfWorkplaces, TypeOfResizeWidget::BaseOnHeight, 20);
    if (gsNextLevelParent)
        gsWorkplacesNextLevel = CustomTools::SetGrid(*gsNextLevelParent, gsUpgradeWorkplacePrefab, maxNumberOfWorkplaces,
                                                     TypeOfResizeWidget::BaseOnHeight, 20);
    isInitialized = true;
}

void MapGasStationUpgradeInfo::Fill() {
    const GasStationRef station = ShownStation();
    const GasStation* g = station.get();
    if (g == nullptr) return;
    // Must be set before the star and upgrade rows are filled, since they take the level from
    // here.
    gsLevel = g->level;
    SetText(gasStationNameLabel, g->name);
    SetText(upgradePriceLabel, std::to_string(g->priceUpgrade));
    if (!isInitialized) BuildRows();
    SetWorkplaceIcons(station);
    SetGasStationStars();
    SetGasStationUpgradeInfo();
    // The station's own top level: a station that tops out below the network's largest has
    // nothing more to sell.
    const bool atTop = g->level >= g->maxLevel;
    // At most one of the two buttons shows. With maxLevel 3, an owned station at level 2 gets the
    // upgrade button and at level 3 the brand button; a locked one gets neither.
    SetShown(upgradeButton, !atTop && !g->isLocked);
    SetShown(makeBrandButton, atTop && !g->isLocked);
    // A station for sale has no level to sell yet: its price stands where the next level's would.
    SetText(nextLevelCaption, g->isLocked ? "Price" : "Next level");
    if (g->isLocked) SetText(upgradePriceLabel, std::to_string(g->price));
}

// Free, Busy and Locked without a prefix are the panel's sprite names, not the enum values; a
// state the switch does not name also ends as Locked.
const std::string& MapGasStationUpgradeInfo::StateSprite(const WorkPlace& workplace) const {
    switch (workplace.slotType) {
        case TypeOfWorkPlace::Free: return Free;
        case TypeOfWorkPlace::Busy: return Busy;
        case TypeOfWorkPlace::Locked: break;
    }
    return Locked;
}

// The station must not be empty: it is read here without a check, which Fill has already made.
void MapGasStationUpgradeInfo::SetWorkplaceIcons(const GasStationRef& station) {
    CustomTools::ToggleGridElements(workplacesObjects, maxNumberOfWorkplaces);
    const GasStation& g = *station.get();
    // Stops at the shorter of the two lists, as the row is sized for the network's largest station
    // and may be longer than this one's.
    for (std::size_t i = 0; i < workplacesObjects.size() && i < g.workplaces.size(); ++i)
        if (auto* icon = ComponentOf<MapGasStationWorkPlace>(workplacesObjects[i]))
            icon->SetWorkerPlace(WorkPlaceRef(station, static_cast<int>(i)), StateSprite(g.workplaces[i]));
}

void MapGasStationUpgradeInfo::SetGasStationStars() {
    CustomTools::ToggleGridElements(gsStars, gsMaxLevel);
    CustomTools::SetStarsSprite(gsStars, gsLevel);
}

void MapGasStationUpgradeInfo::SetGasStationUpgradeInfo() {
    const GasStationRef station = ShownStation();
    const GasStation* g = station.get();
    if (g == nullptr) return;
    for (std::size_t i = 0; i < gsWorkplacesCurrentLevel.size() && i < g->workplaces.size(); ++i)
        if (auto* item = ComponentOf<MapGasStationWorkplaceUpgradeInfo>(gsWorkplacesCurrentLevel[i]))
            item->CurrentLevelUpgradeInfo(WorkPlaceRef(station, static_cast<int>(i)), StateSprite(g->workplaces[i]));
    for (std::size_t i = 0; i < gsWorkplacesNextLevel.size() && i < g->workplaces.size(); ++i) {
        auto* item = ComponentOf<MapGasStationWorkplaceUpgradeInfo>(gsWorkplacesNextLevel[i]);
        if (item == nullptr) continue;
        // The workplace the next station level opens shows as already free.
        const bool opensNext = static_cast<int>(i) == gsLevel - 1;
        item->NextLevelUpgradeInfo(WorkPlaceRef(station, static_cast<int>(i)),
                                   opensNext ? Free : StateSprite(g->workplaces[i]));
    }
}

void MapGasStationUpgradeInfo::SelectWorkplace(MapGasStationWorkPlace& _selectedWorkplace) {
    const WorkPlace* w = _selectedWorkplace.workplace.get();
    const GasStation* g = ShownStation().get();
    if (w == nullptr || g == nullptr) return;
    selectedWorkplace = _selectedWorkplace;
    const int level = w->level;
    // A tap can come before Start has filled listOfStaff.
    const ListOfStaff* staff = listOfStaff ? listOfStaff.get() : ListOfStaff::Instance;
    if (staff == nullptr) return;
    // Priced for the level to be reached: from level 2 the label shows the price of level 3 at
    // this station.
    SetText(workerUpgradePriceLabel, std::to_string(staff->WorkerPrice(level + 1, g->index)));
    staff->NextLevelSprite(level, workerCurrentLevel.get(), workerNextLevel.get(), Free);
    // Level 0 is written as 0% and earns 0 below, without asking the staff list for an efficiency
    // of level 0.
    SetText(efficiencyCurrentLevel, level == 0 ? "0%" : EfficiencyText(staff->Efficiency(level)));
    SetText(efficiencyNextLevel, EfficiencyText(staff->Efficiency(level + 1)));
    if (const MapMoneyBox* box = gasStationOnMap ? gasStationOnMap->moneyBoxComponent() : nullptr) {
        // IncomeRate is per second, hence 3600. An efficiency of 50 and an avgFuelPrice of 2 give
        // 50 * 0.45 * 2 = 45 a minute, 0.75 a second and 2700 /h.
        const auto perHour = [box](float efficiency) { return std::to_string(std::lround(box->IncomeRate(efficiency) * 3600.0)) + " /h"; };
        SetText(incomeCurrentLevel, perHour(level == 0 ? 0.0f : staff->Efficiency(level)));
        SetText(incomeNextLevel, perHour(staff->Efficiency(level + 1)));
    }
    RebuildWorkerStars(workerStarsParentCurrentLevel, workerStarsCurrentLevel, level);
    RebuildWorkerStars(workerStarsParentNextLevel, workerStarsNextLevel, level + 1);
    OpenWorkplaceUpgradeInfo();
}

void MapGasStationUpgradeInfo::RebuildWorkerStars(const Ref<GameObject>& parent, GridElements& stars, int count) {
    // The old stars go first, as the list that reaches them is overwritten below. The row is built
    // anew with exactly count stars, since the number changes with the chosen worker's level.
    CustomTools::DesroyGridElements(stars);
    if (!parent) return;
    stars = CustomTools::SetGrid(*parent, prefabStarDisable, count, TypeOfResizeWidget::BaseOnHeight, 5);
    CustomTools::ChangeGridElementSprite(stars, starEnable, count);
}

void MapGasStationUpgradeInfo::OpenGasStationInfo() { SetShown(gasStationMainInfo, true); }
void MapGasStationUpgradeInfo::CloseGasStationInfo() {
    SetShown(gasStationMainInfo, false);
    // The upgrade windows belong to the information: left open, they would sell a step for a
    // station the player has put away.
    CloseUpgradeWindows();
}
void MapGasStationUpgradeInfo::CloseUpgradeWindows() {
    CloseGasStationUpgradeWindow();
    CloseWorkplaceUpgradeInfo();
}
// One upgrade window at a time: on a small window the two overlap, and a notice under one of them
// would cover the other's button.
void MapGasStationUpgradeInfo::OpenGasStationUpgradeWindow() {
    CloseWorkplaceUpgradeInfo();
    SetShown(gasStationUpgradeInfo, true);
}
void MapGasStationUpgradeInfo::CloseGasStationUpgradeWindow() { SetShown(gasStationUpgradeInfo, false); }
void MapGasStationUpgradeInfo::OpenWorkplaceUpgradeInfo() {
    CloseGasStationUpgradeWindow();
    SetShown(workplaceUpgradeInfo, true);
}
void MapGasStationUpgradeInfo::CloseWorkplaceUpgradeInfo() { SetShown(workplaceUpgradeInfo, false); }

}  // namespace forecourt
