#include "shell/KeyHint.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"

namespace forecourt {

std::string KeyHint::Format(const SettingsStore& settings, std::string_view pattern) {
    constexpr std::string_view kPrefix = "Keys.";
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) break;
        text.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool known = false;
        for (const KeyBindingOption& binding : game_options::kBindings) {
            if (std::string_view(binding.key).substr(kPrefix.size()) != name) continue;
            text += game_options::BoundKey(settings, binding.action);
            known = true;
            break;
        }
        if (!known) text.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    text.append(pattern.substr(std::min(at, pattern.size())));
    return text;
}

void KeyHint::Refresh() {
    UILabel* shown = label.get();
    if (!shown) return;
    std::string text = Format(gameObject().engine().settings(), pattern);
    if (shown->text != text) shown->text = std::move(text);
}

}  // namespace forecourt
