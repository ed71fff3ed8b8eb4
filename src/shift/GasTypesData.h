#pragma once
// The designer's fuel grades and the grades of each location (data/shift/fuel_grades.xml). The
// reader checks everything an order will index by (a grade for every column of every location),
// so a slip in the file is a message naming the file and field when the shift scene is built,
// never an out-of-range read in the middle of a shift.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DataFile.h"
#include "shift/GasTypes.h"

namespace forecourt {

class GasTypesData {
public:
    static constexpr const char* kFileName = "shift/fuel_grades.xml";
    // The location scenes store 0, 1 and 2; each needs its grades.
    static constexpr int kLocationCount = 3;

    std::vector<GasTypes::GasType> gasTypes;
    std::vector<GasTypes::NumbersForScene> numbersForScene;

    // The table, or nullopt with every problem found in `errors` (one per line).
    static std::optional<GasTypesData> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<GasTypesData> Read(DataFile& data, std::string& errors);

    void ApplyTo(GasTypes& table) const;

private:
    static GasTypes::GasType ReadGrade(const DataNode& node);
    static GasTypes::NumbersForScene ReadLocation(const DataNode& node, int position, int gradeCount);
};

}  // namespace forecourt
