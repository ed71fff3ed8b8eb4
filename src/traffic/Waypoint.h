#pragma once
// Marks one point of a route in the scene. Its mesh shows only while the traffic's waypoint debug
// mode is on.
#include "platform/core/Component.h"

namespace forecourt {

class Waypoint : public Component {
public:
    void Start() override;
};

}  // namespace forecourt
