/*
 * Fills one workplace item for the state it is in now or for one level of extra room; both ways
 * share one routine and differ only in the number of levels added. The star row is prepared first,
 * and a workplace that is not Busy gets its own picture but no worker.
 */
#include "network/MapGasStationWorkplaceUpgradeInfo.h"

#include "network/ListOfStaff.h"
#include "network/WorkplaceStarRow.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

void MapGasStationWorkplaceUpgradeInfo::CurrentLevelUpgradeInfo(WorkPlaceRef _workplace, const std::string& workplaceSprite) {
    Fill(std::move(_workplace), workplaceSprite, 0);
}

void MapGasStationWorkplaceUpgradeInfo::NextLevelUpgradeInfo(WorkPlaceRef _workplace, const std::string& workplaceSprite) {
    Fill(std::move(_workplace), workplaceSprite, 1);
}

void MapGasStationWorkplaceUpgradeInfo::Fill(WorkPlaceRef _workplace, const std::string& workplaceSprite, int extraLevels) {
    WorkplaceStarRow::Prepare(isInitialized, parentStars, prefabStar, listOfStars);
    workplace = std::move(_workplace);
    if (workplaceSpriteUI) workplaceSpriteUI->spriteName = workplaceSprite;
    if (workerSpriteUI) workerSpriteUI->spriteName.clear();
    const WorkPlace* w = workplace.get();
    if (w == nullptr || w->slotType != TypeOfWorkPlace::Busy) return;
    if (workerSpriteUI && ListOfStaff::Instance) workerSpriteUI->spriteName = ListOfStaff::Instance->WorkerSprite(w->level);
    // With level 2 and maxLevel 3 the current item asks for 3 and 2, the next-level item for 4 and
    // 2.
    WorkplaceStarRow::Show(listOfStars, w->maxLevel + extraLevels, w->level);
}

}  // namespace forecourt
