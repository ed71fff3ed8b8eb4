#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace forecourt {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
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
        std::string error = "untouched";
        EXPECT_TRUE(OpenUrlSafely(url, &error)) << url;
        EXPECT_EQ(error, "untouched");
    }
    EXPECT_EQ(launched, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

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

}  // namespace
}  // namespace forecourt
