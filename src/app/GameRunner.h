#pragma once
// Runs the game from parsed options: builds the engine on the data folder, opens the start scene
// and drives frames, headless or in a window. Returns the process exit code.
#include "app/CommandLine.h"

namespace forecourt {

// A file the run needs could not be read, or a scene could not start (the message says which).
inline constexpr int kStartFailedExitCode = 1;
// The run ended but the last save of a file failed (stderr names the file); the previous version
// of that file is still whole.
inline constexpr int kNotSavedExitCode = 5;

int RunGame(const AppOptions& options);

}  // namespace forecourt
