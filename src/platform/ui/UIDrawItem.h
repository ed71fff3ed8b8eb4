#pragma once
// One widget as the front end draws it, in window pixels (y down). Items come in drawing order:
// later items go over earlier ones.
#include <array>

#include "platform/core/MathTypes.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

struct UIDrawItem {
    const UIWidget* widget = nullptr;  // a UISprite or UILabel, by `kind`
    UIWidgetKind kind = UIWidgetKind::Container;
    // Bottom-left, top-left, top-right, bottom-right corner of the widget (rotation and scale
    // included), so a picture maps onto them without flipping.
    std::array<Vector2, 4> corners{};
    // The widget's colour with the inherited alpha, greyed for a disabled button.
    Color color;
    // Window pixels per UI unit along the widget's own x axis (the root's scale times the
    // objects' scales): a label's font size times this is its size on screen.
    float scale = 1.0f;
    // A label in the bold face.
    bool bold = false;
    // Inside a scroll view only the part within `clip` shows.
    bool clipped = false;
    UIRect clip;
};

}  // namespace forecourt
