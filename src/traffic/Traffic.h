#pragma once
// The scene-wide traffic settings: the master switch of every route, whether route markers show,
// and the car templates of each location (the index is the location number).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace forecourt {

class Traffic : public Component {
public:
    struct CarsForLocation {
        std::vector<Template> cars;
    };

    static constexpr const char* kPartName = "traffic (Traffic)";

    bool isEnable = false;
    bool debugModeWaypoint = false;
    std::vector<CarsForLocation> carsFL;

    // Every car spawned by any route since the scene was built.
    int carsSpawned = 0;

    // A template of the location chosen uniformly; null when the location has none.
    const Template* GetRandomBotPrefab(int _location) const;
    bool HasCarTemplates(int location) const;

    void Awake() override;
};

}  // namespace forecourt
