/*
 * Moves one hose's nozzle end to a car and back by retargeting the position and rotation tweens
 * found on it. Init has to run first, because it records the rest pose that HoseIn starts from and
 * HoseOut returns to. When Init fails it empties hoseEndTr, and both moves then do nothing.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "shift/HoseFuel.h"

namespace forecourt {

bool HoseFuel::Hose::Init() {
    Transform* nozzleEnd = hoseEndTr ? hoseEndTr->transform().Find(kNozzleEndName) : nullptr;
    if (!nozzleEnd) {
        hoseEndTr.reset();
        return false;
    }
    hoseEndTr = nozzleEnd->gameObject();
    startPos = nozzleEnd->localPosition();
    startRot = nozzleEnd->localRotation();
    tweenPos = nozzleEnd->gameObject().GetComponent<TweenPosition>();
    tweenRot = nozzleEnd->gameObject().GetComponent<TweenRotation>();
    return true;
}

void HoseFuel::Hose::HoseIn(Transform& _tr) {
    if (!hoseEndTr) return;
    Transform* hoseBody = hoseEndTr->transform().parent();
    if (tweenPos) {
        tweenPos->from = startPos;
        // The tween works in the space of the nozzle's parent, as startPos does, so the car's
        // world position is converted; without a parent, local and world space are the same.
        tweenPos->to = hoseBody ? hoseBody->InverseTransformPoint(_tr.position()) : _tr.position();
        tweenPos->ResetToBeginning();
        tweenPos->PlayForward();
    }
    // The point now rides with the hose, so the nozzle's target is in the hose's own space.
    _tr.SetParent(hoseBody, true);
    if (tweenRot) {
        tweenRot->from = ToEulerDegrees(startRot);
        tweenRot->to = _tr.localEulerAngles();
        tweenRot->ResetToBeginning();
        tweenRot->PlayForward();
    }
    // A car is served once: its hose point is not needed again.
    Destroy(_tr.gameObject(), kHosePointLifetime);
}

void HoseFuel::Hose::HoseOut() {
    if (!hoseEndTr) return;
    Transform& nozzleEnd = hoseEndTr->transform();
    if (tweenPos) {
        // Starting from the present pose rather than from the car's point avoids a jump if the
        // nozzle is still on its way in.
        tweenPos->from = nozzleEnd.localPosition();
        tweenPos->to = startPos;
        tweenPos->ResetToBeginning();
        tweenPos->PlayForward();
    }
    if (tweenRot) {
        tweenRot->from = nozzleEnd.localEulerAngles();
        tweenRot->to = ToEulerDegrees(startRot);
        tweenRot->ResetToBeginning();
        tweenRot->PlayForward();
    }
}

}  // namespace forecourt
