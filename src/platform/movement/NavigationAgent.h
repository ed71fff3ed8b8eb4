#pragma once
// Walks its object to a destination in a straight line on the ground plane (its own height is
// kept), at `speed` units per second of game time, turning to face the way it goes. The path is
// the straight line from where the agent is to the destination; it ends at the destination seen
// at the agent's height. While stopped the agent keeps its path and stands still.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class NavigationAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 360.0f;   // degrees per second; 0 or less: turns at once
    float stoppingDistance = 0.0f;  // arrives this far short of the destination
    bool isStopped = false;
    bool updateRotation = true;

    void SetDestination(const Vector3& destination);
    void ResetPath();
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Where the current path ends; the agent's own position when it has none.
    Vector3 pathEndPosition() const;
    // Along the path, what is left; 0 without a path.
    float remainingDistance() const;
    // Has a path and has come within the stopping distance of its end.
    bool reachedEndOfPath() const;
    const Vector3& velocity() const { return velocity_; }

    void Update() override;
    void OnDisable() override;

private:
    void TurnTowards(const Vector3& direction, float dt);

    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    bool hasPath_ = false;
};

}  // namespace forecourt
