#pragma once
// An input script: what a player does, one step a line (keys, clicks, drags, typing), with waits
// between, checks of what a label shows, screenshots and a quit. It drives the windowed game in
// the end-to-end tests and reproduces bugs; docs/input-scripts.md describes the format.
//
// Parsing checks every line before anything runs, so a typo at line 40 is reported at once
// rather than after a minute of play; the error names the file and line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

enum class ScriptAction {
    WaitFrames,   // count
    WaitSeconds,  // seconds
    WaitUntil,    // text: object path, seconds: how long it may take to show
    Press,        // key
    Release,      // key
    Click,        // text: path of object names from a root
    ClickAt,      // from: point in the 1280x720 reference picture
    Drag,         // from, to, count: frames the move takes (left button)
    Look,         // from: movement in reference pixels, count: frames (right button)
    Type,         // text
    Expect,       // text: object path, expected: what its label or input shows
    Screenshot,   // text: file
    PadAttach,    // count: 1 plugs the script's game controller in, 0 pulls it out
    PadButton,    // text: button name, count: 1 down, 0 up
    PadAxis,      // text: axis name, value: -1..1
    Quit,
};

struct ScriptStep {
    ScriptAction action = ScriptAction::Quit;
    int line = 0;
    std::string key;
    std::string text;
    std::string expected;
    long count = 0;
    double seconds = 0.0;
    float value = 0.0f;
    Vector2 from{0.0f};
    Vector2 to{0.0f};
};

struct InputScript {
    std::string sourceName;  // the file, for messages
    std::vector<ScriptStep> steps;
};

struct ScriptParseResult {
    InputScript script;
    std::string error;  // "file:line: what is wrong"; empty when the script is good
    bool ok() const { return error.empty(); }
};

class InputScriptParser {
public:
    // Frames a drag or look takes when the line does not say.
    static constexpr long kDefaultMoveFrames = 10;

    static ScriptParseResult Parse(std::string_view text, std::string_view sourceName);
    static ScriptParseResult Load(const std::filesystem::path& file);
};

}  // namespace forecourt
