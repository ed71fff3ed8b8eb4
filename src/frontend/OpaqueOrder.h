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
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/MathTypes.h"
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

// A box of the world's axes round a shape.
struct WorldBounds {
    Vector3 min, max;
};

// Whether `first` lies wholly on the eye's side of a plane of the world's axes with `second`
// wholly beyond it: then `second` can never hide any of `first`, while `first` may hide
// `second`, whatever their closest points say. Under the canopy the roof's closest point is the
// nearer, as the roof reaches further out than the ceiling fixed under it, yet from below the
// ceiling hides all of the roof but its rim.
inline bool InFrontAcrossAPlane(const WorldBounds& first, const WorldBounds& second, const Vector3& eye) {
    for (int axis = 0; axis < 3; ++axis) {
        if (first.max[axis] <= second.min[axis] && eye[axis] <= first.max[axis]) return true;
        if (first.min[axis] >= second.max[axis] && eye[axis] >= first.min[axis]) return true;
    }
    return false;
}

// Moves each of the first `count` items (in the order of DrawnBefore) ahead of the earliest one
// before it that it lies in front of across a plane, as long as none in between lies in front
// of it in turn. Meant for the few near closed shapes, where one laid on another hides the most.
template <typename Item, typename BoundsOf>
void PutFrontAcrossPlanesFirst(std::vector<Item>& items, std::size_t count, const Vector3& eye, BoundsOf boundsOf) {
    count = std::min(count, items.size());
    for (std::size_t later = 1; later < count; ++later) {
        std::size_t to = later;
        for (std::size_t i = later; i-- > 0;) {
            if (InFrontAcrossAPlane(boundsOf(items[i]), boundsOf(items[later]), eye)) break;
            if (InFrontAcrossAPlane(boundsOf(items[later]), boundsOf(items[i]), eye)) to = i;
        }
        if (to < later)
            std::rotate(items.begin() + static_cast<std::ptrdiff_t>(to), items.begin() + static_cast<std::ptrdiff_t>(later),
                        items.begin() + static_cast<std::ptrdiff_t>(later) + 1);
    }
}

}  // namespace forecourt
