#pragma once
// The order opaque surfaces are drawn in, so that the depth test turns away as many hidden
// pixels as it can before they are shaded: closed shapes first, nearest first by the distance to
// their closest point; then planes. Planes are this game's flat layers (the ground, the road, the
// markings on them, signs): they lie under everything that stands on them and hide little
// themselves, so drawn last they are shaded only where nothing stands. Among the layers that lie
// flat below the eye the higher one goes first: every line of sight down from the eye meets it
// before the ones beneath, however large they are (by its closest point a wide ground would come
// before the road lying on it). Planes standing up, or above the eye, go before the flat layers,
// nearest first.
#include "platform/render/MeshRenderer.h"

namespace forecourt {

struct OpaqueDrawKey {
    MeshShape shape;
    float distance;  // squared, from the eye to the surface's closest point
    // A plane lying flat below the eye, and its height; for anything else false and unused.
    bool flatBelow = false;
    float height = 0.0f;
};

inline bool DrawnBefore(const OpaqueDrawKey& a, const OpaqueDrawKey& b) {
    const bool aPlane = a.shape == MeshShape::Plane, bPlane = b.shape == MeshShape::Plane;
    if (aPlane != bPlane) return bPlane;
    if (aPlane && a.flatBelow != b.flatBelow) return b.flatBelow;
    if (aPlane && a.flatBelow && a.height != b.height) return a.height > b.height;
    return a.distance < b.distance;
}

// Copies of one draw merge within a band of distance from the eye, not across the bands: near
// things hide the most, so a near box in a draw of its own (the canopy in its striped picture)
// still goes before the far blocks of the street, and each band costs only a few more draws.
inline constexpr float kNearBand = 15.0f, kMiddleBand = 40.0f;  // metres

inline int DistanceBand(float squaredDistance) {
    return squaredDistance < kNearBand * kNearBand ? 0 : squaredDistance < kMiddleBand * kMiddleBand ? 1 : 2;
}

}  // namespace forecourt
