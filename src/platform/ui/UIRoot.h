#pragma once
// The top of one screen's UI tree. Its children are laid out in a space of UI units centred on the
// window, x right and y up, sized from the reference resolution: the reference area scales
// uniformly to fit inside the window, and the spare room on the longer side widens the space, so
// a layout made for 1280x720 stays whole in any window and anchored widgets follow its edges.
// Roots draw in order of `depth`, then of creation; a widget under a root never mixes with another
// root's widgets.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/UILayoutField.h"
#include "platform/ui/UIRect.h"

namespace forecourt {

class UIRoot : public Component {
public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    UILayoutField<int> manualWidth{kReferenceWidth};
    UILayoutField<int> manualHeight{kReferenceHeight};
    int depth = 0;

    // Window pixels per UI unit.
    float pixelScale() const;
    // The size of the root's space in UI units.
    Vector2 virtualSize() const;
    UIRect localRect() const;

    Vector2 ToScreen(const Vector2& rootPoint) const;
    Vector2 FromScreen(const Vector2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace forecourt
