#include "app/ManPage.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace forecourt {
namespace {

// roff reads a bare "-" as a hyphen it may break at or print as a dash: an option typed from the
// page must come out as the minus signs the parser wants.
std::string Minus(std::string text) {
    for (size_t at = 0; (at = text.find('-', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\-");
    return text;
}

TEST(ManPageTest, EveryOptionAndExitCodeOfTheHelpHasItsEntry) {
    const std::string page = ManPage({"1.2.3", "2027-01-02", "games", "share/forecourt", "lib/forecourt"});
    EXPECT_EQ(page.rfind(".TH FORECOURT 6 \"2027-01-02\" \"Forecourt 1.2.3\"", 0), 0u) << page.substr(0, 80);
    for (const CommandLineOption& option : CommandLineOptions()) {
        std::string entry = ".TP\n.B " + Minus(option.name);
        if (option.takesValue()) entry += " \\fI" + Minus(option.value) + "\\fR";
        entry += "\n" + Minus(option.help) + "\n";
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
    for (const ExitCodeMeaning& code : ExitCodes())
        EXPECT_NE(page.find(".TP\n.B " + std::to_string(code.code) + "\n" + Minus(code.meaning) + "\n"), std::string::npos)
            << code.code;
    EXPECT_NE(page.find(".IR PREFIX /share/forecourt\n"), std::string::npos);
}

}  // namespace
}  // namespace forecourt
