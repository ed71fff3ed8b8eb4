#pragma once
// One item point: shows its item, or counts down to showing it again after it was hidden. A
// manual point never comes back by itself; only its generator shows it again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class PickUpItemsSpawn : public Component {
public:
    Ref<GameObject> itemModel;
    bool manualSpawner = false;
    float timeToRespawn = 30.0f;
    bool isSpawn = false;
    float respawnTimer = 0.0f;

    void Update() override;

    void SpawnItem();
    void UnSpawnItem();
};

}  // namespace forecourt
