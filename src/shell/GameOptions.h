#pragma once
// The player's options as the settings store keeps them: each a whole number under its own key
// (volumes, sensitivity, UI scale and 3D resolution in per cent, switches 0 or 1, the field of
// view in degrees), and the key bindings as key names. The store is outside input: CheckStored,
// run once at start, puts every damaged or out-of-range value back to its default with a warning
// naming the key, so the game's later reads can trust what they find. Every option is read where it is used, so a
// change made on the options screen counts from the next frame and on the next start alike.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forecourt {

class Engine;
class SettingsStore;

struct NumberOption {
    const char* key;
    const char* caption;
    int minimum;
    int maximum;
    int defaultValue;
    int step;  // what one press of - or + changes; 1 with 0..1 is a switch
    const char* unit;
    bool isSwitch() const { return minimum == 0 && maximum == 1; }
};

enum class OptionId {
    MasterVolume,
    AmbienceVolume,
    EffectsVolume,
    MouseSensitivity,
    InvertLook,
    FieldOfView,
    UiScale,
    Fullscreen,
    Vsync,
    ShowFrameTime,
    PauseOnFocusLoss,
    GuidanceMarkers,
    SceneResolution,
};

// The actions a key can be bound to.
enum class KeyAction { WalkForward, WalkBack, WalkLeft, WalkRight, Run, ContextButton, SpectatorCamera };

struct KeyBindingOption {
    KeyAction action;
    const char* key;
    const char* caption;
    const char* defaultKey;
};

namespace game_options {

inline constexpr std::array<NumberOption, 13> kNumbers{{
    {"Options.MasterVolume", "Master volume", 0, 100, 100, 10, "%"},
    // The game has no music: the street, the road and the wind took the music volume's place
    // and keep its stored value.
    {"Options.MusicVolume", "Ambience volume", 0, 100, 80, 10, "%"},
    {"Options.EffectsVolume", "Effects volume", 0, 100, 100, 10, "%"},
    {"Options.MouseSensitivity", "Mouse sensitivity", 25, 300, 100, 25, "%"},
    {"Options.InvertLook", "Invert look", 0, 1, 0, 1, ""},
    {"Options.FieldOfView", "Field of view", 60, 100, 60, 5, "\xC2\xB0"},
    {"Options.UiScale", "UI scale", 75, 150, 100, 5, "%"},
    {"Options.Fullscreen", "Fullscreen", 0, 1, 0, 1, ""},
    {"Options.Vsync", "Vsync", 0, 1, 1, 1, ""},
    {"Options.ShowFrameTime", "Show frame time", 0, 1, 0, 1, ""},
    {"Options.PauseOnFocusLoss", "Pause when the window loses focus", 0, 1, 1, 1, ""},
    // The shift's arrows to the next thing to do; a new player needs them, others may not.
    {"Options.GuidanceMarkers", "Guidance markers", 0, 1, 1, 1, ""},
    // Of the window's resolution, for the 3D view only: the UI stays sharp.
    {"Options.SceneResolution", "3D resolution", 50, 100, 100, 25, "%"},
}};

// Arrow keys walk as well whatever is bound, and E and Q zoom the map; Escape, Return, Tab and
// the function keys are the game's own and cannot be bound.
inline constexpr std::array<KeyBindingOption, 7> kBindings{{
    {KeyAction::WalkForward, "Keys.WalkForward", "Walk forward", "W"},
    {KeyAction::WalkBack, "Keys.WalkBack", "Walk back", "S"},
    {KeyAction::WalkLeft, "Keys.WalkLeft", "Walk left", "A"},
    {KeyAction::WalkRight, "Keys.WalkRight", "Walk right", "D"},
    {KeyAction::Run, "Keys.Run", "Run", "Shift"},
    {KeyAction::ContextButton, "Keys.ContextButton", "Context button", "Space"},
    {KeyAction::SpectatorCamera, "Keys.SpectatorCamera", "Overview", "V"},
}};

const NumberOption& Number(OptionId id);
const KeyBindingOption& Binding(KeyAction action);

// The stored value, or its default when missing; CheckStored has made it sound.
int Get(const SettingsStore& store, OptionId id);
bool IsOn(const SettingsStore& store, OptionId id);
// Clamped into the option's range.
void Set(SettingsStore& store, OptionId id, int value);

// Whether a key may be bound at all (a key the game knows, and not one of its own).
bool IsBindableKey(std::string_view key);
std::string BoundKey(const SettingsStore& store, KeyAction action);
// The action `key` is bound to, if any.
std::optional<KeyAction> ActionOfKey(const SettingsStore& store, std::string_view key);
// Binds `key` to `action`, unless another action has it: that one is returned and nothing changes.
// Binding an action to its own key again is no conflict.
struct BindResult {
    bool bound = false;
    std::optional<KeyAction> conflict;  // set when refused because of it
};
BindResult Bind(SettingsStore& store, KeyAction action, std::string_view key);

// Puts bad stored options back to their defaults, one warning naming each key. Returns how many.
int CheckStored(SettingsStore& store);
// What takes effect without a scene: the volumes, the UI scale and the 3D resolution.
void ApplyToEngine(Engine& engine);

// F11 and the options row alike: the window switches (WindowMode) and the stored option follows.
// The row shows the window's state, which --fullscreen may have set for one run without storing.
void ToggleFullscreen(Engine& engine);
// A switch the window could not make: the stored option goes back to the window's real state and
// `show` gets the reason, once.
void TakeFullscreenFailure(Engine& engine, const std::function<void(const std::string&)>& show);

}  // namespace game_options
}  // namespace forecourt
