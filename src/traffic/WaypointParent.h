#pragma once
// One hand-placed stretch of road: its points in driving order, or driven backwards (`inverse`).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class WaypointParent : public Component {
public:
    std::vector<Ref<GameObject>> waypoints;
    bool inverse = false;
};

}  // namespace forecourt
