/*
 * Walks a saved record from the list down to each workplace and stops at the first broken rule,
 * which it returns as text; an empty string means no rule was broken. Each level of the check
 * returns only its own tail of the element path, starting with a slash, and the caller puts its
 * part in front. Checks on outer values run first because the inner ones use those values as
 * bounds. The record is only read, never repaired.
 */
#include "brand_save/SaveSlotValidator.h"

#include <cmath>

#include "platform/services/FloatText.h"

namespace forecourt {
namespace {

std::string StationPath(std::size_t position) {
    return "SaveSlot/gasStation/GasStation[" + std::to_string(position) + "]";
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

std::string SaveSlotValidator::Problem(const SaveSlot& slot, std::optional<int> workerLevels,
                                      std::optional<int> stationCount) {
    if (!slot.gasStation || slot.gasStation->empty()) return "SaveSlot/gasStation: the network has no station";
    const GasStationList& stations = *slot.gasStation;
    // The size is widened to a signed type so that a negative stationCount simply differs, instead
    // of turning into a huge unsigned number.
    if (stationCount && static_cast<long long>(stations.size()) != *stationCount) {
        return "SaveSlot/gasStation: " + Number(static_cast<long long>(stations.size())) + " stations, but the map has " +
               Number(*stationCount) + " station markers";
    }
    // The first station sets the workplace count for all the others; front() needs the check above
    // that the list is not empty.
    const std::size_t workplaceCount = stations.front().workplaces.size();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const std::string problem = StationProblem(stations[i], i, workplaceCount, workerLevels);
        // For a fault in the third workplace of the second station the text begins
        // SaveSlot/gasStation/GasStation[1]/workplaces/WorkPlace[2], since positions count from 0.
        if (!problem.empty()) return StationPath(i) + problem;
    }
    return {};
}

std::string SaveSlotValidator::StationProblem(const GasStation& station, std::size_t position,
                                              std::size_t workplaceCount, std::optional<int> workerLevels) {
    if (station.index != static_cast<long long>(position)) {
        return "/index: " + Number(station.index) + " should equal the station's position " + Number(position);
    }
    // A station for sale at no price could never be bought (a purchase needs an amount of 1 or
    // more); the first station, owned from the start, has price 0.
    if (station.price < 0 || (station.price == 0 && station.isLocked)) {
        return "/price: " + Number(station.price) + (station.isLocked ? " for a station for sale" : "") + " is not above 0";
    }
    if (station.maxLevel < 1) return "/maxLevel: " + Number(station.maxLevel) + " is below 1";
    if (workerLevels && station.maxLevel > *workerLevels) {
        return "/maxLevel: " + Number(station.maxLevel) + " is above the " + Number(*workerLevels) +
               " worker levels of the staff table";
    }
    if (station.level < 1 || station.level > station.maxLevel) {
        return "/level: " + Number(station.level) + " is outside 1.." + Number(station.maxLevel);
    }
    const auto count = static_cast<long long>(station.workplaces.size());
    if (station.workplaces.size() != workplaceCount) {
        return "/workplaces: " + Number(count) + " workplaces, but the first station has " +
               Number(static_cast<long long>(workplaceCount)) + "; all stations need the same number";
    }
    // With maxLevel 5 a station may have 4 or 5 workplaces. As the count is the same everywhere,
    // the maxLevel of two stations can differ by at most one.
    if (count < station.maxLevel - 1LL || count > station.maxLevel) {
        return "/workplaces: " + Number(count) + " workplaces do not fit maxLevel " + Number(station.maxLevel) +
               " (it needs maxLevel - 1 or maxLevel)";
    }
    for (std::size_t w = 0; w < station.workplaces.size(); ++w) {
        const std::string problem = WorkPlaceProblem(station.workplaces[w], station);
        if (!problem.empty()) return "/workplaces/WorkPlace[" + std::to_string(w) + "]" + problem;
    }
    return {};
}

// The limits form a chain: level is at most the workplace's maxLevel, which is at most the
// station's, which StationProblem has already held to the staff table when its size is known. Zero
// is allowed for both values here, unlike for a station.
std::string SaveSlotValidator::WorkPlaceProblem(const WorkPlace& workplace, const GasStation& station) {
    if (workplace.maxLevel < 0 || workplace.maxLevel > station.maxLevel) {
        return "/maxLevel: " + Number(workplace.maxLevel) + " is outside 0.." + Number(station.maxLevel) +
               " (the station's maxLevel)";
    }
    if (workplace.level < 0 || workplace.level > workplace.maxLevel) {
        return "/level: " + Number(workplace.level) + " is outside 0.." + Number(workplace.maxLevel) +
               " (the workplace's maxLevel)";
    }
    // What a worker earns is its efficiency times the time: NaN or infinity would spoil every box.
    if (!std::isfinite(workplace.efficiency) || workplace.efficiency < 0.0f) {
        return "/efficiency: " + FloatToText(workplace.efficiency) + " is not a number of 0 or more";
    }
    // The range check above has already passed, so this turns away just level 0; a workplace whose
    // maxLevel is 0 can therefore never be Busy.
    if (workplace.slotType == TypeOfWorkPlace::Busy && workplace.level < 1) {
        return "/level: a Busy workplace needs a worker of level 1 or more, not " + Number(workplace.level);
    }
    return {};
}

}  // namespace forecourt
