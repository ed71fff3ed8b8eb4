/*
 * Switches a star's lit overlay on or off and, when lighting an unlit star, plays the overlay's
 * tweens from their beginning. Awake looks the tweens up once; either may be absent.
 */
#include "network/MapWorkplaceStar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

namespace forecourt {

void MapWorkplaceStar::Awake() {
    if (!enableStar) return;
    tweenA = enableStar->GetComponent<TweenAlpha>();
    tweenS = enableStar->GetComponent<TweenScale>();
}

void MapWorkplaceStar::ToggleWorkplaceStar(bool flag) {
    isEnable = flag;
    if (enableStar) enableStar->SetActive(flag);
}

void MapWorkplaceStar::EnableTweens() {
    if (isEnable) return;
    // The overlay is made active before its tweens are restarted.
    ToggleWorkplaceStar(true);
    for (UITweener* tween : {static_cast<UITweener*>(tweenA.get()), static_cast<UITweener*>(tweenS.get())}) {
        if (tween == nullptr) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace forecourt
