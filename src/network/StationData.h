#pragma once
// The designer's station network (data/network/stations.xml): the list a first start plays and
// saves, and where each station stands on the map. Reading checks the rules the map and the shift index by, so a slip in the data file is a
// clear message at start rather than a crash on some later tap.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "network/GasStation.h"
#include "platform/core/MathTypes.h"
#include "platform/services/DataFile.h"

namespace forecourt {

// Where station i stands on the map and what its money box sells at and holds: designer data
// that is not part of the saved game. Kept with each station, so there is a marker for every one.
struct StationSite {
    Vector2 marker;        // in the city's units, origin in its middle, y up
    float avgFuelPrice = 0.0f;
    float maxMoney = 0.0f;
};

class StationData {
public:
    // The stations, or nullopt with every problem found in `errors` (one per line). `sites`, when
    // given, receives each station's site, in the same order.
    static std::optional<GasStationList> Load(const std::filesystem::path& file, std::string& errors,
                                              std::vector<StationSite>* sites = nullptr);
    static std::optional<GasStationList> Read(DataFile& data, std::string& errors, std::vector<StationSite>* sites = nullptr);

private:
    static GasStation ReadStation(const DataNode& node, int position);
    static StationSite ReadSite(const DataNode& node);
};

}  // namespace forecourt
