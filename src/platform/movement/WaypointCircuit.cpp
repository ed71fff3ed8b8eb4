#include "platform/movement/WaypointCircuit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace forecourt {

void WaypointCircuit::SetWaypoints(const std::vector<GameObject*>& waypoints) {
    waypoints_.assign(waypoints.begin(), waypoints.end());
    Refresh();
}

void WaypointCircuit::SetPoints(std::vector<Vector3> points) {
    waypoints_.clear();
    points_ = std::move(points);
    Measure();
}

void WaypointCircuit::Refresh() {
    if (waypoints_.empty()) return;
    points_.clear();
    for (const Ref<GameObject>& waypoint : waypoints_)
        if (GameObject* object = waypoint.get()) points_.push_back(object->transform().position());
    Measure();
}

void WaypointCircuit::Measure() {
    startDistances_.assign(points_.size(), 0.0f);
    length_ = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        startDistances_[i] = length_;
        length_ += glm::length(points_[(i + 1) % points_.size()] - points_[i]);
    }
}

float WaypointCircuit::Wrap(float distance) const {
    if (length_ <= 0.0f || !std::isfinite(distance)) return 0.0f;
    float wrapped = std::fmod(distance, length_);
    if (wrapped < 0.0f) wrapped += length_;
    return wrapped >= length_ ? 0.0f : wrapped;
}

size_t WaypointCircuit::SegmentAt(float wrapped) const {
    const auto after = std::upper_bound(startDistances_.begin(), startDistances_.end(), wrapped);
    return static_cast<size_t>(std::max<std::ptrdiff_t>(after - startDistances_.begin() - 1, 0));
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance) const {
    if (points_.empty()) return {Vector3(0.0f), Vector3(0, 0, 1)};
    if (length_ <= 0.0f) return {points_.front(), Vector3(0, 0, 1)};
    const float wrapped = Wrap(distance);
    size_t segment = SegmentAt(wrapped);
    // Zero-length segments (repeated points) have no direction; use the next real one.
    for (size_t tries = 0; tries < points_.size(); ++tries) {
        const Vector3& a = points_[segment];
        const Vector3& b = points_[(segment + 1) % points_.size()];
        const float segmentLength = glm::length(b - a);
        if (segmentLength > 1e-6f) {
            const float along = std::clamp(wrapped - startDistances_[segment], 0.0f, segmentLength);
            const Vector3 direction = (b - a) / segmentLength;
            return {a + direction * along, direction};
        }
        segment = (segment + 1) % points_.size();
    }
    return {points_[segment], Vector3(0, 0, 1)};
}

float WaypointCircuit::NearestDistance(const Vector3& position) const {
    return Wrap(NearestDistanceAhead(position, 0.0f, length_));
}

float WaypointCircuit::NearestDistanceAhead(const Vector3& position, float from, float window) const {
    if (points_.size() < 2 || length_ <= 0.0f) return from;
    window = std::clamp(window, 0.0f, length_);
    const float start = Wrap(from);
    float best = from;
    float bestDistanceSq = glm::dot(GetRoutePosition(from) - position, GetRoutePosition(from) - position);
    // Walk the segments that the window covers, starting with the one `from` lies on.
    size_t segment = SegmentAt(start);
    float covered = -(start - startDistances_[segment]);  // window offset of the segment's start
    for (size_t visited = 0; visited <= points_.size() && covered <= window; ++visited) {
        const Vector3& a = points_[segment];
        const Vector3& b = points_[(segment + 1) % points_.size()];
        const float segmentLength = glm::length(b - a);
        if (segmentLength > 1e-6f) {
            const float lowest = std::max(0.0f, -covered);
            const float highest = std::min(segmentLength, window - covered);
            if (lowest <= highest) {
                const Vector3 direction = (b - a) / segmentLength;
                const float along = std::clamp(glm::dot(position - a, direction), lowest, highest);
                const Vector3 offset = a + direction * along - position;
                const float distanceSq = glm::dot(offset, offset);
                if (distanceSq < bestDistanceSq) {
                    bestDistanceSq = distanceSq;
                    best = from + covered + along;
                }
            }
        }
        covered += segmentLength;
        segment = (segment + 1) % points_.size();
    }
    return best;
}

}  // namespace forecourt
