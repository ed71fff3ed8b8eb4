/*
 * Turns the text of an input script into a list of steps, or into one error that names the source
 * and the line. The loop over the lines cuts off the command word and hands the rest, untrimmed,
 * to a LineParser, which fills in a single ScriptStep. Parsing functions return the problem as
 * text, and an empty string means success. Taps have no action of their own: they are rewritten as
 * a press or a pad button going down, and two further steps are added behind it. The first bad
 * line ends the parse and drops the steps gathered so far.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/KeyNames.h"
#include "app/PadNames.h"
#include "platform/services/FileReader.h"

namespace forecourt {

namespace {

// Upper bound for the frame counts of wait, drag and look.
constexpr long kMaxFrames = 10'000'000;
// A day, 86400 seconds: the longest wait and the longest wait-until limit.
constexpr double kMaxSeconds = 24.0 * 3600.0;

// Carriage returns count as blanks, so scripts with Windows line endings parse alike. The result
// is a view into the given text, empty when there is nothing but blanks.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits at runs of blanks, so no word is ever empty. The words are views into `text` and must not
// outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        size_t end = text.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word has to be used up, so "5x" is refused. from_chars also reads "inf" and "nan",
// which is why finiteness is tested on its own; the range checks of the callers rely on it.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "1.5" is refused because reading stops at the point, and a number too big for long comes back as
// an error. Negative numbers pass, so callers check the lower bound themselves.
std::optional<long> WholeNumber(std::string_view word) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Parses one line's arguments into `step`; returns what is wrong, or nothing.
class LineParser {
public:
    // Keeps views of the command and the rest, so the text behind both has to live as long as the
    // parser.
    LineParser(std::string_view command, std::string_view rest, ScriptStep& step)
        : command_(command), rest_(rest), words_(Words(rest)), step_(step) {}

    // Commands match exactly, case included. There is no "tap" here, since
    // InputScriptParser::Parse has already turned it into "press". After a failure the step may be
    // partly filled and must not be used.
    std::string Parse() {
        if (command_ == "wait") return Wait();
        if (command_ == "wait-until") return WaitUntil();
        if (command_ == "press") return Key(ScriptAction::Press);
        if (command_ == "release") return Key(ScriptAction::Release);
        if (command_ == "click") return Click();
        if (command_ == "click-at") return ClickAt();
        if (command_ == "drag") return Move(ScriptAction::Drag, 4);
        if (command_ == "look") return Move(ScriptAction::Look, 2);
        if (command_ == "type") return Type();
        if (command_ == "expect") return Expect();
        if (command_ == "screenshot") return Screenshot();
        if (command_ == "quit") return NoArguments(ScriptAction::Quit);
        if (command_ == "pad") return Pad();
        return "unknown command '" + std::string(command_) + "'";
    }

private:
    std::string Wait() {
        if (words_.size() != 1) return "wait needs one count of frames or seconds (like 30 or 0.5s)";
        const std::string_view word = words_[0];
        // The length test sends a lone "s" on to the frame count below, which refuses it. "0.5s"
        // is cut to "0.5" and becomes 0.5 seconds.
        if (word.size() > 1 && word.back() == 's') {
            const auto seconds = Number(word.substr(0, word.size() - 1));
            if (!seconds || *seconds < 0.0 || *seconds > kMaxSeconds)
                return "wait needs seconds from 0 to a day, not '" + std::string(word) + "'";
            step_.action = ScriptAction::WaitSeconds;
            step_.seconds = *seconds;
            return {};
        }
        const auto frames = WholeNumber(word);
        // Zero frames is allowed here, unlike in drag and look.
        if (!frames || *frames < 0 || *frames > kMaxFrames)
            return "wait needs a whole number of frames (or seconds like 0.5s), not '" + std::string(word) + "'";
        step_.action = ScriptAction::WaitFrames;
        step_.count = *frames;
        return {};
    }

    // The path may hold spaces; the last word is the limit in seconds.
    std::string WaitUntil() {
        constexpr const char* usage = "wait-until needs an object path and a limit in seconds (like wait-until UI/Ok 5s)";
        if (words_.size() < 2) return usage;
        const std::string_view limit = words_.back();
        // The "s" is required: a bare "5" gives no value and ends in the error below.
        const auto seconds = limit.size() > 1 && limit.back() == 's' ? Number(limit.substr(0, limit.size() - 1)) : std::nullopt;
        // Unlike wait, a limit of zero is refused.
        if (!seconds || *seconds <= 0.0 || *seconds > kMaxSeconds)
            return "wait-until needs a limit of seconds up to a day, not '" + std::string(limit) + "'";
        std::string_view path = rest_;
        // Searching from the end finds the limit itself even when the path holds the same text: "
        // UI/5s 5s" leaves " UI/5s ". Cutting from the raw rest instead of joining words keeps
        // runs of spaces inside the path.
        path = path.substr(0, path.rfind(limit));
        while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.remove_suffix(1);
        while (!path.empty() && (path.front() == ' ' || path.front() == '\t')) path.remove_prefix(1);
        if (path.empty()) return usage;
        step_.action = ScriptAction::WaitUntil;
        step_.text = std::string(path);
        step_.seconds = *seconds;
        return {};
    }

    std::string Key(ScriptAction action) {
        if (words_.size() != 1) return std::string(command_) + " needs one key name";
        // The step stores the canonical name, so a press and its release agree however the script
        // spells the key.
        const auto key = CanonicalKeyName(words_[0]);
        if (!key) return "unknown key '" + std::string(words_[0]) + "'";
        step_.action = action;
        step_.key = *key;
        return {};
    }

    std::string Click() {
        // The whole rest of the line is the path, so it may contain spaces.
        const std::string_view path = Trim(rest_);
        if (path.empty()) return "click needs the path of an object (like Canvas/Panel/Ok)";
        step_.action = ScriptAction::Click;
        step_.text = path;
        return {};
    }

    std::string ClickAt() {
        if (words_.size() != 2) return "click-at needs X and Y in the 1280x720 picture";
        if (std::string problem = Point(words_[0], words_[1], step_.from); !problem.empty()) return problem;
        step_.action = ScriptAction::ClickAt;
        return {};
    }

    // drag X1 Y1 X2 Y2 [FRAMES] or look DX DY [FRAMES]
    std::string Move(ScriptAction action, size_t coordinates) {
        // `coordinates` is how many numbers the command must have; one word more is taken as the
        // frame count. For drag that means 4 or 5 words, for look 2 or 3.
        if (words_.size() != coordinates && words_.size() != coordinates + 1)
            return action == ScriptAction::Drag ? "drag needs X1 Y1 X2 Y2 and, if wanted, a number of frames"
                                                : "look needs DX DY and, if wanted, a number of frames";
        // For look, `from` holds the movement DX DY rather than a place, and `to` stays as it was.
        if (std::string problem = Point(words_[0], words_[1], step_.from); !problem.empty()) return problem;
        if (coordinates == 4)
            if (std::string problem = Point(words_[2], words_[3], step_.to); !problem.empty()) return problem;
        step_.count = InputScriptParser::kDefaultMoveFrames;
        if (words_.size() == coordinates + 1) {
            const auto frames = WholeNumber(words_[coordinates]);
            if (!frames || *frames < 1 || *frames > kMaxFrames)
                return "the number of frames must be a whole number from 1, not '" + std::string(words_[coordinates]) + "'";
            step_.count = *frames;
        }
        step_.action = action;
        return {};
    }

    std::string Type() {
        // Everything after the one space that follows the command is typed, spaces included.
        if (rest_.empty() || rest_.front() != ' ' || rest_.size() < 2) return "type needs the text to type";
        // Drops exactly one space, so a line with two spaces after the command types a leading
        // space.
        std::string_view text = rest_.substr(1);
        while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        step_.action = ScriptAction::Type;
        step_.text = text;
        return {};
    }

    std::string Expect() {
        const std::string_view line = Trim(rest_);
        const size_t quote = line.find('"');
        // The size test keeps a single quote from serving as both the opening and the closing one.
        if (quote == std::string_view::npos || line.size() < quote + 2 || line.back() != '"')
            return "expect needs an object path and the text in double quotes (like expect Canvas/Score \"10\")";
        const std::string_view path = Trim(line.substr(0, quote));
        if (path.empty()) return "expect needs the path of an object before the quoted text";
        step_.action = ScriptAction::Expect;
        step_.text = path;
        // The text runs from the first quote to the last character, so quotes inside it are kept.
        // For `A "10"` the quote is at 2 and the size is 6, giving two characters from 3: `10`. An
        // empty pair of quotes expects empty text.
        step_.expected = line.substr(quote + 1, line.size() - quote - 2);
        return {};
    }

    std::string Screenshot() {
        const std::string_view path = Trim(rest_);
        if (path.empty()) return "screenshot needs a file to write";
        step_.action = ScriptAction::Screenshot;
        step_.text = path;
        return {};
    }

    // pad attach | pad detach | pad button NAME down|up | pad tap NAME | pad axis NAME VALUE
    std::string Pad() {
        // A bare "pad" has no words, so it falls through to the usage message at the end.
        const std::string_view what = words_.empty() ? std::string_view() : words_[0];
        if ((what == "attach" || what == "detach") && words_.size() == 1) {
            step_.action = ScriptAction::PadAttach;
            // For pad steps `count` is a flag, not a number of frames: 1 for attach or down, 0 for
            // detach or up.
            step_.count = what == "attach" ? 1 : 0;
            return {};
        }
        if (what == "button" && words_.size() == 3 && (words_[2] == "down" || words_[2] == "up")) {
            if (!PadButtonNamed(words_[1])) return "no pad button '" + std::string(words_[1]) + "'" + kPadButtonsHint;
            step_.action = ScriptAction::PadButton;
            step_.text = PadButtonName(*PadButtonNamed(words_[1]));
            step_.count = words_[2] == "down" ? 1 : 0;
            return {};
        }
        if (what == "axis" && words_.size() == 3) {
            if (!PadAxisNamed(words_[1])) return "no pad axis '" + std::string(words_[1]) + "' (leftx, lefty, rightx, righty)";
            const auto value = Number(words_[2]);
            if (!value || *value < -1.0 || *value > 1.0)
                return "a pad axis goes from -1 to 1, not '" + std::string(words_[2]) + "'";
            step_.action = ScriptAction::PadAxis;
            step_.text = PadAxisName(*PadAxisNamed(words_[1]));
            step_.value = static_cast<float>(*value);
            return {};
        }
        return "pad needs attach, detach, button NAME down|up, tap NAME or axis NAME VALUE";
    }

    static constexpr const char* kPadButtonsHint =
        " (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)";

    std::string NoArguments(ScriptAction action) {
        if (!words_.empty()) return std::string(command_) + " takes nothing after it";
        step_.action = action;
        return {};
    }

    // Writes `out` once both words are known to be numbers. There is no range check, so negative
    // values pass, as a look to the left needs.
    static std::string Point(std::string_view xWord, std::string_view yWord, Vector2& out) {
        const auto x = Number(xWord);
        const auto y = Number(yWord);
        if (!x || !y) return "'" + std::string(xWord) + " " + std::string(yWord) + "' is not a point (two numbers)";
        out = Vector2(static_cast<float>(*x), static_cast<float>(*y));
        return {};
    }

    std::string_view command_;
    std::string_view rest_;
    std::vector<std::string_view> words_;
    ScriptStep& step_;
};

}  // namespace

ScriptParseResult InputScriptParser::Parse(std::string_view text, std::string_view sourceName) {
    ScriptParseResult result;
    result.script.sourceName = sourceName;
    int lineNumber = 0;
    size_t at = 0;
    while (at <= text.size()) {
        // The last line needs no newline: its end is the end of the text, and `at` then moves past
        // the size, which stops the loop.
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::string_view content = Trim(line);
        // Blank lines and comments are skipped after being counted, so error messages keep the
        // line numbers of the file. A # further along a line is part of the command's arguments.
        if (content.empty() || content.front() == '#') continue;
        // Cut from the full line, not from `content`, because type has to keep its trailing
        // spaces.
        const size_t commandStart = line.find_first_not_of(" \t");
        size_t commandEnd = line.find_first_of(" \t\r", commandStart);
        if (commandEnd == std::string_view::npos) commandEnd = line.size();
        std::string_view command = line.substr(commandStart, commandEnd - commandStart);
        // A tap is a press held for one frame, so the game sees the key down at least once.
        std::string_view rest = line.substr(commandEnd);
        const bool padTap = command == "pad" && Words(rest).size() == 2 && Words(rest)[0] == "tap";
        // Declared out here because `rest` becomes a view of it and the parser reads it further
        // down.
        std::string padRest;
        if (padTap) {
            // "pad tap a" is parsed as "pad button a down". With a wrong number of words it is
            // left alone and gets pad's usage message.
            padRest = " button " + std::string(Words(rest)[1]) + " down";
            rest = padRest;
        }
        // Has to be worked out before the next line overwrites the command.
        const bool tap = command == "tap" || padTap;
        if (command == "tap") command = "press";
        ScriptStep step;
        step.line = lineNumber;
        LineParser parser(command, rest, step);
        if (std::string problem = parser.Parse(); !problem.empty()) {
            // The script said tap, so "press needs one key name" is reported as "tap needs one key
            // name".
            if (tap && problem.rfind("press ", 0) == 0) problem.replace(0, 5, "tap");
            result.error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + problem;
            result.script.steps.clear();
            return result;
        }
        result.script.steps.push_back(step);
        if (tap) {
            ScriptStep hold;
            hold.action = ScriptAction::WaitFrames;
            hold.line = lineNumber;
            hold.count = 1;
            // Copying the parsed step gives the release the same key or button and line number.
            // "tap" thus becomes press, wait one frame, release, in that order.
            ScriptStep release = step;
            if (padTap) {
                // The action stays PadButton; a count of 0 makes it the button going up.
                release.count = 0;
            } else {
                release.action = ScriptAction::Release;
            }
            result.script.steps.push_back(hold);
            result.script.steps.push_back(release);
        }
    }
    return result;
}

ScriptParseResult InputScriptParser::Load(const std::filesystem::path& file) {
    // Reading stops being an option above kScriptFileLimit. A failed read is reported with the
    // file and the reason, without a line number.
    FileRead read = ReadFileWithin(file, kScriptFileLimit);
    if (!read.ok()) {
        ScriptParseResult failed;
        failed.error = "cannot read input script '" + file.string() + "': " + read.reason;
        return failed;
    }
    return Parse(read.bytes, file.string());
}

}  // namespace forecourt
