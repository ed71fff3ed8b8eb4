/*
 * Reads, checks and writes the player's options through the two tables kNumbers and kBindings, and
 * hands some of them to the engine. Reads do not depend on CheckStored having run: Get clamps and
 * BoundKey falls back to the default key. Writes keep the same rules, as Set clamps and Bind
 * refuses. For fullscreen, ToggleFullscreen stores the wish first and TakeFullscreenFailure
 * corrects it later if the window could not follow.
 */
#include "shell/GameOptions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/WindowMode.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UISystem.h"

namespace forecourt::game_options {

namespace {

// Tells a stored int apart from a missing one or one of another type.
constexpr int kNotAnInt = INT_MIN;

void Warn(std::string_view key, const std::string& what, const std::string& fallback) {
    Log::Warning("settings: " + std::string(key) + " " + what + "; using " + fallback);
}

bool CheckNumber(SettingsStore& store, const NumberOption& option) {
    // A missing key counts as sound and is not written, since Get supplies the default.
    if (!store.HasKey(option.key)) return true;
    const int value = store.GetInt(option.key, kNotAnInt);
    if (value == kNotAnInt) {
        Warn(option.key, "is not a whole number", std::to_string(option.defaultValue));
    } else if (value < option.minimum || value > option.maximum) {
        Warn(option.key, "= " + std::to_string(value) + " is outside " + std::to_string(option.minimum) + ".." +
                             std::to_string(option.maximum),
             std::to_string(option.defaultValue));
    } else {
        return true;
    }
    // The default is stored, not the nearest limit: a UI scale of 200 is outside 75..150 and
    // becomes 100, not 150.
    store.SetInt(option.key, option.defaultValue);
    return false;
}

void ResetBindings(SettingsStore& store) {
    for (const KeyBindingOption& binding : kBindings) store.SetString(binding.key, binding.defaultKey);
}

// Each binding must name a bindable key and no two the same; a clash cannot be told which side
// the player meant, so every binding goes back to its default.
int CheckBindings(SettingsStore& store) {
    int reset = 0;
    for (const KeyBindingOption& binding : kBindings) {
        if (!store.HasKey(binding.key)) continue;
        const std::string key = store.GetString(binding.key, "");
        if (IsBindableKey(key)) continue;
        Warn(binding.key, "= '" + key + "' is no key that can be bound", std::string("'") + binding.defaultKey + "'");
        store.SetString(binding.key, binding.defaultKey);
        ++reset;
    }
    // Clashes are looked for after the first pass, because a default just put back can cause one.
    // With WalkForward stored as "?" and Run as "W", WalkForward returns to "W", Run then clashes,
    // and the result is 2. BoundKey also brings in the defaults of keys that are not stored.
    std::set<std::string> seen;
    for (const KeyBindingOption& binding : kBindings) {
        if (seen.insert(BoundKey(store, binding.action)).second) continue;
        Warn(binding.key, "= '" + BoundKey(store, binding.action) + "' is bound twice", "the default keys");
        ResetBindings(store);
        // A clash adds one to the count, though all the bindings are rewritten.
        return reset + 1;
    }
    return reset;
}

}  // namespace

// The enum value is the row index, so OptionId and kNumbers must keep the same order; KeyAction
// and kBindings likewise.
const NumberOption& Number(OptionId id) { return kNumbers[static_cast<std::size_t>(id)]; }

const KeyBindingOption& Binding(KeyAction action) { return kBindings[static_cast<std::size_t>(action)]; }

int Get(const SettingsStore& store, OptionId id) {
    const NumberOption& option = Number(id);
    return std::clamp(store.GetInt(option.key, option.defaultValue), option.minimum, option.maximum);
}

bool IsOn(const SettingsStore& store, OptionId id) { return Get(store, id) != 0; }

void Set(SettingsStore& store, OptionId id, int value) {
    const NumberOption& option = Number(id);
    store.SetInt(option.key, std::clamp(value, option.minimum, option.maximum));
}

bool IsBindableKey(std::string_view key) {
    // "W" and "7" pass, "w" does not. The cast matters because isupper and isdigit are undefined
    // for negative char values.
    if (key.size() == 1) return std::isupper(static_cast<unsigned char>(key[0])) || std::isdigit(static_cast<unsigned char>(key[0]));
    return key == "Space" || key == "Shift";
}

std::string BoundKey(const SettingsStore& store, KeyAction action) {
    const KeyBindingOption& binding = Binding(action);
    std::string key = store.GetString(binding.key, binding.defaultKey);
    return IsBindableKey(key) ? key : std::string(binding.defaultKey);
}

std::optional<KeyAction> ActionOfKey(const SettingsStore& store, std::string_view key) {
    for (const KeyBindingOption& binding : kBindings)
        if (BoundKey(store, binding.action) == key) return binding.action;
    return std::nullopt;
}

BindResult Bind(SettingsStore& store, KeyAction action, std::string_view key) {
    BindResult result;
    if (!IsBindableKey(key)) return result;
    // With the default keys, binding Run to "W" returns WalkForward as the conflict and stores
    // nothing. An unbindable key leaves both fields of the result unset, so a caller can tell the
    // two refusals apart.
    if (const std::optional<KeyAction> holder = ActionOfKey(store, key); holder && *holder != action) {
        result.conflict = holder;
        return result;
    }
    store.SetString(Binding(action).key, key);
    result.bound = true;
    return result;
}

int CheckStored(SettingsStore& store) {
    int reset = 0;
    for (const NumberOption& option : kNumbers) reset += CheckNumber(store, option) ? 0 : 1;
    return reset + CheckBindings(store);
}

void ApplyToEngine(Engine& engine) {
    const SettingsStore& store = engine.settings();
    const auto volume = [&store](OptionId id) { return static_cast<float>(Get(store, id)) / 100.0f; };
    // Per cent becomes a fraction, 80 giving 0.8. Effects go before ambience here, unlike in
    // OptionId.
    engine.System<AudioSystem>().SetVolumes(volume(OptionId::MasterVolume), volume(OptionId::EffectsVolume),
                                            volume(OptionId::AmbienceVolume));
    UISystem::Of(engine).SetUiScale(static_cast<float>(Get(store, OptionId::UiScale)) / 100.0f);
    engine.System<RenderWorld>().sceneResolution = static_cast<float>(Get(store, OptionId::SceneResolution)) / 100.0f;
}

void ToggleFullscreen(Engine& engine) {
    WindowMode& mode = engine.System<WindowMode>();
    // The new state is the opposite of the window's, not of the stored option, as the two can
    // differ.
    const bool next = !mode.fullscreen();
    Set(engine.settings(), OptionId::Fullscreen, next ? 1 : 0);
    mode.Request(next);
}

void TakeFullscreenFailure(Engine& engine, const std::function<void(const std::string&)>& show) {
    WindowMode& mode = engine.System<WindowMode>();
    // No failure waiting means nothing is stored or shown, so a stored wish stands.
    const std::optional<std::string> failure = mode.TakeFailure();
    if (!failure) return;
    // The next start should not try again what this one could not do.
    Set(engine.settings(), OptionId::Fullscreen, mode.fullscreen() ? 1 : 0);
    show(*failure);
}

}  // namespace forecourt::game_options
