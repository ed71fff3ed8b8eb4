#include "shell/KeyHint.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"

namespace forecourt {

namespace {

constexpr std::string_view kWalkKeys = "{WalkForward} {WalkLeft} {WalkBack} {WalkRight}";

// A controller's name for each action: the four walk keys are one stick.
std::string_view PadControl(KeyAction action) {
    switch (action) {
        case KeyAction::WalkForward:
        case KeyAction::WalkBack:
        case KeyAction::WalkLeft:
        case KeyAction::WalkRight: return "Left stick";
        case KeyAction::Run: return "Left stick press";
        case KeyAction::ContextButton: return "A";
        case KeyAction::SpectatorCamera: return "Y";
    }
    return "";
}

// Controls no option rebinds, by placeholder: the key and the pad's button that press the button
// the focus ring is on.
struct FixedControl {
    std::string_view name;
    std::string_view key;
    std::string_view pad;
};
constexpr FixedControl kFixedControls[] = {
    {"Confirm", "Return", "A"},
};

// Looking around is no binding: the mouse's words become the right stick's. A pad has no F1: the
// help closes with B and opens from its "?" button. It has no pointer to tap a ticket with either.
constexpr std::pair<std::string_view, std::string_view> kPadPhrases[] = {
    {"Hold the right mouse button to look", "Right stick: look"},
    {"hold the right mouse button to look", "right stick: look"},
    {"F1: this help", "B: close  \u00b7  the ? button: this help"},
    {"F1: help", "the ? button: help"},
    {" or tap a ticket", " on a ticket"},
};

std::string ForPad(std::string_view pattern) {
    std::string text(pattern);
    const auto replaceAll = [&text](std::string_view from, std::string_view to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll(kWalkKeys, "{WalkForward}");
    for (const auto& [mouse, pad] : kPadPhrases) replaceAll(mouse, pad);
    return text;
}

}  // namespace

std::string KeyHint::Format(const SettingsStore& settings, std::string_view shownPattern, HintDevice device) {
    constexpr std::string_view kPrefix = "Keys.";
    const std::string padPattern = device == HintDevice::Pad ? ForPad(shownPattern) : std::string();
    const std::string_view pattern = device == HintDevice::Pad ? std::string_view(padPattern) : shownPattern;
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
            if (device == HintDevice::Pad) {
                text += PadControl(binding.action);
            } else {
                text += game_options::BoundKey(settings, binding.action);
            }
            known = true;
            break;
        }
        for (const FixedControl& control : kFixedControls) {
            if (known || control.name != name) continue;
            text += device == HintDevice::Pad ? control.pad : control.key;
            known = true;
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
    std::string text = Format(gameObject().engine().settings(), pattern, inUse_);
    if (shown->text != text) shown->text = std::move(text);
}

}  // namespace forecourt
