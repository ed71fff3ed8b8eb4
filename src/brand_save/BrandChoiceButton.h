#pragma once
// The icon and colour buttons of the brand panel: each knows its position in its list and shows
// its backlight while it is the chosen one.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class BrandColor : public Component {
public:
    int indexOfBrandColor = 0;
    Ref<GameObject> backlight;

    // Bound to the button: toggles this colour as the panel's choice.
    void SelectThisBrandColor();
    void ToggleBrandColorSelection(bool flag);
};

class BrandIcon : public Component {
public:
    int indexOfBrandIcon = 0;
    Ref<GameObject> backlight;

    // Bound to the button: toggles this icon as the panel's choice (the name is the colour
    // button's, as the panel's bindings have always called it).
    void SelectThisBrandColor();
    void ToggleBrandIconSelection(bool flag);
};

}  // namespace forecourt
