#pragma once
// The order opaque surfaces are drawn in, so that the depth test turns away as many hidden
// pixels as it can before they are shaded: closed shapes first, then planes, each nearest first
// by the distance to its closest point. Planes are this game's flat layers (the ground, the
// road, the markings on them, signs): they lie under everything that stands on them and hide
// little themselves, so drawn last they are shaded only where nothing stands.
#include "platform/render/MeshRenderer.h"

namespace forecourt {

struct OpaqueDrawKey {
    MeshShape shape;
    float distance;  // squared, from the eye to the surface's closest point
};

inline bool DrawnBefore(const OpaqueDrawKey& a, const OpaqueDrawKey& b) {
    const bool aPlane = a.shape == MeshShape::Plane, bPlane = b.shape == MeshShape::Plane;
    if (aPlane != bPlane) return bPlane;
    return a.distance < b.distance;
}

}  // namespace forecourt
