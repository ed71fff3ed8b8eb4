#pragma once
// The looks of a car, built from shapes: a body, a cabin with raked glass, wheels in their arches,
// bumpers and lights, and its soft shadow, for the four kinds of car. The road's car templates
// and the locations' parked cars share them.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "scenes/kit/TrafficLayout.h"

namespace forecourt {

class MeshRenderer;
class Transform;

// The shared materials of one location's cars.
struct CarPalette {
    std::vector<MaterialPtr> bodies;  // the six body colours
    MaterialPtr tyre, window, headlight, taillight, cap, capSurround, trim, hub, shadow;

    static CarPalette ForLocation(int location);
};

// Builds the shapes under `at` (facing +z, standing on y = 0) and returns the parts that take the
// body colour, painted `body` for now.
std::vector<Ref<MeshRenderer>> BuildCarLooks(Transform& at, const traffic_layout::CarShape& shape, const CarPalette& palette,
                                             const MaterialPtr& body);

// The box around body and cabin, in the car's space: centre and full size.
Vector3 CarHullCentre(const traffic_layout::CarShape& shape);
Vector3 CarHullSize(const traffic_layout::CarShape& shape);

}  // namespace forecourt
