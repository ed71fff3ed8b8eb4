#pragma once
// Keeps a steering target ahead of its car on a circuit. Progress only moves forward: it follows
// the car's nearest point on the loop a little ahead of where it was, and the target sits
// `lookAheadOffset` plus `lookAheadFactor` x speed beyond it. Setting another circuit picks up at
// the new circuit's point nearest the car.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/movement/WaypointCircuit.h"

namespace forecourt {

class Rigidbody;

class WaypointProgressTracker : public Component {
public:
    float lookAheadOffset = 5.0f;    // units beyond the car's progress
    float lookAheadFactor = 0.1f;    // extra units per unit of speed
    float progressWindow = 10.0f;    // how far ahead progress may jump in one update

    WaypointCircuit* circuit() const { return circuit_.get(); }
    void SetCircuit(WaypointCircuit* circuit);

    // Unwrapped distance along the circuit; grows past one lap.
    float progressDistance() const { return progressDistance_; }
    const Vector3& targetPosition() const { return target_.position; }
    const Vector3& targetDirection() const { return target_.direction; }

    void Start() override;
    void Update() override;
    // Moves progress and target to where the car is now; Update does this every frame.
    void Track();

private:
    float CurrentSpeed() const;

    Ref<WaypointCircuit> circuit_;
    float progressDistance_ = 0.0f;
    WaypointCircuit::RoutePoint target_{Vector3(0.0f), Vector3(0, 0, 1)};
    bool placed_ = false;
    // Where on the circuit the car's progress and its target were last found.
    WaypointCircuit::Cursor progressCursor_, targetCursor_;
    // The car's body, asked for its speed every frame; looked up again once it is gone.
    mutable Ref<Rigidbody> body_;
};

}  // namespace forecourt
