/*
 * Reads fuel grades and locations from a data file into a table that ApplyTo copies into a
 * GasTypes component. Reading goes on after a failed check, so one run can gather several errors;
 * only at the end does data.ok() decide between the table and the error text. Grades are read
 * before locations because each column's grade number is checked against the grade count.
 */
#include "shift/GasTypesData.h"

#include <string>

namespace forecourt {
namespace {

// A price per litre has to be worth paying and must keep a 50-litre order far inside a float's
// exact cents; ten thousand is beyond any sensible design.
constexpr float kLowestPrice = 0.01f;
constexpr float kHighestPrice = 10000.0f;

}  // namespace

std::optional<GasTypesData> GasTypesData::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<GasTypesData> GasTypesData::Read(DataFile& data, std::string& errors) {
    const DataNode root = data.Root("fuelGrades");
    const std::vector<DataNode> gradeNodes = root.Children("grade");
    const std::vector<DataNode> locationNodes = root.Children("location");
    if (root.exists() && gradeNodes.empty()) root.Fail("grade", "no <grade> element");
    // A minimum, not an exact count: further locations are read as well and become playable
    // numbers.
    if (root.exists() && locationNodes.size() < static_cast<std::size_t>(kLocationCount)) {
        root.Fail("location", "needs " + std::to_string(kLocationCount) + " <location> elements (locations 0 to " +
                                  std::to_string(kLocationCount - 1) + "), found " +
                                  std::to_string(locationNodes.size()));
    }

    GasTypesData table;
    for (const DataNode& node : gradeNodes) table.gasTypes.push_back(ReadGrade(node));
    const int gradeCount = static_cast<int>(table.gasTypes.size());
    for (std::size_t i = 0; i < locationNodes.size(); ++i)
        table.numbersForScene.push_back(ReadLocation(locationNodes[i], static_cast<int>(i), gradeCount));

    if (!data.ok()) {
        // Written only on failure; after a successful read the caller's string is unchanged.
        errors = data.ErrorText();
        return std::nullopt;
    }
    return table;
}

GasTypes::GasType GasTypesData::ReadGrade(const DataNode& node) {
    GasTypes::GasType grade;
    grade.gasName = node.String("@gasName");
    // Asking Has first keeps an absent name from being reported as an empty one too.
    if (node.Has("@gasName") && grade.gasName.empty()) node.Fail("@gasName", "is empty");
    grade.costForLiter = node.Float("@costForLiter", kLowestPrice, kHighestPrice);
    return grade;
}

GasTypes::NumbersForScene GasTypesData::ReadLocation(const DataNode& node, int position, int gradeCount) {
    const int index = node.Int("@index", 0, INT_MAX);
    // Locations are later found by their place in the list, so the written index must agree with
    // it: the third element must carry 2.
    if (node.Has("@index") && index != position) node.Fail("@index", "must equal the location's position " + std::to_string(position));

    GasTypes::NumbersForScene location;
    const std::vector<DataNode> columns = node.Children("column");
    if (columns.size() < static_cast<std::size_t>(GasTypes::kPumpColumns)) {
        node.Fail("column", "needs " + std::to_string(GasTypes::kPumpColumns) + " <column> elements (one per hose), found " +
                                std::to_string(columns.size()));
    }
    // With no grades at all the range check would only repeat the missing-grade error.
    const int highestGrade = gradeCount > 0 ? gradeCount - 1 : 0;
    // With four grades, 0 to 3 are accepted, so each stored number is a usable index into
    // gasTypes.
    for (const DataNode& column : columns) location.numbers.push_back(column.Int("@grade", 0, highestGrade));
    return location;
}

void GasTypesData::ApplyTo(GasTypes& table) const {
    // Both lists are replaced together, since the column numbers only make sense with the grades
    // they were checked against.
    table.gasTypes = gasTypes;
    table.numbersForScene = numbersForScene;
}

}  // namespace forecourt
