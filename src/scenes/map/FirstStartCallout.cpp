/*
 * Decides on each update whether the callout and the pulse show, from a stored setting and hit
 * tests along the callout's box. A hidden callout is still tested, so it can return once the
 * window over it has gone.
 */
#include "scenes/map/FirstStartCallout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "shell/TutorialHelpScript.h"

namespace forecourt {

// A key not yet stored counts as 1, so a new player gets the callout.
bool FirstStartCallout::FirstShiftStillAhead() { return Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 1) != 0; }

bool FirstStartCallout::Covered() const {
    const GameObject* box = callout.get();
    const UIWidget* widget = box ? box->GetComponent<UIWidget>() : nullptr;
    const Transform* ground = map ? &map->transform() : nullptr;
    if (!widget || !ground) return false;
    const UIRect rect = widget->screenRect();
    const UISystem& ui = UISystem::Of(box->engine());
    // The middle and both ends of the sentence: a window over either end hides half of it.
    const float y = rect.center().y;
    for (const float x : {rect.xMin + rect.width() * 0.1f, rect.center().x, rect.xMax - rect.width() * 0.1f}) {
        const GameObject* hit = ui.HitTest(Vector2(x, y));
        // Anything hit outside the map's tree counts as a cover, so the callout must not take taps
        // itself unless it lies in that tree.
        if (hit && &hit->transform() != ground && !hit->transform().IsChildOf(*ground)) return true;
    }
    return false;
}

void FirstStartCallout::Update() {
    const bool ahead = FirstShiftStillAhead();
    const bool show = ahead && !Covered();
    const auto setShown = [](GameObject* part, bool shown) {
        if (part && part->activeSelf() != shown) part->SetActive(shown);
    };
    setShown(callout.get(), show);
    setShown(pulse.get(), ahead);
}

}  // namespace forecourt
