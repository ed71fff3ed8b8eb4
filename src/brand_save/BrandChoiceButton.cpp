/*
 * Forwards taps on the panel's buttons to MakeBrand by index; without an instance a tap does
 * nothing. The buttons remember no selection themselves: MakeBrand holds it and switches the
 * backlights directly.
 */
#include "brand_save/BrandChoiceButton.h"

#include "brand_save/MakeBrand.h"
#include "platform/core/GameObject.h"

namespace forecourt {

void BrandColor::SelectThisBrandColor() {
    if (MakeBrand::Instance) MakeBrand::Instance->SelectCurrentBrandColor(indexOfBrandColor);
}

void BrandColor::ToggleBrandColorSelection(bool flag) {
    if (backlight) backlight->SetActive(flag);
}

void BrandIcon::SelectThisBrandColor() {
    if (MakeBrand::Instance) MakeBrand::Instance->SelectCurrentBrandIcon(indexOfBrandIcon);
}

void BrandIcon::ToggleBrandIconSelection(bool flag) {
    if (backlight) backlight->SetActive(flag);
}

}  // namespace forecourt
