/*
 * Copies the brand's name and icon from MakeBrand to the badge, or shows the fallback text with
 * the icon hidden while there is none.
 */
#include "brand_save/BrandBadge.h"

#include "brand_save/MakeBrand.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

void BrandBadge::OpenBrandPanel() {
    if (MakeBrand::Instance) MakeBrand::Instance->OpenBrandCreationInfo();
}

void BrandBadge::Refresh() {
    const MakeBrand* brand = MakeBrand::Instance;
    // Requires the icon as well, so its name can be read below without another check.
    const bool branded = brand && brand->isBranded && brand->selectedBrandIcon;
    if (nameLabel) nameLabel->text = branded ? brand->nameOfBrand : kNoBrandText;
    if (!icon) return;
    if (icon->gameObject().activeSelf() != branded) icon->gameObject().SetActive(branded);
    if (branded) icon->spriteName = brand->selectedBrandIcon->name;
}

}  // namespace forecourt
