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

    // Where a follower last was on the loop: a look-up near there starts from it instead of
    // searching the whole loop. The answers are the same with or without one.
    struct Cursor {
        size_t segment = 0;
    };

    const std::vector<Vector3>& points() const { return points_; }
    float Length() const { return length_; }
    RoutePoint GetRoutePoint(float distance) const;
    RoutePoint GetRoutePoint(float distance, Cursor& cursor) const;
    Vector3 GetRoutePosition(float distance) const { return GetRoutePoint(distance).position; }
    Vector3 GetRoutePosition(float distance, Cursor& cursor) const { return GetRoutePoint(distance, cursor).position; }
    // Distance along the loop (0..Length) of the loop's point nearest to `position`.
    float NearestDistance(const Vector3& position) const;
    // Like NearestDistance but only looking from `from` to `from + window` along the loop; the
    // result is on the same unwrapped scale as `from`.
    float NearestDistanceAhead(const Vector3& position, float from, float window) const;
    float NearestDistanceAhead(const Vector3& position, float from, float window, Cursor& cursor) const;

private:
    // Segment i runs from points_[i] to the next point; kept so that followers asking every frame
    // do not measure it again.
    struct Segment {
        float start;      // distance along the loop at points_[i]
        float length;
        Vector3 direction;  // unit; meaningless for a segment of (nearly) no length
    };

    void Measure();
    float Wrap(float distance) const;
    size_t SegmentAt(float wrapped, Cursor& cursor) const;

    std::vector<Ref<GameObject>> waypoints_;
    std::vector<Vector3> points_;
    std::vector<Segment> segments_;
    float length_ = 0.0f;
};

}  // namespace forecourt
