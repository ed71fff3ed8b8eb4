/*
 * Blends linearly between from and to and sets the result on the widget, looked up anew at each
 * update.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

void TweenAlpha::OnUpdate(float curvedFactor, bool /*isFinished*/) {
    auto* widget = GetComponent<UIWidget>();
    if (!widget) {
        if (!warned_) Log::Warning("Alpha tween on '" + objectName() + "' has no widget to fade");
        // Limits the warning to one per tween.
        warned_ = true;
        return;
    }
    widget->SetAlpha(from * (1.0f - curvedFactor) + to * curvedFactor);
}

}  // namespace forecourt
