#pragma once
// Runs the game from parsed options: builds the engine on the data folder, opens the start scene
// and drives frames, headless or in a window. Returns the process exit code.
#include "app/CommandLine.h"

namespace forecourt {

int RunGame(const AppOptions& options);

}  // namespace forecourt
