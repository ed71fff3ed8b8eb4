// The keyboard's keys reach the game under the names scripts use.
#include <gtest/gtest.h>

#include "frontend/SdlKeyNames.h"

namespace forecourt {
namespace {

// Looks SDL key codes up through GameKeyName and compares the names. Both Shift keys share one
// name, as do Return and the keypad's Enter, and a key the game has no name for, here Caps Lock,
// gives an empty string.
TEST(SdlKeyNamesTest, KeysTheGameUsesHaveTheirNames) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {
        {SDLK_w, "W"},         {SDLK_a, "A"},           {SDLK_z, "Z"},         {SDLK_0, "0"},
        {SDLK_UP, "Up"},       {SDLK_RIGHT, "Right"},   {SDLK_LSHIFT, "Shift"}, {SDLK_RSHIFT, "Shift"},
        {SDLK_RETURN, "Return"}, {SDLK_KP_ENTER, "Return"}, {SDLK_ESCAPE, "Escape"}, {SDLK_BACKSPACE, "Backspace"},
        {SDLK_F1, "F1"},       {SDLK_F11, "F11"},       {SDLK_F12, "F12"},     {SDLK_CAPSLOCK, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameKeyName(c.key), c.name) << c.key;
}

}  // namespace
}  // namespace forecourt
