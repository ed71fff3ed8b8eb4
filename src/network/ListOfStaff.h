#pragma once
// The staff table of the map: one row per worker level and the pool of worker names.
#include <string>
#include <vector>

#include "network/WorkerCharacteristics.h"
#include "platform/core/Component.h"

namespace forecourt {

class UISprite;

class ListOfStaff : public Component {
public:
    static ListOfStaff* Instance;

    // Row k-1 describes worker level k.
    std::vector<WorkerCharacteristics> workersCharacteristics;
    std::vector<std::string> workerNames;

    void Awake() override;
    void OnDestroy() override;

    // The highest worker level the table describes.
    int WorkplaceMaxLevel() const;
    WorkerCharacteristics GetWorkerCharacteristics(int lvl) const;
    std::string WorkerSprite(int lvl) const;
    float Efficiency(int lvl) const;
    // The base price of the level, times 3 x the station index from the second station on.
    int WorkerPrice(int lvl, int multiplier) const;
    std::string RandomName() const;
    // A worker's picture now (the `Free` picture while nobody is hired) and after the next level.
    // Nothing happens when either widget is missing.
    void NextLevelSprite(int level, UISprite* currentLevel, UISprite* nextLevel, const std::string& Free) const;

private:
    const WorkerCharacteristics* Row(int lvl) const;
};

}  // namespace forecourt
