#pragma once
// Every scene of the game, registered by name with its builder.
#include <string>

namespace forecourt {

// Registers all scenes once per process; later calls do nothing.
void RegisterGameScenes();
// The scene a plain start opens.
std::string DefaultStartScene();
// Where an autoplayed run starts when no scene is named: a shift, which is what the autopilot plays.
std::string AutoplayStartScene();

}  // namespace forecourt
