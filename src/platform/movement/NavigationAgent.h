#pragma once
// Walks its object to a destination on the ground plane (its own height is kept), at `speed`
// units per second of game time, turning to face the way it goes. With a navigation graph in the
// scene the path follows its walks (see NavigationGraph); without one it is the straight line to
// the destination. The path ends at the destination seen at the agent's height. While stopped
// the agent keeps its path and stands still.
//
// Agents with a radius keep out of each other: one about to walk into another that comes toward it
// or stands steps round it on the side its way leans to, on its right when straight at it (of two
// that meet, the less important one; equal ones both, so they pass); one behind another walking its way follows at a distance; one whose
// destination lies under another waits beside it instead of pushing through.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class NavigationAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 360.0f;   // degrees per second; 0 or less: turns at once
    float stoppingDistance = 0.0f;  // arrives this far short of the destination
    float radius = 0.0f;            // 0: walks through other agents
    // Of two agents that meet, the one with the higher number steps aside; equal ones both do.
    int avoidancePriority = 50;
    bool isStopped = false;
    bool updateRotation = true;

    void SetDestination(const Vector3& destination);
    void ResetPath();
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Where the current path ends; the agent's own position when it has none.
    Vector3 pathEndPosition() const;
    // The corners still ahead, the destination last; empty without a path.
    const std::vector<Vector3>& corners() const { return corners_; }
    // Along the path, what is left; 0 without a path.
    float remainingDistance() const;
    // Has a path and has come within the stopping distance of its end.
    bool reachedEndOfPath() const;
    const Vector3& velocity() const { return velocity_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The way to go this frame after keeping clear of other agents; zero to wait.
    Vector3 AvoidOthers(const Vector3& direction, float step) const;
    void TurnTowards(const Vector3& direction, float dt);
    void Leave();

    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    std::vector<Vector3> corners_;
    bool hasPath_ = false;
};

}  // namespace forecourt
