#include "network/NetworkOfGasStation.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace forecourt {

NetworkOfGasStation* NetworkOfGasStation::Instance = nullptr;

void NetworkOfGasStation::Awake() {
    Instance = this;
    Initialization();
}

void NetworkOfGasStation::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void NetworkOfGasStation::Initialization() {
    // The selection manager learns its network here once the map markers exist.
}

void NetworkOfGasStation::SelectCurrentGasStation(int index) {
    indexOfCurrentGasStation = index;
    if (index < 0) {
        currentGasStation = nullptr;
        return;
    }
    if (static_cast<std::size_t>(index) >= gasStations->size()) {
        Log::Error("NetworkOfGasStation: no station " + std::to_string(index) + " in a network of " +
                   std::to_string(gasStations->size()));
        currentGasStation = nullptr;
        return;
    }
    currentGasStation = &(*gasStations)[static_cast<std::size_t>(index)];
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
    gasStations = _gasStations ? std::move(_gasStations) : std::make_shared<GasStationList>();
    // The selection pointed into the list being replaced.
    if (currentGasStation != nullptr) SelectCurrentGasStation(indexOfCurrentGasStation);
    for (std::size_t i = 0; i < gasStations->size(); ++i) {
        GasStation& station = (*gasStations)[i];
        if (station.index == 0 && station.isLocked) station.Unlock();
        PairMarker(static_cast<int>(i));
    }
    BuildMarkers();
}

void NetworkOfGasStation::PairMarker(int /*index*/) {
    // Marker i of the selection manager shows station i once the map markers exist.
}

void NetworkOfGasStation::BuildMarkers() {
    // The selection manager builds every marker from its station once the map markers exist.
}

}  // namespace forecourt
