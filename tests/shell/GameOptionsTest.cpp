// The player's options in the settings store: they survive the file, bad stored values fall back
// to their defaults with a warning naming the key, and key bindings refuse a key another action has.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "shell/GameOptions.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

using game_options::Get;

// Two stores are opened one after the other on the same path. The inner scope ends the first
// before the second exists, so the values read at the end can only have come through the file.
TEST(GameOptionsTest, OptionsAndBindingsComeBackFromTheSettingsFile) {
    testing::TempDir dir;
    {
        SettingsStore store(dir / "settings");
        game_options::Set(store, OptionId::FieldOfView, 85);
        game_options::Set(store, OptionId::EffectsVolume, 30);
        game_options::Set(store, OptionId::PauseOnFocusLoss, 0);
        ASSERT_TRUE(game_options::Bind(store, KeyAction::Run, "Q").bound);
        ASSERT_TRUE(store.Save().ok);
    }
    SettingsStore store(dir / "settings");
    store.Load();
    // Zero means the check replaced nothing. Without this line a value put back by the check could
    // be mistaken for one that was read from the file.
    EXPECT_EQ(game_options::CheckStored(store), 0);
    EXPECT_EQ(Get(store, OptionId::FieldOfView), 85);
    EXPECT_EQ(Get(store, OptionId::EffectsVolume), 30);
    EXPECT_FALSE(game_options::IsOn(store, OptionId::PauseOnFocusLoss));
    EXPECT_EQ(game_options::BoundKey(store, KeyAction::Run), "Q");
    // Untouched options read as their defaults.
    EXPECT_TRUE(game_options::IsOn(store, OptionId::Vsync));
    EXPECT_EQ(Get(store, OptionId::UiScale), 100);
}

// Set moves a value to the nearest end of its range: 300 becomes 100 and 10 becomes 75.
// CheckStored treats stored values differently and goes back to the default, so a stored field of
// view of 140 becomes 60, not 100.
TEST(GameOptionsTest, SetKeepsValuesInsideTheirRange) {
    SettingsStore store;
    game_options::Set(store, OptionId::FieldOfView, 300);
    EXPECT_EQ(Get(store, OptionId::FieldOfView), 100);
    game_options::Set(store, OptionId::UiScale, 10);
    EXPECT_EQ(Get(store, OptionId::UiScale), 75);
}

// One damaged entry and what must replace it. The two values may differ in type: the music volume
// is stored as the text "loud" and falls back to the number 80.
struct BadValue {
    const char* key;
    SettingValue stored;
    SettingValue fallback;
    const char* why;
};

TEST(GameOptionsTest, DamagedOrOutOfRangeValuesFallBackWithAWarningNamingTheKey) {
    const BadValue cases[] = {
        {"Options.FieldOfView", 140, 60, "above the range"},
        {"Options.UiScale", 50, 100, "below the range"},
        {"Options.InvertLook", 2, 0, "a switch is 0 or 1"},
        {"Options.MusicVolume", std::string("loud"), 80, "not a number at all"},
        {"Options.EffectsVolume", 0.5f, 100, "a fraction where a whole number belongs"},
        {"Keys.Run", std::string("Hyper"), std::string("Shift"), "no key the game knows"},
        {"Keys.WalkForward", std::string("Escape"), std::string("W"), "the game's own key"},
    };
    for (const BadValue& bad : cases) {
        SCOPED_TRACE(bad.why);
        CapturingLogSink log;
        SettingsStore store;
        // The value is written under its own type, because the type can be the damage: 0.5 turned
        // into an int would be 0 and no longer a fraction. The setters are called directly, since
        // Set would pull the value into range first. A type not listed here would write nothing.
        std::visit([&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) store.SetInt(bad.key, value);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(bad.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(bad.key, value);
        }, bad.stored);
        game_options::Set(store, OptionId::ShowFrameTime, 1);  // a sound neighbour stays as it is
        EXPECT_EQ(game_options::CheckStored(store), 1);
        if (const int* fallback = std::get_if<int>(&bad.fallback)) {
            // The type of the fallback picks the getter. The -1 is no row's fallback, so a key
            // that was removed instead of repaired fails here, even where 0 is expected.
            EXPECT_EQ(store.GetInt(bad.key, -1), *fallback);
        } else {
            EXPECT_EQ(store.GetString(bad.key), std::get<std::string>(bad.fallback));
        }
        EXPECT_TRUE(log.Contains(LogLevel::Warning, bad.key));
        EXPECT_TRUE(game_options::IsOn(store, OptionId::ShowFrameTime));
    }
}

TEST(GameOptionsTest, AKeyBoundTwiceInTheFilePutsEveryBindingBack) {
    CapturingLogSink log;
    SettingsStore store;
    store.SetString("Keys.Run", "Q");
    // Only two keys are stored, so this clash is between a stored binding and a default that was
    // never written.
    store.SetString("Keys.SpectatorCamera", "W");  // the default of walking forward
    // The clash counts once although two bindings change. Q was valid and unique, yet Run goes
    // back to Shift as well, because the bindings are reset as a set.
    EXPECT_EQ(game_options::CheckStored(store), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bound twice"));
    EXPECT_EQ(game_options::BoundKey(store, KeyAction::Run), "Shift");
    EXPECT_EQ(game_options::BoundKey(store, KeyAction::SpectatorCamera), "V");
    EXPECT_EQ(game_options::BoundKey(store, KeyAction::WalkForward), "W");
}

TEST(GameOptionsTest, BindingRefusesAKeyAnotherActionHas) {
    SettingsStore store;
    const game_options::BindResult taken = game_options::Bind(store, KeyAction::Run, "W");
    EXPECT_FALSE(taken.bound);
    ASSERT_TRUE(taken.conflict);
    EXPECT_EQ(*taken.conflict, KeyAction::WalkForward);
    EXPECT_EQ(game_options::BoundKey(store, KeyAction::Run), "Shift") << "refused: nothing changes";

    EXPECT_TRUE(game_options::Bind(store, KeyAction::Run, "Shift").bound) << "its own key is no conflict";
    // A reserved key is refused without a conflict, as no action holds it. Callers must therefore
    // look at bound first and not read an empty conflict as success.
    const game_options::BindResult reserved = game_options::Bind(store, KeyAction::Run, "Tab");
    EXPECT_FALSE(reserved.bound);
    EXPECT_FALSE(reserved.conflict);

    // The order matters from here on: moving Run to Q is what frees Shift, and only then can
    // walking forward take it.
    ASSERT_TRUE(game_options::Bind(store, KeyAction::Run, "Q").bound);
    EXPECT_EQ(game_options::ActionOfKey(store, "Q"), KeyAction::Run);
    EXPECT_FALSE(game_options::ActionOfKey(store, "Shift")) << "the old key is free again";
    EXPECT_TRUE(game_options::Bind(store, KeyAction::WalkForward, "Shift").bound);
}

}  // namespace
}  // namespace forecourt
