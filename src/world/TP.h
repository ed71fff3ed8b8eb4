#pragma once
// A teleport on a moving object: when its object enters a zone tagged "TriggerTP", `player` is set
// down where `respawn` stands.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Collider;
class GameObject;

class TP : public Component {
public:
    Ref<GameObject> player;
    Ref<GameObject> respawn;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace forecourt
