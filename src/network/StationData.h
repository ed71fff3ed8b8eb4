#pragma once
// The designer's station network (data/network/stations.xml): the list a first start plays and
// saves. Reading checks the rules the map and the shift index by, so a slip in the data file is a
// clear message at start rather than a crash on some later tap.
#include <filesystem>
#include <optional>
#include <string>

#include "network/GasStation.h"
#include "platform/services/DataFile.h"

namespace forecourt {

class StationData {
public:
    // The stations, or nullopt with every problem found in `errors` (one per line).
    static std::optional<GasStationList> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<GasStationList> Read(DataFile& data, std::string& errors);

private:
    static GasStation ReadStation(const DataNode& node, int position);
};

}  // namespace forecourt
