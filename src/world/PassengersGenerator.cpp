#include "world/PassengersGenerator.h"

#include "platform/core/Settings.h"
#include "platform/physics/Collider.h"
#include "world/PickUpItemsSpawn.h"
#include "world/WorldTags.h"

namespace forecourt {

namespace {
constexpr int kDrawsPerHundred = 100;
}  // namespace

void PassengersGenerator::Start() { GenerateItems(); }

void PassengersGenerator::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(world_tags::kPlayer)) GenerateItems();
}

void PassengersGenerator::GenerateItems() {
    for (const Ref<PickUpItemsSpawn>& point : spawnPoints) {
        // Drawn for a missing point too, so one lost point does not change what the others show.
        const int draw = Random::Range(0, kDrawsPerHundred);
        if (!point) continue;
        if (itemChance >= static_cast<float>(draw))
            point->SpawnItem();
        else
            point->UnSpawnItem();
    }
}

}  // namespace forecourt
