/*
 * Turns a list of points into a closed loop of measured segments, then answers where a distance
 * along it lies and which stretch of it is nearest to a position. Setting or refreshing points
 * ends in Measure, which rebuilds the segment table and the total length that the const queries
 * read. A query wraps its distance into one lap, finds the segment by its start and moves along
 * that segment's direction. Cursors belong to the callers, so look-ups change nothing in the
 * circuit itself.
 */
#include "platform/movement/WaypointCircuit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace forecourt {

namespace {
// Shorter segments (repeated points) have no direction of their own.
constexpr float kShortestSegment = 1e-6f;
}  // namespace

void WaypointCircuit::SetWaypoints(const std::vector<GameObject*>& waypoints) {
    waypoints_.assign(waypoints.begin(), waypoints.end());
    Refresh();
}

// Dropping the waypoint objects keeps a later Refresh from replacing these points with object
// positions.
void WaypointCircuit::SetPoints(std::vector<Vector3> points) {
    waypoints_.clear();
    points_ = std::move(points);
    Measure();
}

void WaypointCircuit::Refresh() {
    // With no objects to read, the points given to SetPoints must survive, so this returns before
    // clearing them. Below, an object that is gone is skipped and the loop closes over its gap.
    if (waypoints_.empty()) return;
    points_.clear();
    for (const Ref<GameObject>& waypoint : waypoints_)
        if (GameObject* object = waypoint.get()) points_.push_back(object->transform().position());
    Measure();
}

// Points (0,0,0), (3,0,0), (3,0,4) give starts 0, 3, 7, lengths 3, 4, 5 and a total of 12; the
// modulo supplies the closing segment. The table has one entry per point, which lets one index
// serve both lists.
void WaypointCircuit::Measure() {
    segments_.assign(points_.size(), Segment{0.0f, 0.0f, Vector3(0.0f)});
    length_ = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vector3 along = points_[(i + 1) % points_.size()] - points_[i];
        Segment& segment = segments_[i];
        segment.start = length_;
        segment.length = glm::length(along);
        if (segment.length > kShortestSegment) segment.direction = along / segment.length;
        length_ += segment.length;
    }
}

// On a loop of length 12, 27 becomes 3 and -2 becomes 10, because fmod keeps the sign of its
// input.
float WaypointCircuit::Wrap(float distance) const {
    if (length_ <= 0.0f || !std::isfinite(distance)) return 0.0f;
    float wrapped = std::fmod(distance, length_);
    if (wrapped < 0.0f) wrapped += length_;
    // Adding length_ to a tiny negative remainder can round to length_ itself, which would lie
    // outside the range 0 up to but not including length_.
    return wrapped >= length_ ? 0.0f : wrapped;
}

// The last segment that starts at or before `wrapped` (repeated points give several segments the
// same start). A follower asks about nearly the same place every frame, so the cursor's segment
// and the one after it are tried before searching the loop.
size_t WaypointCircuit::SegmentAt(float wrapped, Cursor& cursor) const {
    const size_t count = segments_.size();
    const auto holds = [&](size_t i) {
        return segments_[i].start <= wrapped && (i + 1 == count || segments_[i + 1].start > wrapped);
    };
    // A cursor may hold an index from a longer list of points; the test against count turns that
    // into an ordinary search.
    for (size_t i = cursor.segment; i < count && i <= cursor.segment + 1; ++i)
        if (holds(i)) return cursor.segment = i;
    // Finds the first segment that starts beyond the distance and steps back one: with starts 0,
    // 3, 7 and distance 5 it finds index 2 and returns 1. This relies on starts never decreasing,
    // which Measure's running sum ensures.
    const auto after = std::upper_bound(segments_.begin(), segments_.end(), wrapped,
                                        [](float value, const Segment& segment) { return value < segment.start; });
    cursor.segment = static_cast<size_t>(std::max<std::ptrdiff_t>(after - segments_.begin() - 1, 0));
    return cursor.segment;
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance) const {
    Cursor fresh;
    return GetRoutePoint(distance, fresh);
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance, Cursor& cursor) const {
    if (points_.empty()) return {Vector3(0.0f), Vector3(0, 0, 1)};
    if (length_ <= 0.0f) return {points_.front(), Vector3(0, 0, 1)};
    const float wrapped = Wrap(distance);
    size_t index = SegmentAt(wrapped, cursor);
    // Zero-length segments (repeated points) have no direction; use the next real one.
    for (size_t tries = 0; tries < points_.size(); ++tries) {
        const Segment& segment = segments_[index];
        if (segment.length > kShortestSegment) {
            const float along = std::clamp(wrapped - segment.start, 0.0f, segment.length);
            return {points_[index] + segment.direction * along, segment.direction};
        }
        index = (index + 1) % points_.size();
    }
    return {points_[index], Vector3(0, 0, 1)};
}

// Searches one whole lap from 0. The end of the lap is the same place as its beginning, so the
// result is wrapped once more.
float WaypointCircuit::NearestDistance(const Vector3& position) const {
    return Wrap(NearestDistanceAhead(position, 0.0f, length_));
}

float WaypointCircuit::NearestDistanceAhead(const Vector3& position, float from, float window) const {
    Cursor fresh;
    return NearestDistanceAhead(position, from, window, fresh);
}

// The point at `from` is the first candidate and only a strictly nearer one replaces it, so ties
// keep the smaller advance. On the 3-4-5 loop with from 25, window 4 and position (3,0,2), start
// is 1 and covered begins at -1; the second segment has covered 2 and along 2, giving 25 + 2 + 2 =
// 29.
float WaypointCircuit::NearestDistanceAhead(const Vector3& position, float from, float window, Cursor& cursor) const {
    if (points_.size() < 2 || length_ <= 0.0f) return from;
    window = std::clamp(window, 0.0f, length_);
    const float start = Wrap(from);
    float best = from;
    const Vector3 fromOffset = GetRoutePosition(from, cursor) - position;
    float bestDistanceSq = glm::dot(fromOffset, fromOffset);
    // Walk the segments that the window covers, starting with the one `from` lies on.
    size_t index = SegmentAt(start, cursor);
    float covered = -(start - segments_[index].start);  // window offset of the segment's start
    // Allows one visit more than there are points: a full-lap window that starts in mid-segment
    // ends on the segment it began with.
    for (size_t visited = 0; visited <= points_.size() && covered <= window; ++visited) {
        const Segment& segment = segments_[index];
        if (segment.length > kShortestSegment) {
            // These limits cut off the part of the first segment behind `from` and the part of the
            // last one beyond the window.
            const float lowest = std::max(0.0f, -covered);
            const float highest = std::min(segment.length, window - covered);
            if (lowest <= highest) {
                const Vector3& a = points_[index];
                const float along = std::clamp(glm::dot(position - a, segment.direction), lowest, highest);
                const Vector3 offset = a + segment.direction * along - position;
                const float distanceSq = glm::dot(offset, offset);
                if (distanceSq < bestDistanceSq) {
                    bestDistanceSq = distanceSq;
                    best = from + covered + along;
                }
            }
        }
        covered += segment.length;
        index = (index + 1) % points_.size();
    }
    return best;
}

}  // namespace forecourt
