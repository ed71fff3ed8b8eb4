#pragma once
// A one-line text field. Tapping it gives it the keyboard focus; typed text, Backspace and Enter
// then go to it through the input router. Typed text is cleaned (see Utf8Text.h) and cut at
// `characterLimit` characters (0: no limit); a value set by code is taken as it is. Every change
// of the value, typed or set, runs the change handlers; Enter runs the submit handlers and gives
// up the focus. The label shows the value, or `defaultText` while the field is empty and unfocused.
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/UIClickable.h"
#include "platform/ui/UIHandlerList.h"

namespace forecourt {

class UILabel;

class UIInput : public UIClickable {
public:
    int characterLimit = 0;
    std::string defaultText;
    Ref<UILabel> label;
    UIHandlerList onChange;
    UIHandlerList onSubmit;

    const std::string& value() const { return value_; }
    void SetValue(std::string text);

    bool isSelected() const;
    void Select();
    void Deselect();

    // Keyboard entry; true when the value changed.
    bool Insert(std::string_view typed);
    bool DeleteLastCharacter();
    void Submit();

    void OnClick() override { Select(); }
    void OnEnable() override { RefreshLabel(); }
    void OnDisable() override { Deselect(); }

    // Writes the value or the default text into the label.
    void RefreshLabel();

private:
    void Changed();

    std::string value_;
};

}  // namespace forecourt
