#pragma once
// The station network of the map. It works on the saved game's own station list, so the network
// and the save never drift apart, and it outlives scene loads with the map interface because the
// shift plays its current station.
#include "network/GasStation.h"
#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class MapGasStationsManagerSelection;

class NetworkOfGasStation : public Component {
public:
    static NetworkOfGasStation* Instance;

    Ref<MapGasStationsManagerSelection> GasStationsSelectionManager;
    int indexOfCurrentGasStation = -1;
    // By position in the list, so a load that replaces the list cannot leave it dangling.
    GasStationRef currentGasStation;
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

    // Markers the selection manager holds; the saved game must have exactly this many stations.
    int MarkerCount() const;

private:
    void PairMarker(int index);
    void BuildMarkers(bool firstLoad);

    bool loaded_ = false;
};

}  // namespace forecourt
