/*
 * Blends from and to by the curved factor; 0 gives from, 1 gives to.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/core/GameObject.h"

namespace forecourt {

void TweenPosition::OnUpdate(float curvedFactor, bool /*isFinished*/) {
    transform().SetLocalPosition(from * (1.0f - curvedFactor) + to * curvedFactor);
}

}  // namespace forecourt
