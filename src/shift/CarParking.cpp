/*
 * Settles a parking spot once, at start, by deleting either the spot itself or the candidates that
 * were not drawn.
 */
#include "shift/CarParking.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"

namespace forecourt {

void CarParking::Start() {
    if (Random::Range(0, 4) == 0) {
        Destroy(gameObject());
        return;
    }
    // A spot without candidates shows nothing.
    if (cars.empty()) return;
    // The upper bound is exclusive: three candidates give 0, 1 or 2.
    car = cars[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cars.size())))];
    for (const Ref<GameObject>& candidate : cars)
        if (candidate && candidate != car) Destroy(*candidate);
}

}  // namespace forecourt
