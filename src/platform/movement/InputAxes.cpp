/*
 * Keeps one share per source on each named axis and adds the shares up when the axis is read.
 */
#include "platform/movement/InputAxes.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

InputAxes& InputAxes::Current() { return Engine::Current().System<InputAxes>(); }

InputAxes::Axis* InputAxes::Find(std::string_view axis) {
    for (Axis& known : axes_)
        if (known.name == axis) return &known;
    return nullptr;
}

void InputAxes::Set(std::string_view axis, float value, const void* source) {
    // Clamping would let NaN through, and one such share would spoil the whole sum; infinity also
    // counts as centred.
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, -1.0f, 1.0f);
    Axis* named = Find(axis);
    if (!named) named = &axes_.emplace_back(Axis{std::string(axis), {}});
    for (Share& share : named->shares) {
        if (share.source == source) {
            share.value = value;
            return;
        }
    }
    named->shares.push_back(Share{source, value});
}

float InputAxes::Get(std::string_view axis) const {
    float sum = 0.0f;
    for (const Axis& known : axes_) {
        if (known.name != axis) continue;
        for (const Share& share : known.shares) sum += share.value;
        break;
    }
    // Clamped again after adding: 0.8 and 0.7 read as 1, while 1 and -1 cancel to 0. An unknown
    // axis reads 0.
    return std::clamp(sum, -1.0f, 1.0f);
}

void InputAxes::Release(const void* source) {
    // Emptied axes stay listed and read 0.
    for (Axis& known : axes_)
        std::erase_if(known.shares, [source](const Share& share) { return share.source == source; });
}

}  // namespace forecourt
