/*
 * Publishes the scene's grade table and tells which locations it covers.
 */
#include "shift/GasTypes.h"

namespace forecourt {

GasTypes* GasTypes::Instance = nullptr;

void GasTypes::Awake() { Instance = this; }

void GasTypes::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool GasTypes::HasLocation(int locationNum) const {
    // With three locations, 0 to 2 pass.
    return locationNum >= 0 && static_cast<std::size_t>(locationNum) < numbersForScene.size();
}

}  // namespace forecourt
