// The command line: good options parse, bad ones name what is wrong.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace forecourt {
namespace {

TEST(CommandLineTest, ParsesEveryOptionInBothSpellings) {
    // Only --frames is written with an equals sign here; the other options that take a value get
    // it as the next argument, so both spellings run through one call.
    const ParseOutcome parsed = ParseCommandLine({"--data-dir", "/tmp/x", "--headless", "--frames=100", "--fixed-dt",
                                                  "0.02", "--seed", "42", "--scene", "GAME3D", "--script", "s.txt",
                                                  "--log-level", "warning", "--state-hash", "--size", "800x600"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 100);
    // fixedDt is read through a dereference, unlike the plain fields around it, so it must have
    // been filled by the option above.
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
    EXPECT_EQ(o.seed, 42u);
    // The seed has a flag of its own, so a given seed can be told from none without reserving a
    // number for that.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.scene, "GAME3D");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.logLevel, LogLevel::Warning);
    EXPECT_TRUE(o.stateHash);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
}

TEST(CommandLineTest, BadInputNamesTheOption) {
    const struct {
        std::vector<std::string> arguments;
        // A fragment the error must contain, not the whole message, so wording around it can
        // change freely.
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "12abc"}, "12abc"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "nan"}, "--fixed-dt"},
        {{"--seed", "-5"}, "--seed"},
        {{"--log-level", "loud"}, "loud"},
        {{"--headless=yes"}, "takes no value"},
        {{"--size", "10x10"}, "--size"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--store-shots", "--headless"}, "--store-shots needs the window"},
        {{"--scene", "game", "--store-shots"}, "leave out --scene"},
    };
    for (const auto& c : cases) {
        const ParseOutcome parsed = ParseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.ok()) << c.arguments.front();
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

TEST(CommandLineTest, StoreShotsOpensTheStudioScene) {
    // No --scene is passed: --store-shots picks the scene itself, which is why the table above has
    // the two together refused.
    const ParseOutcome parsed = ParseCommandLine({"--store-shots", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.storeShots);
    EXPECT_EQ(parsed.options.scene, "StoreShots");
}

TEST(CommandLineTest, HelpListsEveryOption) {
    const std::string help = CommandLineHelp();
    // The names are searched for as plain substrings of the help text. The list is kept by hand,
    // so a new option is checked only once it is added here.
    for (const char* option : {"--data-dir", "--headless", "--frames", "--fixed-dt", "--seed", "--scene", "--script",
                               "--log-level", "--state-hash", "--store-shots", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace forecourt
