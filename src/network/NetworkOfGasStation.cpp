/*
 * Holds the station list, tracks which station is current and ties stations to their markers on
 * the map. LoadGasStation drives the rest: it closes an open purchase dialog, swaps the list,
 * selects the current index again, pairs stations with markers by position and then has the
 * selection manager build or refresh them. Without a selection manager the list still loads and
 * the marker steps are skipped.
 */
#include "network/NetworkOfGasStation.h"

#include <algorithm>

#include "network/MapGasStation.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationsManagerSelection.h"
#include "platform/services/Log.h"

namespace forecourt {

NetworkOfGasStation* NetworkOfGasStation::Instance = nullptr;

void NetworkOfGasStation::Awake() {
    Instance = this;
    Initialization();
}

void NetworkOfGasStation::OnDestroy() {
    // A newer network may have taken Instance in its Awake; clearing it then would cut that one
    // off.
    if (Instance == this) Instance = nullptr;
}

void NetworkOfGasStation::Initialization() {
    if (GasStationsSelectionManager) GasStationsSelectionManager->networkOfGasStation = this;
}

int NetworkOfGasStation::MarkerCount() const {
    return GasStationsSelectionManager ? static_cast<int>(GasStationsSelectionManager->gasStationsOnMap.size()) : 0;
}

void NetworkOfGasStation::SelectCurrentGasStation(int index) {
    // Stored before the range check, so an index too high for this list is tried again by the next
    // LoadGasStation.
    indexOfCurrentGasStation = index;
    if (index < 0) {
        currentGasStation = GasStationRef();
        return;
    }
    if (static_cast<std::size_t>(index) >= gasStations->size()) {
        Log::Error("NetworkOfGasStation: no station " + std::to_string(index) + " in a network of " +
                   std::to_string(gasStations->size()));
        currentGasStation = GasStationRef();
        return;
    }
    currentGasStation = GasStationRef(gasStations, index);
}

int NetworkOfGasStation::GasStationMaxLevel() const {
    int highest = 0;
    for (const GasStation& station : *gasStations) highest = std::max(highest, station.maxLevel);
    return highest;
}

int NetworkOfGasStation::MaxWorkplaces() const {
    std::size_t most = 0;
    for (const GasStation& station : *gasStations) most = std::max(most, station.workplaces.size());
    return static_cast<int>(most);
}

void NetworkOfGasStation::LoadGasStation(SharedGasStationList _gasStations) {
    // An open dialog holds steps aimed at records of the list being replaced: it goes first.
    if (MapGasStationTransactions::Instance && MapGasStationTransactions::Instance->isDialogOpen())
        MapGasStationTransactions::Instance->CloseTransactionDialog();
    // A null list becomes an empty one, since the loops over gasStations dereference it unchecked.
    gasStations = _gasStations ? std::move(_gasStations) : std::make_shared<GasStationList>();
    // currentGasStation was made from the old list, so it is made again from the stored index; a
    // negative index means nothing is selected.
    if (indexOfCurrentGasStation >= 0) SelectCurrentGasStation(indexOfCurrentGasStation);
    for (std::size_t i = 0; i < gasStations->size(); ++i) {
        GasStation& station = (*gasStations)[i];
        if (station.index == 0 && station.isLocked) station.Unlock();
        PairMarker(static_cast<int>(i));
    }
    // Pairing comes first, so the markers have their stations when they are built or refreshed.
    BuildMarkers(!loaded_);
    loaded_ = true;
}

void NetworkOfGasStation::PairMarker(int index) {
    if (!GasStationsSelectionManager) return;
    const auto& markers = GasStationsSelectionManager->gasStationsOnMap;
    // With 5 stations and 4 markers, station 4 is logged and left without one.
    if (static_cast<std::size_t>(index) >= markers.size()) {
        Log::Error("NetworkOfGasStation: station " + std::to_string(index) + " has no marker on the map");
        return;
    }
    if (MapGasStation* marker = markers[static_cast<std::size_t>(index)].get())
        marker->gasStation = GasStationRef(gasStations, index);
}

void NetworkOfGasStation::BuildMarkers(bool firstLoad) {
    if (!GasStationsSelectionManager) return;
    if (firstLoad)
        GasStationsSelectionManager->GasStationInitialization();
    else
        GasStationsSelectionManager->RefreshAfterListChange();
}

}  // namespace forecourt
