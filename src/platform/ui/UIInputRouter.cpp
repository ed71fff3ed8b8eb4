#include "platform/ui/UIInputRouter.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIClickable.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

namespace {

void DeliverClick(GameObject& object) {
    // Handlers may hide or destroy the object, or disable its other clickables: hold them by Ref
    // and ask again before each call.
    std::vector<Ref<UIClickable>> clickables;
    for (UIClickable* clickable : object.GetComponents<UIClickable>()) clickables.emplace_back(clickable);
    for (const Ref<UIClickable>& ref : clickables) {
        UIClickable* clickable = ref.get();
        if (clickable && clickable->isActiveAndEnabled() && clickable->acceptsClick()) clickable->OnClick();
    }
}

// A tap that reached `hit` (null: nothing): focus moves away unless it is an input, and the
// object's clickables get it.
bool ClickOn(UISystem& system, GameObject* hit) {
    UIInput* input = hit ? hit->GetComponent<UIInput>() : nullptr;
    if (!input || !input->enabled()) system.SetFocus(nullptr);
    if (!hit) return false;
    DeliverClick(*hit);
    return true;
}

}  // namespace

void UIInputRouter::PointerAt(const Vector2& screenPoint) { UISystem::Current().SetPointer(screenPoint); }

bool UIInputRouter::Click(const Vector2& screenPoint) {
    UISystem& system = UISystem::Current();
    return ClickOn(system, system.HitTest(screenPoint));
}

bool UIInputRouter::ClickObject(GameObject& object) {
    UISystem& system = UISystem::Current();
    Vector2 point;
    if (!system.TouchPointOf(object, point)) return false;
    GameObject* hit = system.HitTest(point);
    ClickOn(system, hit);
    return hit == &object;
}

bool UIInputRouter::Drag(const Vector2& screenPoint, const Vector2& screenDelta) {
    // The drag belongs to the list under the finger's topmost touchable, so a dialog over a list
    // does not scroll it; on a bare spot it goes to the topmost list there.
    const UISystem& system = UISystem::Current();
    const GameObject* hit = system.HitTest(screenPoint);
    UIScrollView* view = hit ? hit->GetComponentInParent<UIScrollView>() : system.ScrollViewAt(screenPoint);
    if (!view || !view->isActiveAndEnabled()) return false;
    const UIRoot* root = view->GetComponentInParent<UIRoot>();
    const float scale = root ? root->pixelScale() : 1.0f;
    view->Scroll(Vector2(screenDelta.x, -screenDelta.y) / scale);
    return true;
}

bool UIInputRouter::TypeText(std::string_view utf8) {
    UIInput* input = UISystem::Current().focusedInput();
    return input && input->Insert(utf8);
}

bool UIInputRouter::Backspace() {
    UIInput* input = UISystem::Current().focusedInput();
    return input && input->DeleteLastCharacter();
}

bool UIInputRouter::Enter() {
    UIInput* input = UISystem::Current().focusedInput();
    if (!input) return false;
    input->Submit();
    return true;
}

bool UIInputRouter::IsOverTouchable(const Vector2& screenPoint) {
    return UISystem::Current().HitTest(screenPoint) != nullptr;
}

}  // namespace forecourt
