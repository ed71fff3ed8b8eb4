/*
 * Switches the model together with `isSpawn`, which decides whether Update counts down. The timer
 * starts at 0, so by default an automatic point shows its item on its first Update.
 */
#include "world/PickUpItemsSpawn.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace forecourt {

void PickUpItemsSpawn::Update() {
    if (manualSpawner || isSpawn) return;
    if (respawnTimer > 0.0f) {
        respawnTimer -= Time::deltaTime();
        // The frame that uses up the timer also returns here; the item shows on the next one.
        return;
    }
    SpawnItem();
}

void PickUpItemsSpawn::SpawnItem() {
    isSpawn = true;
    if (itemModel) itemModel->SetActive(true);
}

void PickUpItemsSpawn::UnSpawnItem() {
    isSpawn = false;
    respawnTimer = timeToRespawn;
    if (itemModel) itemModel->SetActive(false);
}

}  // namespace forecourt
