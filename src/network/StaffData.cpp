/*
 * Reads the staff table and the name pool, noting problems as it goes instead of stopping at the
 * first, and hands back a table only when the data file reports none. CoverageProblem can then
 * compare it with the stations, and ApplyTo copies both lists into the live staff object.
 */
#include "network/StaffData.h"

#include <algorithm>

#include "network/ListOfStaff.h"

namespace forecourt {

std::optional<StaffData> StaffData::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<StaffData> StaffData::Read(DataFile& data, std::string& errors) {
    const DataNode root = data.Root("staff");
    StaffData staff;

    const std::vector<DataNode> rows = root.Children("worker");
    if (root.exists() && rows.empty()) root.Fail("", "no <worker> row");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataNode& row = rows[i];
        WorkerCharacteristics worker;
        // Row 0 must carry level 1, row 1 level 2 and so on, which lets the row count stand for
        // the highest level covered.
        const int expectedLevel = static_cast<int>(i) + 1;
        worker.lvl = row.Int("@lvl", 1, INT_MAX);
        if (worker.lvl != expectedLevel) row.Fail("@lvl", "must be " + std::to_string(expectedLevel) + " (row order)");
        worker.worker = row.String("@sprite");
        worker.efficiency = row.Float("@efficiency", 0.0f, 1000.0f);
        worker.price = row.Int("@price", 1, INT_MAX);
        staff.workersCharacteristics.push_back(worker);
    }

    const DataNode names = root.Child("names");
    for (const DataNode& name : names.Children("name")) {
        const std::string text = name.Text();
        if (text.empty()) name.Fail("", "empty worker name");
        staff.workerNames.push_back(text);
    }
    if (names.exists() && staff.workerNames.empty()) names.Fail("", "no <name> in the pool");

    // Failures are only noted up to here, so one run lists bad rows and bad names together.
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    return staff;
}

std::string StaffData::CoverageProblem(const GasStationList& stations) const {
    int highest = 0;
    for (const GasStation& station : stations) highest = std::max(highest, station.maxLevel);
    const int rows = static_cast<int>(workersCharacteristics.size());
    // Stations reaching level 7 with 5 rows give a message; an empty station list gives highest 0
    // and passes.
    if (rows >= highest) return {};
    return "the staff table has " + std::to_string(rows) + " rows but stations reach level " + std::to_string(highest);
}

void StaffData::ApplyTo(ListOfStaff& staff) const {
    staff.workersCharacteristics = workersCharacteristics;
    staff.workerNames = workerNames;
}

}  // namespace forecourt
