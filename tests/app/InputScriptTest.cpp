// Input scripts parse into steps; every bad line is refused with its file and line number.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/InputScript.h"
#include "platform/services/FileReader.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// The fixed file name lets the tests expect prefixes such as "play.txt:2:".
ScriptParseResult Parse(std::string_view text) { return InputScriptParser::Parse(text, "play.txt"); }

TEST(InputScriptTest, ParsesEveryCommand) {
    const ScriptParseResult parsed = Parse(
        "# a comment\n"
        "\n"
        "wait 30\n"
        "  wait 0.5s\r\n"
        "press w\n"
        "release Esc\n"
        "click Canvas/Shop Panel/Buy\n"
        "click-at 640 360.5\n"
        "drag 10 20 30 40\n"
        "look -50 5 4\n"
        "type  two spaces  \n"
        "expect UI/Panel/Status \"Clicked \"1\" time\"\n"
        "screenshot shots/before.png\n"
        "quit\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const std::vector<ScriptStep>& steps = parsed.script.steps;
    // This has to stop the test on a mismatch, because the checks below index the vector up to 11.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].action, ScriptAction::WaitFrames);
    EXPECT_EQ(steps[0].count, 30);
    EXPECT_EQ(steps[0].line, 3);
    // The trailing "s" selects seconds instead of frames. The line also has leading spaces and a
    // carriage return, and neither may reach the number.
    EXPECT_EQ(steps[1].action, ScriptAction::WaitSeconds);
    EXPECT_DOUBLE_EQ(steps[1].seconds, 0.5);
    // Key names are stored in one canonical form: "w" becomes "W", and "Esc" below becomes
    // "Escape".
    EXPECT_EQ(steps[2].key, "W");
    EXPECT_EQ(steps[3].action, ScriptAction::Release);
    EXPECT_EQ(steps[3].key, "Escape");
    // The path runs to the end of the line, so an object name may contain spaces.
    EXPECT_EQ(steps[4].text, "Canvas/Shop Panel/Buy");
    EXPECT_EQ(steps[5].from, Vector2(640.0f, 360.5f));
    EXPECT_EQ(steps[6].to, Vector2(30.0f, 40.0f));
    // The drag line gives only its four coordinates, so the frame count falls back to the default.
    // The look line gives its own count, 4.
    EXPECT_EQ(steps[6].count, InputScriptParser::kDefaultMoveFrames);
    EXPECT_EQ(steps[7].action, ScriptAction::Look);
    EXPECT_EQ(steps[7].from, Vector2(-50.0f, 5.0f));
    EXPECT_EQ(steps[7].count, 4);
    // Exactly one space separates the command from its text. Of the two written after "type", the
    // second belongs to the text, as do both trailing ones.
    EXPECT_EQ(steps[8].text, " two spaces  ");  // typed exactly, spaces included
    EXPECT_EQ(steps[9].text, "UI/Panel/Status");
    // Only the outermost quotes delimit the text. Those around the 1 are kept and need no
    // escaping.
    EXPECT_EQ(steps[9].expected, "Clicked \"1\" time");
    EXPECT_EQ(steps[10].text, "shots/before.png");
    EXPECT_EQ(steps[11].action, ScriptAction::Quit);
    EXPECT_EQ(steps[11].line, 14);
}

// One source line becomes three steps: press, wait one frame, release. Without the wait in
// between, no frame would pass with the key down.
TEST(InputScriptTest, TapHoldsTheKeyForOneFrame) {
    const ScriptParseResult parsed = Parse("tap F12\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const std::vector<ScriptStep>& steps = parsed.script.steps;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].action, ScriptAction::Press);
    EXPECT_EQ(steps[1].action, ScriptAction::WaitFrames);
    EXPECT_EQ(steps[1].count, 1);
    EXPECT_EQ(steps[2].action, ScriptAction::Release);
    EXPECT_EQ(steps[2].key, "F12");
}

TEST(InputScriptTest, PadLinesPlugInPressAndPushTheScriptsController) {
    // Five lines give seven steps, because "pad tap" expands to down, wait, up. The count field
    // serves as a flag here: 1 for attach or button down, 0 for detach or button up.
    const ScriptParseResult parsed = Parse("pad attach\npad button Start down\npad axis lefty -0.8\npad tap a\npad detach\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const std::vector<ScriptStep>& steps = parsed.script.steps;
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].action, ScriptAction::PadAttach);
    EXPECT_EQ(steps[0].count, 1);
    EXPECT_EQ(steps[1].action, ScriptAction::PadButton);
    EXPECT_EQ(steps[1].text, "start") << "names are SDL's, whatever the case written";
    EXPECT_EQ(steps[1].count, 1);
    EXPECT_EQ(steps[2].action, ScriptAction::PadAxis);
    EXPECT_EQ(steps[2].text, "lefty");
    EXPECT_FLOAT_EQ(steps[2].value, -0.8f);
    // A tap holds the button for one frame, like a key's.
    EXPECT_EQ(steps[3].action, ScriptAction::PadButton);
    EXPECT_EQ(steps[3].count, 1);
    EXPECT_EQ(steps[4].action, ScriptAction::WaitFrames);
    EXPECT_EQ(steps[5].action, ScriptAction::PadButton);
    EXPECT_EQ(steps[5].text, "a");
    EXPECT_EQ(steps[5].count, 0);
    EXPECT_EQ(steps[6].action, ScriptAction::PadAttach);
    EXPECT_EQ(steps[6].count, 0);
}

TEST(InputScriptTest, BadLinesNameTheLineAndTheProblem) {
    // Each error is a fragment searched for in the message, so only the first two rows pin the
    // file name and line number. Some rows guard narrow cases: "nans" without its suffix is "nan",
    // which floating-point parsers commonly accept, and "type " has the separator but no text
    // after it.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3", "play.txt:2: unknown command 'jump'"},
        {"Wait 3", "play.txt:1: unknown command 'Wait'"},
        {"wait", "wait needs one count"},
        {"wait ten", "not 'ten'"},
        {"wait -1", "not '-1'"},
        {"wait 1.5", "not '1.5'"},
        {"wait -2s", "not '-2s'"},
        {"wait nans", "not 'nans'"},
        {"press", "press needs one key name"},
        {"press Hyper", "unknown key 'Hyper'"},
        {"tap", "tap needs one key name"},
        {"release W A", "release needs one key name"},
        {"click   ", "click needs the path"},
        {"click-at 5", "click-at needs X and Y"},
        {"click-at x 5", "'x 5' is not a point"},
        {"drag 1 2 3", "drag needs X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 0", "from 1, not '0'"},
        {"look 1 2 3 4", "look needs DX DY"},
        {"type", "type needs the text"},
        {"type ", "type needs the text"},
        {"expect UI/Label Clicked", "expect needs an object path and the text in double quotes"},
        {"expect \"Clicked\"", "expect needs the path of an object"},
        {"screenshot", "screenshot needs a file"},
        {"quit now", "quit takes nothing after it"},
        {"pad", "pad needs attach, detach"},
        {"pad attach now", "pad needs attach, detach"},
        {"pad button a", "pad needs attach, detach"},
        {"pad button a held", "pad needs attach, detach"},
        {"pad button z down", "no pad button 'z'"},
        {"pad tap trigger", "no pad button 'trigger'"},
        {"pad axis leftz 0.5", "no pad axis 'leftz'"},
        {"pad axis leftx 1.5", "from -1 to 1, not '1.5'"},
        {"pad axis leftx nan", "from -1 to 1, not 'nan'"},
        {"wait-until 5s", "wait-until needs an object path and a limit"},
        {"wait-until UI/Ok", "wait-until needs an object path and a limit"},
        {"wait-until UI/Ok 0s", "not '0s'"},
    };
    for (const auto& c : cases) {
        const ScriptParseResult parsed = Parse(c.script);
        EXPECT_FALSE(parsed.ok()) << c.script;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.script << " gave: " << parsed.error;
        // A failed parse hands back no steps at all. In the first row "wait 1" is valid, yet it
        // must not remain once "jump 3" on the next line is refused.
        EXPECT_TRUE(parsed.script.steps.empty()) << c.script;
    }
}

// A missing file is reported through the result's error, the same way as a bad line, so a caller
// has one thing to check.
TEST(InputScriptTest, LoadNamesAFileItCannotRead) {
    testing::TempDir folder("forecourt-script");
    const ScriptParseResult missing = InputScriptParser::Load(folder / "none.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos) << missing.error;
}

TEST(InputScriptTest, OnlyARegularFileWithinTheLimitIsAScript) {
    testing::TempDir folder("forecourt-script");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // Load must therefore recognise the file type without waiting on it, or this test would hang.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    // One byte over is the smallest size that must be refused: 16 MiB is 16 × 1,048,576 =
    // 16,777,216 bytes, so the message reports 16,777,217.
    testing::MakeSparseFile(folder / "huge.txt", kScriptFileLimit + 1);
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "is a device, not a file"},
        {folder / "fifo", "is a pipe, not a file"},
        {folder.path(), "is a folder, not a file"},
        {folder / "huge.txt", "is 16777217 bytes, over the limit of 16 MiB"},
    };
    // The whole message is compared here, not a fragment. It carries the path and the reason but
    // no line number, since the file is refused before any line is parsed. /dev/zero never reaches
    // an end, so reading it until end of file would not finish.
    for (const auto& c : cases) {
        const ScriptParseResult parsed = InputScriptParser::Load(c.file);
        EXPECT_EQ(parsed.error, "cannot read input script '" + c.file.string() + "': " + c.reason);
    }
}

}  // namespace
}  // namespace forecourt
