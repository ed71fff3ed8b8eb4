/*
 * Translates SDL key codes into the game's key names, by arithmetic on runs of consecutive codes
 * and by a switch for the rest; the window's event loop drops a key whose name comes back empty.
 */
#include "frontend/SdlKeyNames.h"

namespace forecourt {

std::string GameKeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // F5 lies 4 past F1, so it gives 1 + 4 and "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_TAB: return "Tab";
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return "Shift";
        default: return {};
    }
}

}  // namespace forecourt
