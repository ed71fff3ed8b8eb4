/*
 * Keeps the parameters in a flat list, in the order they were first set, and finds them by a
 * linear search; SetBool adds a name at most once.
 */
#include "platform/render/Animator.h"

#include <algorithm>

namespace forecourt {

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [parameter, current] : parameters_) {
        if (parameter == name) {
            current = value;
            return;
        }
    }
    parameters_.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& [parameter, current] : parameters_)
        if (parameter == name) return current;
    // An unset name reads like one set to false; HasParameter tells the two apart.
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(), [name](const auto& p) { return p.first == name; });
}

}  // namespace forecourt
