/*
 * Draws one station's marker from its record and passes the player's clicks on to the selection
 * manager, the purchase dialog and the station panel. Methods that need the record resolve it
 * through the gasStation handle on entry, so an empty handle leaves little more than hidden
 * windows. Initialization draws the marker and has to run before the workplace icons can show
 * anything; ToggleGasStationSelection then opens and closes its window. BuyGasStation and
 * UpgradeGasStation change the record themselves, without checks of their own, and rely on the
 * purchase dialog having checked and charged first.
 */
#include "network/MapGasStation.h"

#include "ads/AdsManager.h"
#include "network/BrandView.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MapGasStation::Start() { GasStationInfo = MapGasStationUpgradeInfo::Instance; }

// The brand may be created, and a station bought, at any moment; the pin follows both.
void MapGasStation::LateUpdate() {
    // Runs every frame, so colour and visibility are written only when they differ from what the
    // pin already has. A missing record, a station for sale or a missing brand all end in a hidden
    // pin.
    UISprite* pin = brandPin.get();
    if (!pin) return;
    const GasStation* station = gasStation.get();
    const BrandView* brand = BrandView::Current;
    const bool branded = station && !station->isLocked && brand && brand->isBranded;
    if (branded) {
        const Color tint{brand->brandColour.r, brand->brandColour.g, brand->brandColour.b, 1.0f};
        if (!(pin->color == tint)) pin->color = tint;
    }
    if (pin->gameObject().activeSelf() != branded) pin->gameObject().SetActive(branded);
}

// The order matters: ShowState closes every window, and the icon row must exist before ShowStaff,
// which only fills icons already built. An undone purchase comes through here again to redraw the
// marker from the restored record.
void MapGasStation::Initialization() {
    ShowState();
    // Built once; a later load only re-points the marker at its new record.
    if (workplacesObjects.empty()) BuildWorkplaceRow();
    // An owned station shows its workers on the map from the start, not only once selected.
    const GasStation* station = gasStation.get();
    if (station && !station->isLocked) ShowStaff();
    InitializationMoneyBox();
}

void MapGasStation::ShowState() {
    // Hidden before the record is looked up, so a marker whose handle is empty still ends with its
    // windows closed.
    SetShown(informationWindow, false);
    SetShown(lockStateInfo, false);
    SetShown(openStateInfo, false);
    const GasStation* station = gasStation.get();
    if (station == nullptr) return;
    if (priceLabel) priceLabel->text = std::to_string(station->price);
    if (nameLabel) nameLabel->text = station->name;
    if (stateIcon) stateIcon->spriteName = station->isLocked ? iconLock : iconOpen;
    SetShown(forSaleTag, station->isLocked);
}

void MapGasStation::BuildWorkplaceRow() {
    const GasStation* station = gasStation.get();
    if (station == nullptr || !gridWorkplaces) return;
    // A station with no levels has no row to divide; it is a data slip, not a reason to crash.
    if (station->maxLevel < 1) {
        Log::Error("Station " + std::to_string(station->index) + " has maxLevel " + std::to_string(station->maxLevel) +
                   "; its marker shows no workplace row");
        return;
    }
    GameObject& row = gridWorkplaces->gameObject();
    // The row keeps its width and is cut into square cells, one per station level. With a width of
    // 200 and a maxLevel of 5 the height becomes 200 / 5 = 40, and each icon is 40 - 4 = 36 wide.
    // The division drops the remainder, so 203 gives 40 too.
    if (auto* widget = row.GetComponent<UIWidget>()) {
        const int width = widget->width();
        widget->SetSize(width, width / station->maxLevel);
        gridWorkplaces->cellWidth = gridWorkplaces->cellHeight = static_cast<float>(widget->height());
    }
    for (int i = 0; i < station->maxLevel; ++i) {
        GameObject& icon = Instantiate(prefabWorkplace, &row.transform());
        if (auto* widget = icon.GetComponent<UIWidget>()) widget->SetWidth(static_cast<int>(gridWorkplaces->cellWidth) - kIconGap);
        workplacesObjects.emplace_back(icon);
        // Icons start hidden; ShowStaff turns on those whose workplace is open.
        icon.SetActive(false);
    }
    gridWorkplaces->SetEnabled(true);
}

// Also a step of a hire or training, so the box is set up again after the worker's level has
// changed.
void MapGasStation::InitializationMoneyBox() {
    moneyBox = GetComponent<MapMoneyBox>();
    if (moneyBox) moneyBox->Initialization(gasStation);
}

void MapGasStation::SelectThisGasStation() {
    const GasStation* station = gasStation.get();
    if (station && mGS_SelectionManager) mGS_SelectionManager->SelectCurrentGasStation(station->index);
}

void MapGasStation::CloseInformationWindow() {
    // The selected marker has to close through the manager, or the manager would go on holding it
    // as the current one. Another marker only hides its own window and leaves the selection alone.
    if (mGS_SelectionManager && mGS_SelectionManager->currentGasStationOnMap.get() == this)
        mGS_SelectionManager->DeselectCurrentGasStation();
    else
        SetShown(informationWindow, false);
}

void MapGasStation::OpenGasStationInfo() {
    if (GasStationInfo) GasStationInfo->OpenGasStationInfo();
    // Not forced: the facade shows one at most once a minute.
    AdsManager::ShowInterstitial(false);
}

void MapGasStation::OpenBuyGasStationDialogWindow() {
    if (MapGasStationTransactions::Instance) MapGasStationTransactions::Instance->OpenBuyGasStationDialogWindow();
}

void MapGasStation::BuyGasStation() {
    GasStation* station = gasStation.get();
    if (station == nullptr) return;
    // The record changes first and StationBought comes last, so the manager is told when the
    // station is owned and its marker already shows it.
    station->Unlock();
    if (stateIcon) stateIcon->spriteName = iconOpen;
    SetShown(forSaleTag, false);
    SetShown(lockStateInfo, false);
    SetShown(openStateInfo, true);
    if (mGS_SelectionManager) mGS_SelectionManager->StationBought(*this);
}

void MapGasStation::UpgradeGasStation() {
    if (GasStation* station = gasStation.get()) station->LevelUp();
    ShowStaff();
}

// Hides the icons of locked workplaces, gives busy ones their own picture and the other open ones
// the free picture. The buy offer is closed even when there is no record.
void MapGasStation::ShowStaff() {
    SetShown(lockStateInfo, false);
    const GasStation* station = gasStation.get();
    if (station == nullptr) return;
    for (std::size_t i = 0; i < station->workplaces.size(); ++i) {
        // A row built for fewer icons than workplaces shows what it has.
        if (i >= workplacesObjects.size() || !workplacesObjects[i]) continue;
        GameObject& icon = *workplacesObjects[i];
        const TypeOfWorkPlace state = station->workplaces[i].slotType;
        icon.SetActive(state != TypeOfWorkPlace::Locked);
        if (auto* sprite = icon.GetComponent<UISprite>())
            sprite->spriteName = state == TypeOfWorkPlace::Busy ? workplaceBusy : workplaceFree;
    }
    if (gridWorkplaces) gridWorkplaces->SetEnabled(true);
}

void MapGasStation::ToggleGasStationSelection(bool flag) {
    SetShown(backlight, flag);
    SetShown(informationWindow, flag);
    if (!flag) return;
    const GasStation* station = gasStation.get();
    // An empty handle takes the second branch, where ShowStaff returns before it touches an icon.
    if (station && station->isLocked)
        ShowLockStateInfo();
    else
        ShowOpenStateInfo();
}

// Leaves openStateInfo as it is, so a station that goes back to being for sale needs
// Initialization first to close the owned view.
void MapGasStation::ShowLockStateInfo() { SetShown(lockStateInfo, true); }

void MapGasStation::ShowOpenStateInfo() {
    SetShown(openStateInfo, true);
    ShowStaff();
}

}  // namespace forecourt
