#pragma once
// Lays a widget out again the moment it is shown, so its anchors and size are right in the same
// frame: code that places things by a panel's rectangle right after showing it (a window set
// beside a marker, a hit test) reads the new layout, not the one from when it was hidden.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

class RecalculateWidget : public Component {
public:
    // Unset: the widget of this object.
    Ref<UIWidget> widget;

    void OnEnable() override;
};

}  // namespace forecourt
