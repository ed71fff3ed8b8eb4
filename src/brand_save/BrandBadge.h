#pragma once
// The brand on the map's top bar: the brand's icon and name once there is a brand, "Create
// brand" before. Tapping it opens the brand panel.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class UILabel;
class UISprite;

class BrandBadge : public Component {
public:
    static constexpr const char* kNoBrandText = "Create brand";

    Ref<UISprite> icon;
    Ref<UILabel> nameLabel;

    // Bound to the badge's button.
    void OpenBrandPanel();
    void Refresh();

    // The saved brand arrives before the first frame without an event, so the badge follows it.
    void LateUpdate() override { Refresh(); }
};

}  // namespace forecourt
