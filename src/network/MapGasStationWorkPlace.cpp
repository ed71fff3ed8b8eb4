/*
 * Shows one workplace as an icon and handles a tap on it. The panel calls SetWorkerPlace with a
 * workplace reference and a state picture. A later tap reads the same reference, turns the player
 * down with a notice when RefusalReason gives one, and otherwise hands this icon to the panel's
 * SelectWorkplace.
 */
#include "network/MapGasStationWorkPlace.h"

#include "network/BrandView.h"
#include "network/ListOfStaff.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapWorkplaceStar.h"
#include "network/WorkplaceStarRow.h"
#include "platform/ui/UILabel.h"
#include "rewards/MapNotice.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouchArea.h"

namespace forecourt {

void MapGasStationWorkPlace::OnEnable() {
    if (auto* area = GetComponent<UITouchArea>()) area->MatchWidget();
}

void MapGasStationWorkPlace::SetWorkerPlace(WorkPlaceRef _workPlace, const std::string& workplaceSprite) {
    WorkplaceStarRow::Prepare(isInitialized, parentStars, prefabStar, listOfStars);
    workplace = std::move(_workPlace);
    if (workPlaceSpriteUI) workPlaceSpriteUI->spriteName = workplaceSprite;
    // The icon is reused for other workplaces, so the last worker's pictures are cleared before
    // the early return for a place with no one at work.
    if (brandSpriteUI) brandSpriteUI->spriteName.clear();
    if (workerSpriteUI) workerSpriteUI->spriteName.clear();

    const WorkPlace* w = workplace.get();
    if (w == nullptr || w->slotType != TypeOfWorkPlace::Busy) {
        if (workerNameLabel) workerNameLabel->text.clear();
        return;
    }
    const MapGasStationUpgradeInfo* panel = MapGasStationUpgradeInfo::Instance;
    // The panel takes this value from the network in BuildRows, ahead of filling the icons;
    // without a panel it is 0.
    const int gsMaxLevel = panel ? panel->GetMaxLevelCurrentGasStation() : 0;
    const SpritePtr badge = BrandView::Current ? BrandView::Current->BadgeFor(w->level, w->maxLevel, gsMaxLevel) : nullptr;
    if (brandSpriteUI && badge) brandSpriteUI->spriteName = badge->name;
    if (workerSpriteUI && ListOfStaff::Instance) workerSpriteUI->spriteName = ListOfStaff::Instance->WorkerSprite(w->level);
    if (workerNameLabel) workerNameLabel->text = w->workerName.value_or(std::string());
    WorkplaceStarRow::Show(listOfStars, w->maxLevel, w->level);
}

void MapGasStationWorkPlace::AddEnableStar() {
    const WorkPlace* w = workplace.get();
    if (w == nullptr) return;
    // Levels count from 1 and stars from 0: level 3 lights listOfStars[2], and level 0 gives -1,
    // which is turned away below.
    const int position = w->level - 1;
    // A level the row has no star for (or none yet) lights nothing.
    if (position < 0 || position >= static_cast<int>(listOfStars.size())) return;
    const Ref<GameObject>& star = listOfStars[static_cast<std::size_t>(position)];
    if (!star) return;
    if (auto* component = star->GetComponent<MapWorkplaceStar>()) component->EnableTweens();
}

// The first obstacle in this order is the one named. For a worker at level 3 of 3 the answer is to
// upgrade the station while that is at 3 of 5, and "at the top level" once it is at 5 of 5.
std::string MapGasStationWorkPlace::RefusalReason(const WorkPlace& w, const GasStation& station) {
    if (station.isLocked) return "Buy " + station.name + " first";
    if (w.slotType == TypeOfWorkPlace::Locked) return "Upgrade the station to open a workplace";
    if (w.level < w.maxLevel) return {};
    const std::string name = w.workerName.value_or("This worker");
    if (station.level < station.maxLevel) return "Upgrade the station to train " + name + " further";
    return name + " is at the top level";
}

void MapGasStationWorkPlace::OpenUpgradeWorkplaceDialogWindow() {
    const WorkPlace* w = workplace.get();
    const GasStation* station = workplace.station().get();
    if (w == nullptr || station == nullptr) return;
    if (const std::string reason = RefusalReason(*w, *station); !reason.empty()) {
        MapNotice::Refuse(reason);
        return;
    }
    if (MapGasStationUpgradeInfo::Instance) MapGasStationUpgradeInfo::Instance->SelectWorkplace(*this);
}

}  // namespace forecourt
