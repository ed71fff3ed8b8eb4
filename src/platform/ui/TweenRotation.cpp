/*
 * Weights from and to by the curved factor, without wrapping angles at 360.
 */
#include "platform/ui/TweenRotation.h"

#include "platform/core/GameObject.h"

namespace forecourt {

void TweenRotation::OnUpdate(float curvedFactor, bool /*isFinished*/) {
    transform().SetLocalEulerAngles(from * (1.0f - curvedFactor) + to * curvedFactor);
}

}  // namespace forecourt
