#pragma once
// Queries of the current engine's physics world, for game code.
#include <limits>
#include <span>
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
    // Whether any of the rays from `origins` along `direction` hits: the same answer as a Raycast
    // from each origin in turn, stopping at the first that hits.
    static bool RaycastAny(std::span<const Vector3> origins, const Vector3& direction, float maxDistance,
                           int layerMask);
};

}  // namespace forecourt
