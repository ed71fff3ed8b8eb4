#pragma once
// On a car's root, with a trigger zone around the car: the car stands still while a person (the
// player or an attendant) is beside it. The zone counts the people inside, so the car's forward
// probe, which frees the body whenever it sees no car ahead, leaves it frozen while anyone is
// there; and a person leaving frees the car only when its driver may drive and sees nothing ahead.
#include "platform/core/Component.h"

namespace forecourt {

class Rigidbody;

class CarMustDontMoveIfCollisionWithPlayer : public Component {
public:
    // People in the zone now.
    int peopleInside() const { return peopleInside_; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool IsPerson(const Collider& other);
    void Freeze();

    int peopleInside_ = 0;
};

}  // namespace forecourt
