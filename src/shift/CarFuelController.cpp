#include "shift/CarFuelController.h"

#include "platform/core/GameObject.h"

namespace forecourt {

GameObject* CarFuelController::root() const {
    Transform* parent = transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void CarFuelController::OpenCap() {
    // Seam: the cap's rotation tween plays open here once cars get their caps.
}

void CarFuelController::CloseCap() {
    // Seam: the cap's rotation tween plays closed here once cars get their caps.
}

}  // namespace forecourt
