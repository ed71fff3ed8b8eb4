#pragma once
// One key of an animation curve: at `time` the curve passes through `value`; the tangents give its
// slope arriving at the key (inTangent) and leaving it (outTangent).
namespace forecourt {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace forecourt
