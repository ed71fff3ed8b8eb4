#pragma once
// A label that names the player's keys as bound now: its pattern "{ContextButton}: Order" reads
// "Space: Order" with the default keys and names the new key the moment it is rebound. A
// placeholder is an action's name (the binding's settings key without "Keys."), or "{Confirm}",
// the key that presses the button the focus ring is on (Return); anything else in braces stays
// as written. While a game controller is the device last used, the hints name its controls
// instead ("A: Order", "A: Take order", "Left stick: walk", "Right stick: look", the help's "?"
// button for F1); a key, a click or a touch brings the keys back.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class SettingsStore;
class UILabel;

enum class HintDevice { Keys, Pad };

class KeyHint : public Component {
public:
    std::string pattern;
    Ref<UILabel> label;

    static std::string Format(const SettingsStore& settings, std::string_view pattern,
                              HintDevice device = HintDevice::Keys);
    // The device the player used last, told by the game's input as it arrives.
    static void Use(HintDevice device) { inUse_ = device; }
    static HintDevice InUse() { return inUse_; }

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    static inline HintDevice inUse_ = HintDevice::Keys;
};

}  // namespace forecourt
