#pragma once
// The brand's parts of the map: the brand panel (name field, the eight icons, the eight colours,
// create and close) with the `MakeBrand` that runs it, and the badge for the map's top bar.
#include "platform/core/MathTypes.h"

namespace forecourt {

class MakeBrand;
class Transform;
class UIButton;

namespace brand_scene {

inline constexpr int kBadgeWidth = 260;
inline constexpr int kBadgeHeight = 52;

// Builds the brand under `uiParent` (a screen layer of its own); its panel is built, hidden, when it
// is first opened (the info panel's brand button and the badge open it).
MakeBrand& BuildBrandPanel(Transform& uiParent);
// The badge, centred on `position` in `slot` (the top bar's brand place).
void BuildBrandBadge(Transform& slot, const Vector2& position);
// All of the map's brand: the panel under the map interface, the badge in the top bar's brand
// slot, and the info panel's brand button (when given) opening the panel.
MakeBrand& BuildMapBrand(Transform& mapUI, Transform& brandSlot, UIButton* makeBrandButton);

}  // namespace brand_scene
}  // namespace forecourt
