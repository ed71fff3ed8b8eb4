/*
 * Checks a process-wide logger that passes lines at or above its level to stderr, to an optional
 * file and to capturing sinks. A sink starts receiving when it is constructed and stops when it is
 * destroyed, so a test creates one before logging and then looks at what it collected. Level and
 * outputs are global, which is why the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "ServicesTestHelpers.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        // Saved before any test changes it. Without this, a test that turns logging off would
        // silence the tests that follow.
        previousLevel_ = Log::Level();
        Log::SetStderrEnabled(false);
    }
    ~LogTest() override {
        Log::SetLevel(previousLevel_);
        Log::SetLogFile("");
        Log::SetStderrEnabled(true);
    }

    LogLevel previousLevel_;
};

TEST_F(LogTest, CaptureSeesEachLevelWithItsText) {
    // The lowest level has to be set first, or the debug line might be dropped before it reaches
    // the sink.
    Log::SetLevel(LogLevel::Debug);
    CapturingLogSink capture;
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w 1");
    Log::Error("e");
    Log::Warning("w 2");
    ASSERT_EQ(capture.lines().size(), 5u);
    // Index 2 is the third call, so lines are kept in the order they were logged.
    EXPECT_EQ(capture.lines()[2].level, LogLevel::Warning);
    EXPECT_EQ(capture.lines()[2].text, "w 1");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "e"));
    // The text was logged, but as a warning. A match needs the level and the text on the same
    // line.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "w 1"));
}

TEST_F(LogTest, LinesBelowTheLevelReachNoSink) {
    Log::SetLevel(LogLevel::Warning);
    CapturingLogSink capture;
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    // The level is looked up at each call, so changing it halfway takes effect at once, and Off
    // holds back even errors.
    Log::SetLevel(LogLevel::Off);
    Log::Error("e");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "w");
}

TEST_F(LogTest, SinkStopsReceivingWhenDestroyed) {
    auto capture = std::make_unique<CapturingLogSink>();
    // Registered second, so it also shows that removing an earlier sink does not disturb the later
    // ones.
    CapturingLogSink survivor;
    capture.reset();
    Log::Info("after");  // would crash on a dangling sink
    EXPECT_TRUE(survivor.Contains(LogLevel::Info, "after"));
}

TEST_F(LogTest, FileGetsOneBracketedLinePerMessage) {
    testing::TempDir folder;
    const auto file = folder / "game.log";
    Log::SetLevel(LogLevel::Debug);
    ASSERT_TRUE(Log::SetLogFile(file.string()));
    Log::Info("started");
    Log::Warning("low disk");
    Log::Error("broken");
    Log::Debug("detail");
    Log::SetLogFile("");
    // The whole content is compared, which fixes the level's lower-case name in brackets, the
    // order of the lines and the single newline after each.
    EXPECT_EQ(testing::ReadOrEmpty(file), "[info] started\n[warning] low disk\n[error] broken\n[debug] detail\n");
}

TEST_F(LogTest, UnopenableFileIsReportedAndOtherSinksKeepWorking) {
    testing::TempDir folder;
    CapturingLogSink capture;
    // The parent folder does not exist. Failure comes back as false, so a game without a writable
    // log still runs and still logs elsewhere.
    EXPECT_FALSE(Log::SetLogFile((folder / "missing" / "game.log").string()));
    Log::Info("still here");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "still here"));
}

TEST(LogLevelText, ParsesTheFiveNamesOnly) {
    // Names must match whole and in lower case: "Info", "warn" and "info " all fail.
    const struct {
        const char* text;
        bool ok;
        LogLevel level;
    } cases[] = {
        {"debug", true, LogLevel::Debug}, {"info", true, LogLevel::Info},     {"warning", true, LogLevel::Warning},
        {"error", true, LogLevel::Error}, {"off", true, LogLevel::Off},       {"Info", false, LogLevel::Info},
        {"", false, LogLevel::Info},      {"warn", false, LogLevel::Info},    {"info ", false, LogLevel::Info},
    };
    for (const auto& c : cases) {
        LogLevel level = LogLevel::Info;
        EXPECT_EQ(ParseLogLevel(c.text, level), c.ok) << '"' << c.text << '"';
        // The level is only meaningful after success. Accepted names are also turned back into
        // text, so the parser and LogLevelName cannot drift apart.
        if (c.ok) {
            EXPECT_EQ(level, c.level) << c.text;
            EXPECT_EQ(LogLevelName(level), c.text);
        }
    }
}

}  // namespace
}  // namespace forecourt
