/*
 * Holds a field's text and funnels changes through Changed, which updates the label before the
 * change handlers run. Focus is not stored here: the UISystem owns it, and the label text depends
 * on asking it.
 */
#include "platform/ui/UIInput.h"

#include "platform/core/Engine.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8Text.h"

namespace forecourt {

void UIInput::SetValue(std::string text) {
    // An equal value raises nothing, so a change handler that sets the same text again does not
    // recurse.
    if (text == value_) return;
    value_ = std::move(text);
    Changed();
}

bool UIInput::isSelected() const {
    const auto* system = gameObject().engine().FindSystem<UISystem>();
    return system && system->focusedInput() == this;
}

void UIInput::Select() {
    if (isActiveAndEnabled()) UISystem::Of(gameObject().engine()).SetFocus(this);
}

void UIInput::Deselect() {
    if (auto* system = gameObject().engine().FindSystem<UISystem>()) system->ReleaseFocus(*this);
}

bool UIInput::Insert(std::string_view typed) {
    std::string clean = SanitizeTypedText(typed);
    if (characterLimit > 0) {
        const size_t used = CountCharacters(value_);
        // A value set by code may exceed the limit; 12 characters against 10 must give room 0, not
        // a wrapped unsigned difference.
        const size_t room = used < static_cast<size_t>(characterLimit) ? static_cast<size_t>(characterLimit) - used : 0;
        clean = std::string(FirstCharacters(clean, room));
    }
    if (clean.empty()) return false;
    value_ += clean;
    Changed();
    return true;
}

bool UIInput::DeleteLastCharacter() {
    if (!RemoveLastCharacter(value_)) return false;
    Changed();
    return true;
}

void UIInput::Submit() {
    // Focus goes first, so a submit handler may select this or another field and keep that focus.
    Deselect();
    onSubmit.Raise();
}

void UIInput::Changed() {
    RefreshLabel();
    onChange.Raise();
}

void UIInput::RefreshLabel() {
    if (UILabel* shown = label.get()) shown->text = value_.empty() && !isSelected() ? defaultText : value_;
}

}  // namespace forecourt
