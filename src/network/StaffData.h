#pragma once
// The designer's staff table and worker name pool (data/network/staff.xml).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "network/GasStation.h"
#include "network/WorkerCharacteristics.h"
#include "platform/services/DataFile.h"

namespace forecourt {

class ListOfStaff;

class StaffData {
public:
    std::vector<WorkerCharacteristics> workersCharacteristics;
    std::vector<std::string> workerNames;

    // The table, or nullopt with every problem found in `errors` (one per line).
    static std::optional<StaffData> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<StaffData> Read(DataFile& data, std::string& errors);

    // Every station level must have a staff row, since workers follow their station up.
    // Empty when it does; otherwise what is missing.
    std::string CoverageProblem(const GasStationList& stations) const;

    void ApplyTo(ListOfStaff& staff) const;
};

}  // namespace forecourt
