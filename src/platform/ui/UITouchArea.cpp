/*
 * Copies the widget's present rectangle once as centre and size, so a later resize needs another
 * MatchWidget call.
 */
#include "platform/ui/UITouchArea.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

void UITouchArea::MatchWidget() {
    const auto* widget = GetComponent<UIWidget>();
    if (!widget) return;
    const UIRect rect = widget->localRect();
    center = rect.center();
    size = {rect.width(), rect.height()};
}

}  // namespace forecourt
