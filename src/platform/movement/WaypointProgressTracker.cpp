/*
 * Advances an unwrapped distance along the circuit to the point nearest the car and sets the
 * target beyond it. SetCircuit, Start and Update all go through Track, whose first run on a
 * circuit searches the whole loop and whose later runs search only the window ahead.
 */
#include "platform/movement/WaypointProgressTracker.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

void WaypointProgressTracker::SetCircuit(WaypointCircuit* circuit) {
    circuit_ = circuit;
    placed_ = false;
    Track();
}

void WaypointProgressTracker::Start() { Track(); }

void WaypointProgressTracker::Update() { Track(); }

void WaypointProgressTracker::Track() {
    WaypointCircuit* circuit = circuit_.get();
    if (!circuit) return;
    const Vector3 here = transform().position();
    if (!placed_) {
        progressDistance_ = circuit->NearestDistance(here);
        placed_ = true;
    } else {
        progressDistance_ = circuit->NearestDistanceAhead(here, progressDistance_, progressWindow, progressCursor_);
    }
    // At speed 20 the default settings put the target 5 + 0.1 * 20 = 7 units past progress; the
    // circuit wraps the sum.
    target_ = circuit->GetRoutePoint(progressDistance_ + lookAheadOffset + lookAheadFactor * CurrentSpeed(),
                                     targetCursor_);
}

float WaypointProgressTracker::CurrentSpeed() const {
    const Rigidbody* body = body_.get();
    // The found body is kept in a mutable field so that this const method can store it. Without a
    // body the speed counts as 0 and only the fixed offset remains.
    if (!body || body->destroyed()) body = (body_ = GetComponent<Rigidbody>()).get();
    return body ? glm::length(body->velocity) : 0.0f;
}

}  // namespace forecourt
