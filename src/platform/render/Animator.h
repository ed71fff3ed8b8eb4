#pragma once
// Animation state by named bool parameters ("IsWalk"): game code sets them, the renderer picks
// the pose from them. A parameter reads false until it is first set.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace forecourt {

class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    const std::vector<std::pair<std::string, bool>>& parameters() const { return parameters_; }

private:
    std::vector<std::pair<std::string, bool>> parameters_;
};

}  // namespace forecourt
