/*
 * Compares two records field by field; stations go by value when both lists exist, otherwise by
 * pointer, so two null lists match and a single null one differs.
 */
#include "brand_save/SaveSlot.h"

namespace forecourt {

bool SaveSlot::SameContentAs(const SaveSlot& other) const {
    const bool bothListed = gasStation && other.gasStation;
    const bool sameStations = bothListed ? *gasStation == *other.gasStation : gasStation == other.gasStation;
    return apkVer == other.apkVer && isBranded == other.isBranded && nameOfBrand == other.nameOfBrand &&
           indexOfSelectedBrandIcon == other.indexOfSelectedBrandIcon &&
           indexOfSelectedBrandColor == other.indexOfSelectedBrandColor && sameStations;
}

}  // namespace forecourt
