#pragma once
#include <string>

#include "network/GasStation.h"

namespace forecourt {

// The saved game: the brand and the whole station network. `gasStation` is the very list the
// network works on (never null), so writing the record writes the network as it is now.
class SaveSlot {
public:
    std::string apkVer;
    bool isBranded = false;
    std::string nameOfBrand;
    int indexOfSelectedBrandIcon = -1;
    int indexOfSelectedBrandColor = -1;
    SharedGasStationList gasStation = std::make_shared<GasStationList>();

    // Compares the stations by value, not by which list holds them.
    bool SameContentAs(const SaveSlot& other) const;
};

}  // namespace forecourt
