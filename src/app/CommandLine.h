#pragma once
// The forecourt command line: parsed into AppOptions, or an error that names the bad option.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace forecourt {

struct AppOptions {
    std::string dataDir;            // empty: the player's default data folder
    std::string assetsDir;          // empty: the installed data/ folder
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> fixedDt;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene;              // empty: the first scene of the game
    std::string script;
    LogLevel logLevel = LogLevel::Info;
    bool stateHash = false;
    bool frameStats = false;
    bool autoplay = false;
    bool storeShots = false;        // photograph the cars for the store page, then exit
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool showHelp = false;
    bool showVersion = false;
    // A headless economy run of this many days instead of the game (0: none).
    int economyDays = 0;
    std::string economyPolicy = "casual";
    std::string economyReport;      // empty: build/economy/<policy>-<seed>
};

struct ParseOutcome {
    AppOptions options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// One option as --help and the manual page show it.
struct CommandLineOption {
    const char* name;   // "--frames"
    const char* value;  // "N", or nullptr for a switch
    const char* help;
    bool takesValue() const { return value != nullptr; }
};

struct ExitCodeMeaning {
    int code;
    const char* meaning;
};

ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments);
// Every option ParseCommandLine takes, in the order they are listed, and the process's exit codes:
// the one table both --help and the manual page are written from.
std::vector<CommandLineOption> CommandLineOptions();
const std::vector<ExitCodeMeaning>& ExitCodes();
std::string CommandLineHelp();

}  // namespace forecourt
