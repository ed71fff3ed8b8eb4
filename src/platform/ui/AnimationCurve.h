#pragma once
// A curve through keys, each segment a cubic Hermite spline from the left key's value and
// out-tangent to the right key's value and in-tangent. Before the first key and after the last the
// curve holds their values. An infinite tangent on either end of a segment makes it a step: the
// segment keeps the left key's value. A curve without keys is 0 everywhere.
#include <initializer_list>
#include <vector>

#include "platform/ui/Keyframe.h"

namespace forecourt {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
                                 float valueEnd = 1.0f);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
                                    float valueEnd = 1.0f);

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

}  // namespace forecourt
