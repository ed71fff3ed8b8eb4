#pragma once
// The game's name for a key of the keyboard (see app/KeyNames.h); empty for keys the game does
// not use. Both shift keys are "Shift", both enter keys "Return".
#include <SDL2/SDL_keycode.h>

#include <string>

namespace forecourt {

std::string GameKeyName(SDL_Keycode key);

}  // namespace forecourt
