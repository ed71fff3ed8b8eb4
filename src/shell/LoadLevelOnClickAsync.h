#pragma once
// A button that loads `levelName` asynchronously in place of every loaded scene, the loading
// screen showing meanwhile. The name "game" (the map) first deletes the living map overlay, so
// the map scene's own overlay takes the role.
//
// Clicks while any scene load is under way are ignored: a second load would build the next scene
// twice, and two map set-ups would count the same stretch of time into the money boxes twice.
// The shift leaves the time scale at 0 behind its result screen and the engine keeps it across
// loads, so the button puts it back to 1 before it loads: the map's timers run on game time.
#include <string>

#include "platform/core/Component.h"

namespace forecourt {

class LoadLevelOnClickAsync : public Component {
public:
    static constexpr const char* kMapSceneName = "game";

    std::string levelName;

    // Bound to the button's click.
    void OnClick();

private:
    Coroutine LoadLevel(std::string name);
};

}  // namespace forecourt
