/*
 * Moves a progress factor between 0 and 1 by the clock and hands its curved value to the subclass.
 * BeginRun stores a start time and factor, and Update computes the factor from those rather than
 * adding up frame steps.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace forecourt {

double UITweener::Clock() const {
    const Engine& engine = gameObject().engine();
    return ignoreTimeScale ? engine.unscaledTime() : engine.time();
}

// A run counts from now; `extraElapsed` pretends that much of the delay is already over.
void UITweener::BeginRun(double extraElapsed) {
    runStart_ = Clock() - extraElapsed;
    runBaseFactor_ = factor_;
    finished_ = false;
}

void UITweener::OnEnable() { BeginRun(0.0); }

void UITweener::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
    BeginRun(0.0);
}

void UITweener::Play(bool forward) {
    const bool turning = forward != forward_;
    forward_ = forward;
    if (!enabled()) {
        SetEnabled(true);  // OnEnable begins the run
        return;
    }
    // Backdating the start by the delay makes `moving` zero at once, so the turn has no pause.
    if (turning) BeginRun(delay);
}

void UITweener::Sample(float factor, bool isFinished) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(animationCurve.Evaluate(factor_), isFinished);
}

void UITweener::Update() {
    const double moving = Clock() - runStart_ - delay;
    if (moving < 0.0) return;
    const float end = forward_ ? 1.0f : 0.0f;
    float factor = end;
    if (duration > 0.0f) {
        // A step is a share of the full range: from 0.25 with duration 2, a forward run arrives
        // after 1.5 seconds.
        const double step = moving / duration;
        factor = static_cast<float>(runBaseFactor_ + (forward_ ? step : -step));
    }
    factor = std::clamp(factor, 0.0f, 1.0f);
    const bool arrived = factor == end;
    Sample(factor, arrived);
    if (!arrived) return;
    finished_ = true;
    // Switched off before the handlers run, so a handler that calls PlayForward stays switched on.
    SetEnabled(false);
    onFinished.Raise();
}

}  // namespace forecourt
