#pragma once
// Queries of the current engine's physics world, for game code.
#include <limits>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace forecourt {

class Collider;

class Physics {
public:
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = LayerMask::kEverything, RaycastHit* hit = nullptr);
};

}  // namespace forecourt
