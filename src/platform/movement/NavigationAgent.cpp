#include "platform/movement/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/movement/NavigationGraph.h"
#include "platform/movement/NavigationObstacle.h"

namespace forecourt {

namespace {

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

// The agents that keep out of each other; few, so a list walked each frame does.
std::vector<NavigationAgent*>& Walkers() {
    static std::vector<NavigationAgent*> walkers;
    return walkers;
}

constexpr float kArrived = 1e-4f;
constexpr float kCornerSlack = 0.25f;

// How far ahead, beyond touching, an agent starts stepping round another.
constexpr float kLookAhead = 0.4f;

}  // namespace

void NavigationAgent::SetDestination(const Vector3& destination) {
    if (!std::isfinite(destination.x) || !std::isfinite(destination.y) || !std::isfinite(destination.z)) return;
    destination_ = destination;
    hasPath_ = true;
    const Vector3 here = transform().position();
    if (const NavigationGraph* graph = NavigationGraph::Current()) {
        corners_ = graph->PlanPath(here, destination);
    } else {
        corners_ = {Vector3(destination.x, here.y, destination.z)};
    }
}

void NavigationAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    velocity_ = Vector3(0.0f);
}

Vector3 NavigationAgent::pathEndPosition() const {
    const Vector3 here = transform().position();
    return hasPath_ ? Vector3(destination_.x, here.y, destination_.z) : here;
}

float NavigationAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    float left = 0.0f;
    Vector3 from = transform().position();
    for (const Vector3& corner : corners_) {
        left += glm::length(Flat(corner - from));
        from = corner;
    }
    return left;
}

bool NavigationAgent::reachedEndOfPath() const {
    return hasPath_ && remainingDistance() <= std::max(stoppingDistance, kArrived);
}

void NavigationAgent::Update() {
    velocity_ = Vector3(0.0f);
    if (!hasPath_ || isStopped || corners_.empty()) return;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const Vector3 start = transform().position();
    float left = std::max(speed, 0.0f) * dt;
    Vector3 heading(0.0f);
    // Corners on the way are passed through, what is left of the step carrying on past them;
    // only the destination is arrived at short.
    while (left > 0.0f && !corners_.empty()) {
        const Vector3 toCorner = Flat(corners_.front() - transform().position());
        const float distance = glm::length(toCorner);
        const bool last = corners_.size() == 1;
        // A corner on the way counts as passed close by: one stepped round someone need not go back.
        if (!last && distance <= kCornerSlack) {
            corners_.erase(corners_.begin());
            continue;
        }
        const float travel = last ? distance - std::max(stoppingDistance, 0.0f) : distance;
        // Closer than rounding can move it: arrived (a tiny remainder would be walked forever).
        if (travel <= kArrived) break;
        const float step = std::min(left, travel);
        const Vector3 direction = AvoidOthers(toCorner / distance, step);
        if (direction == Vector3(0.0f)) break;
        transform().SetPosition(transform().position() + direction * step);
        heading = direction;
        left -= step;
        // Stepping round someone leaves the corner ahead; the next frame heads for it again.
        if (direction != toCorner / distance) break;
    }
    velocity_ = Flat(transform().position() - start) / dt;
    if (updateRotation && heading != Vector3(0.0f)) TurnTowards(heading, dt);
}

Vector3 NavigationAgent::AvoidOthers(const Vector3& direction, float step) const {
    if (radius <= 0.0f) return direction;
    const Vector3 here = Flat(transform().position());
    // The nearest one in the way: ahead of it and closer than touching plus a little.
    struct InTheWay {
        Vector3 at{0.0f}, velocity{0.0f};
        float radius = 0.0f, distance = 0.0f;
        int priority = 0;
        bool found = false;
    } nearest;
    auto consider = [&](const Vector3& position, float otherRadius, const Vector3& velocity, int priority) {
        const Vector3 offset = Flat(position) - here;
        const float distance = glm::length(offset);
        // Walking away from a neighbour is always free.
        if (distance >= radius + otherRadius + kLookAhead + step || glm::dot(offset, direction) <= 0.0f) return;
        if (!nearest.found || distance < nearest.distance)
            nearest = {Flat(position), Flat(velocity), otherRadius, distance, priority, true};
    };
    for (const NavigationAgent* other : Walkers())
        if (other != this && other->radius > 0.0f)
            consider(other->transform().position(), other->radius, other->velocity(), other->avoidancePriority);
    for (const NavigationObstacle* obstacle : NavigationObstacle::All())
        if (obstacle->radius > 0.0f) consider(obstacle->transform().position(), obstacle->radius, Vector3(0.0f), -1);
    if (!nearest.found) return direction;

    const float touching = radius + nearest.radius;
    // Someone stands where it is going: it has arrived as near as it can.
    if (glm::length(Flat(destination_) - nearest.at) < touching) return Vector3(0.0f);
    if (nearest.distance <= 1e-4f) return direction;
    const Vector3 away = (here - nearest.at) / nearest.distance;
    // Round the other on the side its way already leans to; straight at it, on its right.
    Vector3 right(-away.z, 0.0f, away.x);
    if (glm::dot(right, direction) < -1e-3f) right = -right;
    const Vector3 apart = nearest.distance < touching ? away : Vector3(0.0f);
    const float along = glm::dot(nearest.velocity, direction);
    const float mySpeed = std::max(speed, 0.0f);
    // Someone walking its way about as fast is followed at a distance; a slower one is overtaken.
    if (along > 0.8f * mySpeed) return nearest.distance < touching + kLookAhead ? Vector3(0.0f) : direction;
    if (along > 0.0f) return glm::normalize(direction + right * 0.7f + apart);
    // Of two that meet, the less important one steps aside and the other keeps its way; one
    // standing cannot step aside, so it is walked round.
    const bool standing = glm::length(nearest.velocity) < 1e-3f;
    if (!standing && avoidancePriority < nearest.priority) return direction;
    // A little of the way on keeps it moving while it steps aside; touching pushes apart.
    return glm::normalize(right + direction * 0.3f + apart);
}

void NavigationAgent::TurnTowards(const Vector3& direction, float dt) {
    const Quaternion target = LookRotation(direction);
    if (angularSpeed <= 0.0f) {
        transform().SetRotation(target);
        return;
    }
    const Quaternion current = transform().rotation();
    const float angle = glm::degrees(2.0f * std::acos(std::min(std::fabs(glm::dot(current, target)), 1.0f)));
    const float turn = angularSpeed * dt;
    transform().SetRotation(angle <= turn ? target : glm::slerp(current, target, turn / angle));
}

void NavigationAgent::OnEnable() { Walkers().push_back(this); }

void NavigationAgent::OnDisable() {
    velocity_ = Vector3(0.0f);
    Leave();
}

void NavigationAgent::OnDestroy() { Leave(); }

void NavigationAgent::Leave() {
    auto& walkers = Walkers();
    walkers.erase(std::remove(walkers.begin(), walkers.end(), this), walkers.end());
}

}  // namespace forecourt
