#pragma once
// A place where a context button applies, painted on the ground as a bay. The painted area is
// where the middle of the player's feet may be; the trigger that offers the button is that area
// drawn in by the player's radius on every side, because a body touches a trigger as soon as its
// edge does. So the painted corners are rounded by that radius: a body whose middle is just
// inside one touches the trigger's corner. Paint and trigger are both made from one ZoneBay, so
// they cannot drift apart.
#include <algorithm>
#include <cmath>

#include "platform/core/MathTypes.h"

namespace forecourt {

struct ZoneBay {
    Vector3 centre;  // the trigger's middle, in the space of an owner that stands on the ground
    Vector3 size;    // x and z: the painted area; y: how tall the trigger is
    float bodyRadius;  // of the player, who is offered the button

    constexpr Vector3 TriggerSize() const { return Vector3(size.x - 2.0f * bodyRadius, size.y, size.z - 2.0f * bodyRadius); }
    // How far a point of the owner's space lies inside the painted area's edge, in metres (its
    // height aside); negative outside.
    float Inside(float x, float z) const {
        const float overX = std::abs(x - centre.x) - (size.x / 2 - bodyRadius);
        const float overZ = std::abs(z - centre.z) - (size.z / 2 - bodyRadius);
        const float outX = std::max(overX, 0.0f), outZ = std::max(overZ, 0.0f);
        return bodyRadius - std::sqrt(outX * outX + outZ * outZ) - std::min(std::max(overX, overZ), 0.0f);
    }
    bool Covers(const Vector3& local) const { return Inside(local.x, local.z) >= 0.0f; }
};

}  // namespace forecourt
