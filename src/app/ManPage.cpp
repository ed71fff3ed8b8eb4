/*
 * Builds the whole manual page as one roff string, section by section. Fixed prose carries its
 * roff escapes by hand, while text from the option table, the exit-code table and most of the
 * facts passes through an escaping helper first. Options and exit codes are looped over, so a new
 * table entry appears here without a change.
 */
#include "app/ManPage.h"

#include "app/CommandLine.h"

namespace forecourt {

namespace {

// Plain text as roff prints it: a backslash is roff's escape, a hyphen would be read as a
// break-friendly hyphen instead of the minus an option is typed with, and a line may not
// start with a control character.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // One pass over the input, so the backslashes added here are not escaped again: "--a\b"
        // comes out as "\-\-a\eb".
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // "\&" prints nothing but takes the first column, so ".bak" stays text instead of being read
    // as a request. Only the start of the text is guarded, so callers pass single lines.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

// Roff knows a request only at the start of a line, so every section ends in a newline before the
// next one begins.
std::string ManPage(const ManPageFacts& facts) {
    std::string page;
    page += ".TH FORECOURT 6 \"" + facts.date + "\" \"Forecourt " + Roff(facts.version) + "\" \"Games\"\n";
    page += ".SH NAME\nforecourt \\- run a network of fuel stations\n";
    page += ".SH SYNOPSIS\n.B forecourt\n[\\fIoptions\\fR]\n";
    page += ".SH DESCRIPTION\n"
            "In a shift you walk the forecourt of one fuel station in first person: cars queue at the pumps,\n"
            "you take each order, put the hose in, settle the order at the cash desk and take the hose out\n"
            "when the tank is full. On the map you buy and upgrade stations, hire and train workers and empty\n"
            "the money boxes that fill over real time.\n"
            ".PP\n"
            "A plain start opens the map in a window. The game plays with keyboard and mouse or with a game\n"
            "controller; Esc opens the pause menu, F11 toggles fullscreen and F12 saves a screenshot.\n";
    page += ".SH OPTIONS\n";
    for (const CommandLineOption& option : CommandLineOptions()) {
        page += ".TP\n.B " + Roff(option.name);
        // The font switches stay outside Roff(), which would print their backslashes. An option
        // --frames with value N gives ".B \-\-frames \fIN\fR": bold name, italic value.
        if (option.takesValue()) page += std::string(" \\fI") + Roff(option.value) + "\\fR";
        page += "\n" + Roff(option.help) + "\n";
    }
    page += ".PP\nAn option's value may also follow it after an equals sign, as in\n.BR \\-\\-frames=60 .\n";
    page += ".SH EXIT STATUS\n";
    for (const ExitCodeMeaning& code : ExitCodes()) page += ".TP\n.B " + std::to_string(code.code) + "\n" + Roff(code.meaning) + "\n";
    // Exit status 3 is written out in this text, so it must be kept in step with the exit-code
    // table by hand.
    page += ".SH ENVIRONMENT\n"
            ".TP\n.B XDG_DATA_HOME\n"
            "When it is an absolute path, the data folder is\n.IR $XDG_DATA_HOME/forecourt .\n"
            ".TP\n.B HOME\n"
            "Otherwise the data folder is\n.IR $HOME/.local/share/forecourt .\n"
            ".TP\n.B DISPLAY\n.TQ\n.B WAYLAND_DISPLAY\n"
            "The display the window opens on; without one a windowed start ends with exit status 3.\n";
    // .IR sets its arguments in italic and roman by turns and joins them without a space: "PREFIX
    // /games," prints as PREFIX/games, with only PREFIX in italic. The slash is added here, so the
    // folders in the facts come without a leading one.
    page += ".SH FILES\n"
            "The data folder (or the folder given with\n.BR \\-\\-data\\-dir )\nholds:\n"
            ".TP\n.I GasStation.xml\nthe saved game\n"
            ".TP\n.I settings\nvolumes, controls, window and the other options\n"
            ".TP\n.I forecourt.log\nthe log, added to at every run\n"
            ".TP\n.I screenshots/\nthe pictures taken with F12\n"
            ".PP\n"
            "Each file is replaced safely and its previous good copy kept as\n.IR name .bak;\n"
            "a damaged file is set aside as\n.IR name .unreadable\\- time\n"
            "and never deleted.\n"
            ".PP\n"
            "The game finds its own files from the folder of its binary,\n.IR PREFIX /" + Roff(facts.binDir) + ",\n"
            "so the installed tree works under any prefix; nothing is written there:\n"
            ".TP\n.IR PREFIX /" + Roff(facts.dataDir) + "\n"
            "designer data and sounds (another folder with\n.BR \\-\\-assets )\n"
            ".TP\n.IR PREFIX /" + Roff(facts.moduleDir) + "/libforecourt_frontend.so\n"
            "the window, drawing, sound and input, loaded only for a windowed run\n";
    return page;
}

}  // namespace forecourt
