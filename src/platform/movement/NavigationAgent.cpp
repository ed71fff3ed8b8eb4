#include "platform/movement/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace forecourt {

namespace {
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
}  // namespace

void NavigationAgent::SetDestination(const Vector3& destination) {
    if (!std::isfinite(destination.x) || !std::isfinite(destination.y) || !std::isfinite(destination.z)) return;
    destination_ = destination;
    hasPath_ = true;
}

void NavigationAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3(0.0f);
}

Vector3 NavigationAgent::pathEndPosition() const {
    const Vector3 here = transform().position();
    return hasPath_ ? Vector3(destination_.x, here.y, destination_.z) : here;
}

float NavigationAgent::remainingDistance() const {
    return hasPath_ ? glm::length(Flat(destination_ - transform().position())) : 0.0f;
}

bool NavigationAgent::reachedEndOfPath() const {
    return hasPath_ && remainingDistance() <= std::max(stoppingDistance, 1e-4f);
}

void NavigationAgent::Update() {
    velocity_ = Vector3(0.0f);
    if (!hasPath_ || isStopped) return;
    const float dt = Time::deltaTime();
    const Vector3 toEnd = Flat(destination_ - transform().position());
    const float distance = glm::length(toEnd);
    const float travel = distance - std::max(stoppingDistance, 0.0f);
    if (travel <= 0.0f || dt <= 0.0f) return;
    const Vector3 direction = toEnd / distance;
    const float step = std::min(std::max(speed, 0.0f) * dt, travel);
    transform().SetPosition(transform().position() + direction * step);
    velocity_ = direction * (step / dt);
    if (updateRotation) TurnTowards(direction, dt);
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

void NavigationAgent::OnDisable() { velocity_ = Vector3(0.0f); }

}  // namespace forecourt
