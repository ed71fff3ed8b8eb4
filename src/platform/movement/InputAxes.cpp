#include "platform/movement/InputAxes.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

InputAxes& InputAxes::Current() { return Engine::Current().System<InputAxes>(); }

void InputAxes::Set(std::string_view axis, float value, const void* source) {
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, -1.0f, 1.0f);
    for (Share& share : shares_) {
        if (share.source == source && share.axis == axis) {
            share.value = value;
            return;
        }
    }
    shares_.push_back(Share{std::string(axis), source, value});
}

float InputAxes::Get(std::string_view axis) const {
    float sum = 0.0f;
    for (const Share& share : shares_)
        if (share.axis == axis) sum += share.value;
    return std::clamp(sum, -1.0f, 1.0f);
}

void InputAxes::Release(const void* source) {
    shares_.erase(std::remove_if(shares_.begin(), shares_.end(), [source](const Share& s) { return s.source == source; }),
                  shares_.end());
}

}  // namespace forecourt
