/*
 * Sets up one alpha tween for each kind of fade and restarts it. Awake publishes the fader and its
 * tween in statics, which PlayTween needs, so a call made before that only logs an error. A
 * direction is a choice of curve and of end values.
 */
#include "shell/ScreenFader.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenAlpha.h"

namespace forecourt {

ScreenFader* ScreenFader::Instance = nullptr;
Ref<TweenAlpha> ScreenFader::tween_;

const AnimationCurve& ScreenFader::pingPongCurve() {
    static const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    return curve;
}

const AnimationCurve& ScreenFader::defaultCurve() {
    static const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
    return curve;
}

void ScreenFader::Awake() {
    Instance = this;
    tween_ = GetComponent<TweenAlpha>();
}

void ScreenFader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

TweenAlpha* ScreenFader::tween() { return tween_.get(); }

void ScreenFader::PlayTween(ScreenFaderPlayDirection direction, float duration) {
    TweenAlpha* alpha = tween_.get();
    if (!Instance || !alpha) {
        Log::Error("ScreenFader script not initialized!");
        return;
    }
    // The new duration stays on the tween, so a later call with kKeepDuration reuses it.
    if (duration != kKeepDuration) alpha->duration = duration;
    switch (direction) {
        case ScreenFaderPlayDirection::FadeIn:
            alpha->animationCurve = defaultCurve();
            alpha->from = 0.0f;
            alpha->to = 1.0f;
            break;
        case ScreenFaderPlayDirection::FadeOut:
            // The curve still rises; swapping the ends makes alpha fall, so a curve value of 0.25
            // gives alpha 0.75.
            alpha->animationCurve = defaultCurve();
            alpha->from = 1.0f;
            alpha->to = 0.0f;
            break;
        case ScreenFaderPlayDirection::FadeOutIn:
            // Alpha goes from 1 to 0 at half time and back to 1.
            alpha->animationCurve = pingPongCurve();
            alpha->from = 1.0f;
            alpha->to = 0.0f;
            break;
        case ScreenFaderPlayDirection::FadeInOut:
            alpha->animationCurve = pingPongCurve();
            alpha->from = 0.0f;
            alpha->to = 1.0f;
            break;
    }
    // Rewinds first, so a fade asked for during or after another plays from its start.
    alpha->ResetToBeginning();
    alpha->PlayForward();
}

}  // namespace forecourt
