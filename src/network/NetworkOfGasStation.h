#pragma once
// The station network of the map. It works on the saved game's own station list, so the network
// and the save never drift apart, and it outlives scene loads with the map interface because the
// shift plays its current station.
#include "network/GasStation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class MapGasStationsManagerSelection;

class NetworkOfGasStation : public Component {
public:
    static NetworkOfGasStation* Instance;

    Ref<MapGasStationsManagerSelection> GasStationsSelectionManager;
    int indexOfCurrentGasStation = -1;
    GasStation* currentGasStation = nullptr;
    int gasStationsCount = 0;
    SharedGasStationList gasStations = std::make_shared<GasStationList>();

    void Awake() override;
    void OnDestroy() override;

    void Initialization();
    void SelectCurrentGasStation(int index);
    int GasStationMaxLevel() const;
    int MaxWorkplaces() const;
    // Adopts the loaded list itself (not a copy); the first station is always owned.
    void LoadGasStation(SharedGasStationList _gasStations);

private:
    void PairMarker(int index);
    void BuildMarkers();
};

}  // namespace forecourt
