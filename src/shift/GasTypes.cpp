/*
 * Registers the grade table and bounds-checks location numbers.
 */
#include "shift/GasTypes.h"

#include "shift/ShiftContext.h"

namespace forecourt {

void GasTypes::Awake() { ShiftContext::Of(*this).Register(*this); }

bool GasTypes::HasLocation(int locationNum) const {
    // With three entries, 0 to 2 pass; an empty table has none.
    return locationNum >= 0 && static_cast<std::size_t>(locationNum) < numbersForScene.size();
}

}  // namespace forecourt
