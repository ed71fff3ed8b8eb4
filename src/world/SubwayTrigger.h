#pragma once
// A zone that swaps two groups of objects when the player walks in: with `activeState` true the
// `subwayObjects` show and the `deactivateObjects` hide, with false the other way round. A pair
// of zones, one of each state, switches a group on in one place and off in another.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Collider;
class GameObject;

class SubwayTrigger : public Component {
public:
    bool activeState = false;
    std::vector<Ref<GameObject>> subwayObjects;
    std::vector<Ref<GameObject>> deactivateObjects;

    void OnTriggerEnter(Collider& other) override;

    void Activate(bool flag);
};

}  // namespace forecourt
