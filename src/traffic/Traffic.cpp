/*
 * Checks a location's car list and draws a random template from it, after registering itself with
 * the shift on waking.
 */
#include "traffic/Traffic.h"

#include "platform/core/Settings.h"
#include "shift/ShiftContext.h"
#include "traffic/TrafficRoadLink.h"

namespace forecourt {

void Traffic::Awake() {
    ShiftContext::Of(*this).Register(*this);
    TrafficRoadLink::PlugIn(*this);
}

bool Traffic::HasCarTemplates(int location) const {
    if (location < 0 || static_cast<std::size_t>(location) >= carsFL.size()) return false;
    // One empty template rules out the whole location, so a random draw never meets one.
    for (const Template& car : carsFL[static_cast<std::size_t>(location)].cars)
        if (!car) return false;
    return !carsFL[static_cast<std::size_t>(location)].cars.empty();
}

const Template* Traffic::GetRandomBotPrefab(int _location) const {
    if (!HasCarTemplates(_location)) return nullptr;
    const auto& cars = carsFL[static_cast<std::size_t>(_location)].cars;
    // Points into carsFL, so it is good only until that list changes.
    return &cars[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cars.size())))];
}

}  // namespace forecourt
