#pragma once
// A full-screen alpha fader: one per process, driven through the static PlayTween. It shapes the
// alpha tween on its own object with one of two fixed curves: a straight rise (fade in or out)
// or a rise and fall that peaks at half time (fade out and back in, or in and back out).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/AnimationCurve.h"

namespace forecourt {

class TweenAlpha;

enum class ScreenFaderPlayDirection : int { FadeIn = 0, FadeOut = 1, FadeOutIn = 2, FadeInOut = 3 };

class ScreenFader : public Component {
public:
    static constexpr float kKeepDuration = -1.0f;

    static ScreenFader* Instance;

    // (0, 0), (0.5, 1), (1, 0), all tangents flat.
    static const AnimationCurve& pingPongCurve();
    // (0, 0) to (1, 1) in a straight line.
    static const AnimationCurve& defaultCurve();

    // `duration` kKeepDuration keeps the tween's present duration; any other value replaces it.
    static void PlayTween(ScreenFaderPlayDirection direction, float duration = kKeepDuration);
    static TweenAlpha* tween();

    void Awake() override;
    void OnDestroy() override;

private:
    static Ref<TweenAlpha> tween_;
};

}  // namespace forecourt
