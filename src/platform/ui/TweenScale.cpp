/*
 * Mixes from and to per axis; a factor beyond 1 overshoots to.
 */
#include "platform/ui/TweenScale.h"

#include "platform/core/GameObject.h"

namespace forecourt {

void TweenScale::OnUpdate(float curvedFactor, bool /*isFinished*/) {
    transform().SetLocalScale(from * (1.0f - curvedFactor) + to * curvedFactor);
}

}  // namespace forecourt
