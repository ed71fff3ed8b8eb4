#pragma once
// Holds the map's markers in station order and keeps at most one selected. Every change of the
// selection ends with the network's current station following it, since that is the station the
// next shift plays.
//
// A tap on the selected marker puts it away, except the first tap after its station was bought:
// the purchase left it selected without the player asking, and that tap is the player's first
// look at their new station, so it opens the station's information instead.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class MapGasStation;
class MapGasStationTransactions;
class MapGasStationUpgradeInfo;
class NetworkOfGasStation;

class MapGasStationsManagerSelection : public Component {
public:
    Ref<NetworkOfGasStation> networkOfGasStation;
    int indexOfCurrentGasStation = -1;
    Ref<MapGasStation> currentGasStationOnMap;
    std::vector<Ref<MapGasStation>> gasStationsOnMap;

    void Start() override;

    void GasStationInitialization();
    void SelectCurrentGasStation(int index);
    void DeselectCurrentGasStation();
    // After the station list was replaced: the markers show their new records and the selection,
    // the panel and the place of transaction are taken again from them.
    void RefreshAfterListChange();
    // The station of this marker was just bought (a step of the purchase).
    void StationBought(const MapGasStation& marker);

private:
    MapGasStation* Marker(int index) const;

    Ref<MapGasStationUpgradeInfo> GasStationUpgradeInfo;
    Ref<MapGasStationTransactions> Transactions;
    // The selected marker's station was bought since the player last tapped a marker.
    bool boughtSinceTap_ = false;
};

}  // namespace forecourt
