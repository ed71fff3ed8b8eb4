#include "network/StationData.h"

namespace forecourt {
namespace {

// Far above any sensible design; it only keeps a typo from building a million workplaces.
constexpr int kHighestMaxLevel = 100;
// Far outside any city; it only keeps a slip of the keyboard from sending a marker out of reach.
constexpr float kFarthestMarker = 100000.0f;
// A money box that sells for nothing or holds nothing never fills: a price or cap must be above 0.
constexpr float kSmallestAmount = 0.01f;

// At level L the level-ups so far have opened workplaces 0 to L-2, and every worker may reach L.
void OpenWorkplacesUpToLevel(GasStation& station, int workplaceCount) {
    station.workplaces.assign(static_cast<std::size_t>(workplaceCount), WorkPlace{});
    for (int i = 0; i < workplaceCount; ++i) {
        WorkPlace& workplace = station.workplaces[static_cast<std::size_t>(i)];
        workplace.slotType = i <= station.level - 2 ? TypeOfWorkPlace::Free : TypeOfWorkPlace::Locked;
        workplace.maxLevel = station.level;
    }
}

}  // namespace

std::optional<GasStationList> StationData::Load(const std::filesystem::path& file, std::string& errors,
                                               std::vector<StationSite>* sites) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors, sites);
}

std::optional<GasStationList> StationData::Read(DataFile& data, std::string& errors, std::vector<StationSite>* sites) {
    const DataNode root = data.Root("stations");
    const std::vector<DataNode> nodes = root.Children("station");
    if (root.exists() && nodes.empty()) root.Fail("", "no <station> element");

    GasStationList stations;
    std::vector<StationSite> read;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        stations.push_back(ReadStation(nodes[i], static_cast<int>(i)));
        read.push_back(ReadSite(nodes[i]));
    }

    for (std::size_t i = 1; i < stations.size(); ++i) {
        if (stations[i].workplaces.size() != stations[0].workplaces.size()) {
            nodes[i].Fail("@workplaces", "every station needs the same number of workplaces as the first (" +
                                             std::to_string(stations[0].workplaces.size()) + ")");
        }
    }
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    if (sites) *sites = std::move(read);
    return stations;
}

StationSite StationData::ReadSite(const DataNode& node) {
    StationSite site;
    site.marker = Vector2(node.Float("@x", -kFarthestMarker, kFarthestMarker), node.Float("@y", -kFarthestMarker, kFarthestMarker));
    site.avgFuelPrice = node.Float("@avgFuelPrice", kSmallestAmount);
    site.maxMoney = node.Float("@maxMoney", kSmallestAmount);
    return site;
}

GasStation StationData::ReadStation(const DataNode& node, int position) {
    GasStation station;
    station.index = node.Int("@index", 0, INT_MAX);
    if (station.index != position) {
        node.Fail("@index", "must equal the station's position " + std::to_string(position));
    }
    station.name = node.String("@name");
    if (node.Has("@name") && station.name.empty()) node.Fail("@name", "is empty");
    station.isLocked = !node.Has("@isLocked") || node.Bool("@isLocked");
    station.price = node.Int("@price", 0, INT_MAX);
    station.maxLevel = node.Int("@maxLevel", 1, kHighestMaxLevel);
    station.level = node.Int("@level", 1, station.maxLevel);
    const int workplaceCount = node.Int("@workplaces", station.maxLevel - 1, station.maxLevel);
    OpenWorkplacesUpToLevel(station, workplaceCount);
    // An owned station needs its next level priced; a station for sale gets it when bought.
    if (!station.isLocked) station.NewPriceUpgrade();
    return station;
}

}  // namespace forecourt
