#pragma once
// One workplace item of the station-upgrade window: the workplace now, or after the next station
// level (when every worker may grow one level higher).
#include <string>

#include "network/CustomTools.h"
#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace forecourt {

class GameObject;
class UISprite;

class MapGasStationWorkplaceUpgradeInfo : public Component {
public:
    WorkPlaceRef workplace;
    Ref<UISprite> workplaceSpriteUI;
    Ref<UISprite> workerSpriteUI;
    Ref<GameObject> parentStars;
    Template prefabStar;

    void CurrentLevelUpgradeInfo(WorkPlaceRef _workplace, const std::string& workplaceSprite);
    void NextLevelUpgradeInfo(WorkPlaceRef _workplace, const std::string& workplaceSprite);

    const GridElements& stars() const { return listOfStars; }

private:
    void Fill(WorkPlaceRef _workplace, const std::string& workplaceSprite, int extraLevels);

    bool isInitialized = false;
    GridElements listOfStars;
};

}  // namespace forecourt
