#pragma once
// Base of the tweens: a value of the object driven from `from` to `to` over `duration` seconds,
// shaped by `animationCurve` (the curve maps the run's progress, 0..1, to the blend between from
// and to; a curve may overshoot).
//
// Timing. Enabling the component (or activating its object) starts a run from the tween's present
// progress; `delay` seconds later it starts moving, and it arrives `duration` seconds after that.
// A negative delay starts the run that far along, so it arrives `duration + delay` after the
// start. The run is measured on the engine clock (unscaled by default, scaled with
// `ignoreTimeScale` false), so it is exact whatever the frame times. A duration of zero or less
// arrives at once; an infinite one never moves.
//
// On arrival the tween samples its end value, marks itself finished, switches itself off, and
// then runs the on-finished handlers once. A handler may restart it (ResetToBeginning,
// PlayForward); the new run moves from the next frame on.
//
// ResetToBeginning puts the value back at the start of the current direction and restarts the
// run's clock (the delay applies again). PlayForward / PlayReverse set the direction and switch
// the tween on; turning round mid-run continues from where it is, without a new delay.
#include "platform/core/Component.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/UIHandlerList.h"

namespace forecourt {

class UITweener : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    AnimationCurve animationCurve = AnimationCurve::Linear();
    bool ignoreTimeScale = true;
    UIHandlerList onFinished;

    // Progress of the run, 0 (from) to 1 (to), before the curve.
    float tweenFactor() const { return factor_; }
    bool finished() const { return finished_; }
    bool playingForward() const { return forward_; }

    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Sets the value at this progress now, outside of any run.
    void Sample(float factor, bool isFinished);

    void OnEnable() override;
    void Update() override;

protected:
    // Sets the driven value for the curve's output at the present progress.
    virtual void OnUpdate(float curvedFactor, bool isFinished) = 0;

private:
    double Clock() const;
    void BeginRun(double extraElapsed);

    float factor_ = 0.0f;
    bool forward_ = true;
    bool finished_ = false;
    double runStart_ = 0.0;
    float runBaseFactor_ = 0.0f;
};

}  // namespace forecourt
