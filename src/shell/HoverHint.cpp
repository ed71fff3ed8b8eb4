/*
 * Each update matches the hint's visibility to whether its button has the focus ring or the
 * pointer.
 */
#include "shell/HoverHint.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "shell/FocusRing.h"

namespace forecourt {

bool HoverHint::TargetIsPointedAt() const {
    const UIButton* button = target.get();
    // A disabled button gets no hint, even with the ring on it.
    if (button == nullptr || !button->isActiveAndEnabled()) return false;
    if (FocusRing::Instance && FocusRing::Instance->focused() == button) return true;
    const GameObject* hovered = UISystem::Of(gameObject().engine()).Hovered();
    // The pointer may be over an object inside the button, so the search goes up through the
    // parents.
    return hovered && hovered->GetComponentInParent<UIButton>() == button;
}

void HoverHint::Update() {
    GameObject* shown = hint.get();
    if (shown == nullptr) return;
    const bool on = TargetIsPointedAt();
    if (shown->activeSelf() != on) shown->SetActive(on);
}

}  // namespace forecourt
