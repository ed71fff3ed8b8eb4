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

// How a run ends once everything the player keeps is written: a process that ends with it leaves
// its objects to the system, which takes them back at once, instead of destroying them one by
// one; a caller that goes on afterwards needs the engine torn down.
enum class RunEnd { TearDown, EndProcess };

// With RunEnd::EndProcess a run that gets to its end does not return: the process exits with the code.
int RunGame(const AppOptions& options, RunEnd end = RunEnd::TearDown);

}  // namespace forecourt
