#pragma once
// A label that names the player's keys as bound now: its pattern "{ContextButton}: Order" reads
// "Space: Order" with the default keys and names the new key the moment it is rebound. A
// placeholder is an action's name (the binding's settings key without "Keys."); anything else in
// braces stays as written.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class SettingsStore;
class UILabel;

class KeyHint : public Component {
public:
    std::string pattern;
    Ref<UILabel> label;

    static std::string Format(const SettingsStore& settings, std::string_view pattern);

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace forecourt
