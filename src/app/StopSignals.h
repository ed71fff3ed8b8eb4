#pragma once
// SIGINT, SIGTERM and SIGHUP (a closed terminal, a logout) ask the run to stop the way closing the
// window does: the loop ends after the frame, the quit save runs, the exit code is that of a normal
// end. main() installs the handlers before anything else, so no moment of a run dies unsaved.
#include <atomic>

namespace forecourt {

void InstallStopSignals();
const std::atomic<bool>& StopSignalled();
// The number of the first stop signal received, or 0.
int StopSignalNumber();

}  // namespace forecourt
