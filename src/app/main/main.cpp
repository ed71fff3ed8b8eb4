// forecourt: the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "app/CommandLine.h"
#include "app/EconomySimulation.h"
#include "app/GameRunner.h"
#include "app/StopSignals.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
// The leak checker looks at what is left when the process ends: it gets the full teardown, so
// the order of destruction stays checked too.
constexpr forecourt::RunEnd kRunEnd = forecourt::RunEnd::TearDown;
#else
constexpr forecourt::RunEnd kRunEnd = forecourt::RunEnd::EndProcess;
#endif
}  // namespace

int main(int argc, char** argv) {
    // First of all: a stop signal at any later moment must end the run with its quit save.
    forecourt::InstallStopSignals();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const forecourt::ParseOutcome parsed = forecourt::ParseCommandLine(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "forecourt: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(forecourt::CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("forecourt %s (commit %s)\n", forecourt::build::kVersion, forecourt::build::SourceCommit());
        return 0;
    }
    if (parsed.options.economyDays > 0) return forecourt::RunEconomySimulation(parsed.options);
    return forecourt::RunGame(parsed.options, kRunEnd);
}
