#pragma once
// A save that parses can still break the rules the map and the shift index by: a station whose
// index is not its position (markers and money-box keys follow the index), workplace counts the
// marker icons and panels cannot show, levels outside their bounds (stars, staff rows and the
// attendants' looks are looked up by level). Such a file is treated like an unreadable one rather
// than crashing the game on some later tap.
#include <optional>
#include <string>

#include "brand_save/SaveSlot.h"

namespace forecourt {

class SaveSlotValidator {
public:
    // `workerLevels`: rows of the staff table when known; no station may grow past them.
    // `stationCount`: the markers of the map when known; marker i shows station i, so the save
    // must hold exactly that many stations.
    // Returns what is wrong, naming the element; empty when the record is sound.
    static std::string Problem(const SaveSlot& slot, std::optional<int> workerLevels = std::nullopt,
                               std::optional<int> stationCount = std::nullopt);

private:
    static std::string StationProblem(const GasStation& station, std::size_t position, std::size_t workplaceCount,
                                      std::optional<int> workerLevels);
    static std::string WorkPlaceProblem(const WorkPlace& workplace, const GasStation& station);
};

}  // namespace forecourt
