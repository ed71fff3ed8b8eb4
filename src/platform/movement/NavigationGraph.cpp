/*
 * Plans paths over a network of straight walks, measuring on the ground plane throughout. PlanPath
 * projects both ends onto their nearest walks, has ShortestNodes find the points between them, and
 * strings the results into corners at the agent's height. Enabled graphs share one file-level
 * pointer, through which callers find the graph to ask.
 */
#include "platform/movement/NavigationGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace forecourt {

namespace {

NavigationGraph* current = nullptr;

// An agent within this distance of its walk skips the joining corner.
constexpr float kJoinSlack = 1.0f;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Flat(a - b)); }

Vector3 ClosestOnSegment(const Vector3& at, const Vector3& a, const Vector3& b) {
    const Vector3 ab = Flat(b - a);
    const float length2 = glm::dot(ab, ab);
    // The clamp keeps the point between the ends: on a walk from x = 0 to 10, a position at x = 14
    // gives 1.4, cut to 1, the far end. A walk whose ends coincide would divide by zero, so it
    // yields its first end.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(Flat(at - a), ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Flat(a) + ab * t;
}

}  // namespace

NavigationGraph* NavigationGraph::Current() { return current; }

void NavigationGraph::OnEnable() { current = this; }

void NavigationGraph::OnDisable() {
    // Disabling an older graph leaves the newer one in force; disabling the current one does not
    // bring an earlier one back.
    if (current == this) current = nullptr;
}

// Both lists are public and can be edited separately, so the indices are checked before each use;
// a bad walk is skipped.
bool NavigationGraph::ValidWalk(const std::pair<int, int>& walk) const {
    const auto count = static_cast<int>(points.size());
    return walk.first >= 0 && walk.second >= 0 && walk.first < count && walk.second < count;
}

NavigationGraph::OnWalk NavigationGraph::Nearest(const Vector3& at) const {
    OnWalk best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < walks.size(); ++i) {
        if (!ValidWalk(walks[i])) continue;
        const Vector3 point = ClosestOnSegment(at, points[static_cast<std::size_t>(walks[i].first)],
                                               points[static_cast<std::size_t>(walks[i].second)]);
        const float distance = FlatDistance(at, point);
        // On a tie the earlier walk stays. With no valid walk the result keeps its index of -1,
        // which PlanPath tests for.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {static_cast<int>(i), point};
        }
    }
    return best;
}

std::vector<int> NavigationGraph::ShortestNodes(const OnWalk& start, const OnWalk& end) const {
    // Dijkstra over the points plus two more: where the agent joins (n) and leaves (n + 1).
    const int n = static_cast<int>(points.size());
    const int join = n, leave = n + 1;
    std::vector<std::vector<std::pair<int, float>>> next(static_cast<std::size_t>(n + 2));
    auto at = [&](int node) { return node == join ? start.point : node == leave ? end.point : points[static_cast<std::size_t>(node)]; };
    auto link = [&](int a, int b) {
        const float cost = FlatDistance(at(a), at(b));
        next[static_cast<std::size_t>(a)].emplace_back(b, cost);
        next[static_cast<std::size_t>(b)].emplace_back(a, cost);
    };
    for (const auto& walk : walks)
        if (ValidWalk(walk)) link(walk.first, walk.second);
    // Both indices must be real walks here; PlanPath has already turned away -1.
    const auto& joinWalk = walks[static_cast<std::size_t>(start.walk)];
    const auto& leaveWalk = walks[static_cast<std::size_t>(end.walk)];
    link(join, joinWalk.first);
    link(join, joinWalk.second);
    link(leave, leaveWalk.first);
    link(leave, leaveWalk.second);
    // Without this link, two places on one walk would be joined only by way of its ends: on a walk
    // 10 long, going from 4 to 6 would cost 10 instead of 2.
    if (start.walk == end.walk) link(join, leave);

    std::vector<float> cost(static_cast<std::size_t>(n + 2), std::numeric_limits<float>::max());
    std::vector<int> from(static_cast<std::size_t>(n + 2), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(join)] = 0.0f;
    open.emplace(0.0f, join);
    while (!open.empty()) {
        const auto [sofar, node] = open.top();
        open.pop();
        // A cheaper way pushes a second entry instead of changing the first, so outdated entries
        // turn up later and are skipped.
        if (sofar > cost[static_cast<std::size_t>(node)]) continue;
        if (node == leave) break;
        for (const auto& [other, step] : next[static_cast<std::size_t>(node)]) {
            const float total = sofar + step;
            if (total < cost[static_cast<std::size_t>(other)]) {
                cost[static_cast<std::size_t>(other)] = total;
                from[static_cast<std::size_t>(other)] = node;
                open.emplace(total, other);
            }
        }
    }
    std::vector<int> nodes;
    // Traced back from the leaving place, hence the reversal below. A direct link, or no
    // connection at all, gives an empty list, and the path then runs straight from joining to
    // leaving.
    for (int node = from[static_cast<std::size_t>(leave)]; node >= 0 && node != join; node = from[static_cast<std::size_t>(node)])
        nodes.push_back(node);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::vector<Vector3> NavigationGraph::PlanPath(const Vector3& from, const Vector3& to) const {
    const Vector3 end(to.x, from.y, to.z);
    if (FlatDistance(from, to) <= directRadius) return {end};
    const OnWalk start = Nearest(from);
    const OnWalk leave = Nearest(to);
    if (start.walk < 0 || leave.walk < 0) return {end};

    std::vector<Vector3> corners;
    auto add = [&](const Vector3& point) {
        const Vector3 corner(point.x, from.y, point.z);
        const Vector3& last = corners.empty() ? from : corners.back();
        // Drops a corner that lies on the one before it, or on the agent itself when it would be
        // the first.
        if (FlatDistance(last, corner) > 1e-3f) corners.push_back(corner);
    };
    // Already by the walk: head along it rather than step back onto its line first.
    if (FlatDistance(from, start.point) > kJoinSlack) add(start.point);
    for (int node : ShortestNodes(start, leave)) add(points[static_cast<std::size_t>(node)]);
    add(leave.point);
    add(end);
    // Reached only when directRadius is below the 1e-3 used above; the caller still gets a corner.
    if (corners.empty()) corners.push_back(end);
    return corners;
}

}  // namespace forecourt
