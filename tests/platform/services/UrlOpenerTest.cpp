/*
 * Checks which addresses are let through to the system's opener and how they get there. The first
 * fixture swaps the launcher for one that records addresses, so nothing is started; the second
 * keeps the real launcher but puts a script named xdg-open first on PATH. Both change process-wide
 * state, which their destructors put back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "ServicesTestHelpers.h"
#include "platform/services/UrlOpener.h"

namespace forecourt {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        // The lambda holds this, so the destructor has to remove it before the object is gone.
        SetUrlLauncherForTests([this](const std::string& url) { launched.push_back(url); });
    }
    ~UrlOpenerTest() override { SetUrlLauncherForTests(nullptr); }

    std::vector<std::string> launched;
};

TEST_F(UrlOpenerTest, AcceptsPlainWebAddressesAsTheyAre) {
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/path?q=1&r=2#top",
        "HTTPS://EXAMPLE.COM/",
        "https://example.com/caf\xc3\xa9",
        "https://example.com/a;b'c\"d$(e)`f`",  // shell characters are harmless without a shell
    };
    for (const char* url : accepted) {
        // A successful call must leave the error text alone, which a preset value shows.
        std::string error = "untouched";
        EXPECT_TRUE(OpenUrlSafely(url, &error)) << url;
        EXPECT_EQ(error, "untouched");
    }
    EXPECT_EQ(launched, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

// Length 25 keeps the NUL and what follows it: 20 bytes up to the slash, then 5 more. Ending at
// the NUL, the text would be an acceptable address.
TEST_F(UrlOpenerTest, RejectsOtherSchemesSpacesAndControlCharacters) {
    const std::string rejected[] = {
        "",
        "example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "mailto:someone@example.com",
        "https://",
        "https:///path-without-host",
        "http:/example.com",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\n--option",
        "https://example.com/\t",
        std::string("https://example.com/\0evil", 25),
        "https://example.com/\x7f",
        "--help https://example.com",
    };
    for (const std::string& url : rejected) {
        std::string error;
        EXPECT_FALSE(OpenUrlSafely(url, &error)) << url;
        EXPECT_NE(error.find("refused"), std::string::npos) << url;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "error text must stay one line";
    }
    EXPECT_TRUE(launched.empty());
}

// Puts a stand-in xdg-open first on PATH that records how it was called.
class FakeOpenerTest : public ::testing::Test {
protected:
    FakeOpenerTest() {
        previousPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        const std::filesystem::path script = bin / "xdg-open";
        // The script writes the argument count and first argument to a temporary name and then
        // renames it, so a reader never finds half a record.
        testing::WritePlainFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args.tmp\"\n"
                                        "mv \"$0.args.tmp\" \"$0.args\"\n");
        ::chmod(script.c_str(), 0755);
        ::setenv("PATH", (bin.string() + ":" + previousPath_).c_str(), 1);
    }
    ~FakeOpenerTest() override { ::setenv("PATH", previousPath_.c_str(), 1); }

    // The opener runs on its own; give it a few seconds to leave its record.
    std::optional<std::string> RecordedArguments() const {
        // At most 500 tries 10 ms apart, about five seconds; after that an empty result makes the
        // comparison fail.
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (auto text = ReadWholeFile(bin / "xdg-open.args")) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    // Declared before bin, which is initialized from it.
    testing::TempDir folder;
    std::filesystem::path bin = folder.path();
    std::string previousPath_;
};

TEST_F(FakeOpenerTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned)&a=`id`;b|c>d";
    std::string error;
    ASSERT_TRUE(OpenUrlSafely(url, &error)) << error;
    // A count of 1 shows that nothing split the address at ";", "|" or ">".
    EXPECT_EQ(RecordedArguments(), "1\n" + url + "\n");
    // A shell expanding the address would have created this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(UrlOpenerMissingTest, MissingOpenerIsReportedNotHidden) {
    const std::string previousPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    testing::TempDir emptyBin;
    ::setenv("PATH", emptyBin.path().c_str(), 1);
    std::string error;
    // The result is stored first, so PATH is back in place before the checks run.
    const bool opened = OpenUrlSafely("https://example.com", &error);
    ::setenv("PATH", previousPath.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
}

}  // namespace
}  // namespace forecourt
