#pragma once
// A zone over several item points that draws each point anew before the first frame and whenever
// the player walks in: a point shows its item when `itemChance` (a percentage) is at least a draw
// of 0..99, so 50 shows it 51 times in 100, 100 always and a negative chance never.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Collider;
class PickUpItemsSpawn;

class PassengersGenerator : public Component {
public:
    std::vector<Ref<PickUpItemsSpawn>> spawnPoints;
    float itemChance = 50.0f;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void GenerateItems();
};

}  // namespace forecourt
