/*
 * Freezes the car's body while a person is in its trigger zone and frees it when the last one
 * leaves, if the road link allows.
 */
#include "shift/CarMustDontMoveIfCollisionWithPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "shift/RoadLink.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"

namespace forecourt {

bool CarMustDontMoveIfCollisionWithPlayer::IsPerson(const Collider& other) {
    return other.CompareTag(shift_tags::kPlayer) || other.CompareTag(shift_tags::kBot);
}

void CarMustDontMoveIfCollisionWithPlayer::Freeze() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
}

void CarMustDontMoveIfCollisionWithPlayer::OnTriggerEnter(Collider& other) {
    if (!IsPerson(other)) return;
    ++peopleInside_;
    Freeze();
}

void CarMustDontMoveIfCollisionWithPlayer::OnTriggerStay(Collider& other) {
    // Freezes again without counting, since other code may have lifted the constraints while the
    // person stayed inside.
    if (IsPerson(other)) Freeze();
}

void CarMustDontMoveIfCollisionWithPlayer::OnTriggerExit(Collider& other) {
    if (!IsPerson(other)) return;
    // Stops at zero on an unmatched exit. With two people inside, the first exit leaves 1 and the
    // car stays frozen.
    if (peopleInside_ > 0) --peopleInside_;
    if (peopleInside_ > 0) return;
    // With no road link there is nothing to ask, and the body is freed.
    const RoadLink* road = ShiftContext::Of(*this).road();
    // A car stopped at a pump, or behind another car, stays frozen.
    if (road && (!road->CanDrive(gameObject()) || road->SeesCarAhead(gameObject()))) return;
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::None);
}

}  // namespace forecourt
