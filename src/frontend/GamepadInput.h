#pragma once
// Game controllers through SDL's game controller API: every controller plugged in before or
// while the game runs is opened (SDL maps its buttons to the usual layout), and its buttons and
// sticks go to the window's InputSink by SDL's names. A controller pulled out is closed, and the
// game lets go of whatever it held. A controller opened with a stick already pushed or a button
// already down sends that state at once, so nothing waits for the next movement.
//
// It also offers the virtual controller input scripts drive (SDL's virtual joystick, laid out as
// a game controller), which reaches the game by the same events as a real one.
#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "frontend/WindowedRun.h"

namespace forecourt {

class GamepadInput final : public VirtualPad {
public:
    GamepadInput() = default;
    ~GamepadInput() override;
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Starts SDL's controller support; false (and the game plays on without pads) when it cannot.
    bool Start(std::string& error);
    // Takes the controller events; the rest are left to the caller.
    void HandleEvent(const SDL_Event& event, InputSink* sink);

    bool Attach(std::string& error) override;
    bool Detach(std::string& error) override;
    bool SetButton(std::string_view button, bool down, std::string& error) override;
    bool SetAxis(std::string_view axis, float value, std::string& error) override;

private:
    void Open(int deviceIndex, InputSink* sink);
    void Close(SDL_JoystickID id, InputSink* sink);
    bool HaveVirtual(std::string& error) const;

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    SDL_Joystick* virtual_ = nullptr;  // the script's handle to drive it
};

}  // namespace forecourt
