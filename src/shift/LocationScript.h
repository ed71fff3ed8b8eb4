#pragma once
// One per location scene: stores the location's number for the shift and adds the shift scene
// "GAME3D" to the location, which stays the active scene.
#include "platform/core/Component.h"

namespace forecourt {

class LocationScript : public Component {
public:
    static constexpr const char* kShiftScene = "GAME3D";

    int LocationNum = 0;

    void Start() override;
};

}  // namespace forecourt
