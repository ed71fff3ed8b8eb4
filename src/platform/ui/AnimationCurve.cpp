/*
 * Keeps keys in time order and blends between the two that surround the requested time. The
 * constructors sort and AddKey inserts in place, because Evaluate finds its segment by binary
 * search.
 */
#include "platform/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {

// Evaluated in double so the keys' own values come out exactly and a straight line stays straight.
double Hermite(const Keyframe& left, const Keyframe& right, double time) {
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so span scales them below.
    // Flat tangents from 0 to 1 give 0.15625 at s = 0.25.
    const double span = static_cast<double>(right.time) - left.time;
    const double s = (time - left.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

void AnimationCurve::SortKeys() {
    // Stable, so keys given with equal times keep their order; at that time Evaluate uses the last
    // of them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
        return;
    }
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also a NaN time
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key strictly later than time. The range checks above guarantee that it exists and
    // has a left neighbour, and that the span is never zero.
    const auto right =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& to = *right;
    const Keyframe& from = *(right - 1);
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    return static_cast<float>(Hermite(from, to, time));
}

}  // namespace forecourt
