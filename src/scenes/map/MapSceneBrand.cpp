// The brand on the map: its panel under the map interface (so the brand outlives the shift, which
// dresses the station in it), the badge in the top bar's brand slot, and the info panel's brand
// button.
#include "network/MapGasStationUpgradeInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "scenes/map/BrandPanel.h"
#include "scenes/map/MapSceneBuilder.h"

namespace forecourt {

void MapSceneBuilder::BuildBrand() {
    Transform* slot = hud_->Find("TopBar/BrandSlot");
    const Ref<GameObject>& button = upgradeInfo_ ? upgradeInfo_->makeBrandButton : Ref<GameObject>();
    UIButton* makeBrand = button ? button->GetComponent<UIButton>() : nullptr;
    brand_scene::BuildMapBrand(mapUI_->transform(), slot ? *slot : *hud_, makeBrand);
}

}  // namespace forecourt
