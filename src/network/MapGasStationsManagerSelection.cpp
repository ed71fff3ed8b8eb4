/*
 * Turns taps on map markers into one selected station and passes the choice on to the panel, the
 * transactions and the network. SelectCurrentGasStation decides between opening the information,
 * deselecting and switching. The selected index and marker change together, with -1 and an empty
 * reference standing for no selection. GasStationInitialization ties the markers to this manager
 * and is repeated when the station list is replaced.
 */
#include "network/MapGasStationsManagerSelection.h"

#include "network/MapGasStation.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/NetworkOfGasStation.h"
#include "platform/services/Log.h"

#include <utility>

namespace forecourt {
namespace {

// A null instance gives an empty reference, so the lookup is made again at the next selection.
template <class T>
Ref<T> InstanceOrLater(const Ref<T>& taken, T* instance) {
    return taken ? taken : Ref<T>(instance);
}

}  // namespace

void MapGasStationsManagerSelection::Start() {
    Transactions = MapGasStationTransactions::Instance;
    GasStationUpgradeInfo = MapGasStationUpgradeInfo::Instance;
}

void MapGasStationsManagerSelection::GasStationInitialization() {
    for (const Ref<MapGasStation>& marker : gasStationsOnMap) {
        // An empty entry is passed over but keeps its place, as the position in the list is the
        // index used for selection.
        if (!marker) continue;
        marker->mGS_SelectionManager = this;
        marker->Initialization();
    }
}

MapGasStation* MapGasStationsManagerSelection::Marker(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= gasStationsOnMap.size()) return nullptr;
    return gasStationsOnMap[static_cast<std::size_t>(index)].get();
}

void MapGasStationsManagerSelection::StationBought(const MapGasStation& marker) {
    // Buying at a marker that is not the selected one clears the flag.
    boughtSinceTap_ = currentGasStationOnMap.get() == &marker;
}

void MapGasStationsManagerSelection::SelectCurrentGasStation(int index) {
    // Read and cleared in one step, so whichever way this call ends, a second tap on the bought
    // station deselects it.
    const bool bought = std::exchange(boughtSinceTap_, false);
    MapGasStation* selected = currentGasStationOnMap.get();
    const GasStation* owned = selected ? selected->gasStation.get() : nullptr;
    if (index == indexOfCurrentGasStation && bought && owned && !owned->isLocked) {
        selected->OpenGasStationInfo();
        return;
    }
    if (index == indexOfCurrentGasStation) {
        DeselectCurrentGasStation();
    } else if (MapGasStation* marker = Marker(index)) {
        if (currentGasStationOnMap) currentGasStationOnMap->ToggleGasStationSelection(false);
        indexOfCurrentGasStation = index;
        currentGasStationOnMap = marker;
        marker->ToggleGasStationSelection(true);
        // Both may be asked before their own first frame (a selection made at load).
        GasStationUpgradeInfo = InstanceOrLater(GasStationUpgradeInfo, MapGasStationUpgradeInfo::Instance);
        Transactions = InstanceOrLater(Transactions, MapGasStationTransactions::Instance);
        if (GasStationUpgradeInfo) GasStationUpgradeInfo->SelectCurrentGasStation(*marker);
        if (Transactions) Transactions->placeOfTransaction = marker;
    } else {
        Log::Error("MapGasStationsManagerSelection: no marker " + std::to_string(index));
        return;
    }
    if (networkOfGasStation) networkOfGasStation->SelectCurrentGasStation(indexOfCurrentGasStation);
}

void MapGasStationsManagerSelection::DeselectCurrentGasStation() {
    boughtSinceTap_ = false;
    if (currentGasStationOnMap) currentGasStationOnMap->ToggleGasStationSelection(false);
    // The panel keeps showing the station, but nothing is sold for a station no longer selected.
    if (GasStationUpgradeInfo) GasStationUpgradeInfo->CloseUpgradeWindows();
    currentGasStationOnMap.reset();
    indexOfCurrentGasStation = -1;
}

void MapGasStationsManagerSelection::RefreshAfterListChange() {
    // Kept aside because deselecting sets the index to -1. That also makes the call below select
    // again: with 2 still current, SelectCurrentGasStation(2) would put the station away.
    const int selected = indexOfCurrentGasStation;
    DeselectCurrentGasStation();
    GasStationInitialization();
    if (selected >= 0 && Marker(selected)) {
        SelectCurrentGasStation(selected);
    } else if (GasStationUpgradeInfo) {
        // The panel keeps showing the last station; its icons must read the new records too.
        GasStationUpgradeInfo->UpdateGasStationInfo();
    }
}

}  // namespace forecourt
