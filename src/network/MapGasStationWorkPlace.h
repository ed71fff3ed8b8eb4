#pragma once
// One workplace icon of the station information window: the workplace's state picture and, for a
// hired worker, the worker's picture, name and level stars. Tapping it opens the worker upgrade
// window when the worker can still grow.
#include <string>

#include "network/CustomTools.h"
#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace forecourt {

class GameObject;
class UILabel;
class UISprite;

class MapGasStationWorkPlace : public Component {
public:
    WorkPlaceRef workplace;
    Ref<UISprite> workPlaceSpriteUI;
    Ref<UISprite> workerSpriteUI;
    Ref<UISprite> brandSpriteUI;
    Ref<UILabel> workerNameLabel;
    Ref<GameObject> parentStars;
    Template prefabStar;

    void OnEnable() override;

    void SetWorkerPlace(WorkPlaceRef _workPlace, const std::string& workplaceSprite);
    // Lights the star of the level just reached, with its animation.
    void AddEnableStar();
    void OpenUpgradeWorkplaceDialogWindow();
    // Why a tap on this workplace offers no hire or training; empty when it does.
    static std::string RefusalReason(const WorkPlace& w, const GasStation& station);

    const GridElements& stars() const { return listOfStars; }

private:
    bool isInitialized = false;
    GridElements listOfStars;
};

}  // namespace forecourt
