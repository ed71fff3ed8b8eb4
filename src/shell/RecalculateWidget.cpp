/*
 * Updates its widget's layout on enable, finding the widget first if unset.
 */
#include "shell/RecalculateWidget.h"

#include "platform/core/GameObject.h"

namespace forecourt {

void RecalculateWidget::OnEnable() {
    if (!widget) widget = GetComponent<UIWidget>();
    if (widget) widget->UpdateLayout();
}

}  // namespace forecourt
