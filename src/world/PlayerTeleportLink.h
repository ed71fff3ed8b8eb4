#pragma once
// The location's end of the teleport: the player belongs to the shift scene, which arrives a
// frame after the location, so the location hands the player its teleport (to `respawn`) once
// the shift's player exists, and again to a new player if the shift is loaded anew.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class PlayerTeleportLink : public Component {
public:
    Ref<GameObject> respawn;

    void Update() override;

private:
    Ref<GameObject> linkedPlayer_;
};

}  // namespace forecourt
