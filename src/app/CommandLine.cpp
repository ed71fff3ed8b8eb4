/*
 * Turns the program's arguments into AppOptions by way of one table of rules, each holding an
 * option's help text and the function that checks and stores its value. ParseCommandLine looks up
 * each argument in that table, settles where its value comes from and lets the rule apply it,
 * stopping at the first error. Checks that involve several options run after the loop. The help
 * text and CommandLineOptions read the same table, so an option added there is parsed and listed
 * at once.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "scenes/StoreShotsScene.h"

namespace forecourt {

namespace {

// Succeeds only if the number uses up the whole text: "60" passes, while "60s" stops at the s and
// fails. std::from_chars skips no blanks and takes no plus sign, so " 60" and "+60" fail too, and
// a number too large for 64 bits comes back as an error.
bool ParseInt(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Same whole-text rule as ParseInt. For an unsigned type std::from_chars does not accept a minus
// sign, so "-1" is an error and does not wrap round to a huge seed.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// std::from_chars also reads "inf" and "nan" as numbers, hence the isfinite test. Without it a nan
// would pass the range check of --fixed-dt, since both of its comparisons are false for nan.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Ties what the user is shown to what the option does. `shown.value` also steers the parser: a
// nullptr there makes the option a switch, and its `apply` is then called with an empty text it
// ignores.
struct OptionRule {
    CommandLineOption shown;
    std::function<std::string(AppOptions&, const std::string&)> apply;  // returns an error or ""
};

// In the order --help and the manual list them.
const std::vector<OptionRule>& Rules() {
    // Built on the first call and kept for the rest of the run, so the pointers FindRule returns
    // into it stay valid.
    static const std::vector<OptionRule> rules = {
        {"--data-dir", "DIR",
         "saves, settings, screenshots and the log (default: the player's data folder)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--assets", "DIR",
         "designer data and sounds (default: the installed data folder)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--assets needs a folder");
             o.assetsDir = v;
             return std::string();
         }},
        {"--headless", nullptr,
         "no window: null renderer and audio",
         [](AppOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N",
         "stop cleanly after N frames (settings are flushed)",
         [](AppOptions& o, const std::string& v) {
             std::int64_t frames = 0;
             // 0 is a legal count and differs from leaving the option out, because `frames` is an
             // optional that stays empty then.
             if (!ParseInt(v, frames) || frames < 0) return "--frames needs a whole number of frames, 0 or more, not '" + v + "'";
             o.frames = frames;
             return std::string();
         }},
        {"--fixed-dt", "S",
         "fixed frame time in seconds instead of the real clock",
         [](AppOptions& o, const std::string& v) {
             double seconds = 0;
             if (!ParseSeconds(v, seconds) || seconds <= 0.0 || seconds > 1.0)
                 return "--fixed-dt needs seconds per frame above 0 and at most 1, not '" + v + "'";
             o.fixedDt = seconds;
             return std::string();
         }},
        {"--seed", "N",
         "seed of the random generator",
         [](AppOptions& o, const std::string& v) {
             // Parses straight into the options. `seedGiven` is what tells an explicit 0 from no
             // seed at all: the economy run uses 0 in the first case and 1 in the second.
             if (!ParseUnsigned(v, o.seed)) return "--seed needs a whole number 0 or more, not '" + v + "'";
             o.seedGiven = true;
             return std::string();
         }},
        {"--scene", "NAME",
         "start scene",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--scene needs a scene name");
             o.scene = v;
             return std::string();
         }},
        {"--script", "FILE",
         "play an input script (see docs/input-scripts.md); a shift's figures print at the end",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--script needs a file");
             o.script = v;
             return std::string();
         }},
        {"--log-level", "LEVEL",
         "debug, info, warning, error or off (default info)",
         [](AppOptions& o, const std::string& v) {
             if (!ParseLogLevel(v, o.logLevel)) return "--log-level must be debug, info, warning, error or off, not '" + v + "'";
             return std::string();
         }},
        {"--size", "WxH",
         "window size (default 1280x720)",
         [](AppOptions& o, const std::string& v) {
             const size_t x = v.find('x');
             std::int64_t w = 0, h = 0;
             // The search for the x must be tested first: with no x, `x + 1` would wrap to 0 and
             // the height would be read from the whole text. "1280x720" splits into 1280 and 720.
             // The limits are checked on the 64-bit values, so the casts to int below cannot lose
             // anything.
             if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 320 ||
                 h < 240 || w > 7680 || h > 4320)
                 return "--size needs WIDTHxHEIGHT between 320x240 and 7680x4320, not '" + v + "'";
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return std::string();
         }},
        {"--fullscreen", nullptr,
         "start in fullscreen (F11 toggles)",
         [](AppOptions& o, const std::string&) {
             o.fullscreen = true;
             return std::string();
         }},
        {"--state-hash", nullptr,
         "print a hash of the engine state at the end of the run",
         [](AppOptions& o, const std::string&) {
             o.stateHash = true;
             return std::string();
         }},
        {"--frame-stats", nullptr,
         "print median, p95 and p99 frame times (wall and CPU) at exit",
         [](AppOptions& o, const std::string&) {
             o.frameStats = true;
             return std::string();
         }},
        {"--simulate-economy", "DAYS",
         "play DAYS simulated days headless (shifts by the autopilot, visits to the map) and write the economy report",
         [](AppOptions& o, const std::string& v) {
             std::int64_t days = 0;
             if (!ParseInt(v, days) || days < 1 || days > 3650)
                 return "--simulate-economy needs a whole number of days from 1 to 3650, not '" + v + "'";
             o.economyDays = static_cast<int>(days);
             return std::string();
         }},
        {"--policy", "NAME",
         "the simulated player of --simulate-economy: casual, active or idle (default casual)",
         [](AppOptions& o, const std::string& v) {
             // These names must match those EconomyPolicyNamed knows; a policy added there is
             // refused here until it is listed too.
             if (v != "casual" && v != "active" && v != "idle")
                 return "--policy must be casual, active or idle, not '" + v + "'";
             o.economyPolicy = v;
             return std::string();
         }},
        {"--report", "DIR",
         "where --simulate-economy writes its report (default build/economy/<policy>-<seed>)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--report needs a folder");
             o.economyReport = v;
             return std::string();
         }},
        {"--autoplay", nullptr,
         "the autopilot plays the shift's attendant; the shift's figures print at the end",
         [](AppOptions& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--store-shots", nullptr,
         "photograph each car for the store page into <data dir>/screenshots, then exit",
         [](AppOptions& o, const std::string&) {
             o.storeShots = true;
             return std::string();
         }},
        {"--version", nullptr,
         "print the version and the source commit, and exit",
         [](AppOptions& o, const std::string&) {
             o.showVersion = true;
             return std::string();
         }},
        {"--help", nullptr,
         "print this help and exit",
         [](AppOptions& o, const std::string&) {
             o.showHelp = true;
             return std::string();
         }},
    };
    return rules;
}

// Compares whole names, so an abbreviation such as "--frame" finds nothing. Returns nullptr for an
// unknown name.
const OptionRule* FindRule(const std::string& name) {
    for (const OptionRule& rule : Rules())
        if (name == rule.shown.name) return &rule;
    return nullptr;
}

}  // namespace

// Applies options from left to right, so a repeated option that stores a value ends with the last
// one given. On an error the outcome still carries the options applied before it; callers have to
// look at ok() first.
ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseOutcome outcome;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits "--name=value" at the first equals sign, so "--data-dir=a=b" gives the value
        // "a=b". Arguments that do not start with two dashes are left whole and fail the lookup
        // below, except for -h.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasInlineValue = true;
        }
        if (name == "-h") name = "--help";
        const OptionRule* rule = FindRule(name);
        if (!rule) {
            outcome.error = "unknown option '" + arguments[i] + "' (see --help)";
            return outcome;
        }
        // The value is the next argument whatever it looks like: "--frames --headless" hands
        // "--headless" to the rule of --frames, which rejects it as a number. An inline value
        // counts as given even when empty, so "--scene=" reaches the rule and gets its own
        // message.
        if (rule->shown.takesValue() && !hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                outcome.error = name + " needs a value (see --help)";
                return outcome;
            }
            // Moves the loop's index as well, so that the value is not parsed again as an option.
            value = arguments[++i];
        } else if (!rule->shown.takesValue() && hasInlineValue) {
            outcome.error = name + " takes no value";
            return outcome;
        }
        if (std::string error = rule->apply(outcome.options, value); !error.empty()) {
            outcome.error = error;
            return outcome;
        }
    }
    // Done after the loop so that the result does not depend on whether --headless or --scene
    // stands before or after --store-shots.
    if (outcome.options.storeShots) {
        // The pictures are drawn by the window's renderer; headless they would all be black.
        if (outcome.options.headless) outcome.error = "--store-shots needs the window; it cannot run with --headless";
        else if (!outcome.options.scene.empty()) outcome.error = "--store-shots opens its own scene; leave out --scene";
        else outcome.options.scene = kStoreShotsScene;
    }
    return outcome;
}

std::vector<CommandLineOption> CommandLineOptions() {
    std::vector<CommandLineOption> options;
    for (const OptionRule& rule : Rules()) options.push_back(rule.shown);
    return options;
}

const std::vector<ExitCodeMeaning>& ExitCodes() {
    static const std::vector<ExitCodeMeaning> codes = {
        {0, "done (also after SIGINT, SIGTERM, SIGHUP)"},
        {1, "cannot start"},
        {2, "bad option or script"},
        {3, "no display"},
        {4, "input script failed"},
        {5, "the last save of a file failed"},
    };
    return codes;
}

std::string CommandLineHelp() {
    std::string help = "Usage: forecourt [options]\n\n";
    for (const OptionRule& rule : Rules()) {
        std::string left = std::string("  ") + rule.shown.name;
        if (rule.shown.takesValue()) left += std::string(" ") + rule.shown.value;
        // Pads the left column to 21 characters, or to one blank past a longer entry. "  --help"
        // is filled up to 21, while "  --simulate-economy DAYS" has 25 characters and becomes 26,
        // so its help text never touches it.
        left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
        help += left + rule.shown.help + "\n";
    }
    // Wrapped as before: two lines, each code and its meaning kept together.
    std::string codes = "Exit codes:";
    size_t lineStart = 0;
    for (size_t i = 0; i < ExitCodes().size(); ++i) {
        const ExitCodeMeaning& code = ExitCodes()[i];
        const std::string item = " " + std::to_string(code.code) + " " + code.meaning + (i + 1 < ExitCodes().size() ? "," : ".");
        // Breaks before an item that would take the current line past 100 characters. The line
        // stands at 96 after code 2, and the 14 characters of " 3 no display," would make 110, so
        // code 3 opens the second line, without its leading blank.
        if (codes.size() - lineStart + item.size() > 100) {
            codes += "\n";
            lineStart = codes.size();
            codes += item.substr(1);
        } else {
            codes += item;
        }
    }
    return help + "\n" + codes + "\n";
}

}  // namespace forecourt
