#pragma once
// A closed loop of points (the last joins back to the first) that cars follow. Distances along
// it wrap around, so any distance names a point of the loop. The points are taken from the given
// scene objects when they are set (or Refresh is called), or given directly.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class WaypointCircuit : public Component {
public:
    struct RoutePoint {
        Vector3 position;
        Vector3 direction;  // unit, along the loop
    };

    void SetWaypoints(const std::vector<GameObject*>& waypoints);
    void SetPoints(std::vector<Vector3> points);
    // Reads the waypoint objects' positions again.
    void Refresh();

    const std::vector<Vector3>& points() const { return points_; }
    float Length() const { return length_; }
    RoutePoint GetRoutePoint(float distance) const;
    Vector3 GetRoutePosition(float distance) const { return GetRoutePoint(distance).position; }
    // Distance along the loop (0..Length) of the loop's point nearest to `position`.
    float NearestDistance(const Vector3& position) const;
    // Like NearestDistance but only looking from `from` to `from + window` along the loop; the
    // result is on the same unwrapped scale as `from`.
    float NearestDistanceAhead(const Vector3& position, float from, float window) const;

private:
    void Measure();
    float Wrap(float distance) const;
    size_t SegmentAt(float wrapped) const;

    std::vector<Ref<GameObject>> waypoints_;
    std::vector<Vector3> points_;
    std::vector<float> startDistances_;  // distance at the start of segment i (points_[i] -> next)
    float length_ = 0.0f;
};

}  // namespace forecourt
