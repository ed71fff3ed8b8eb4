#pragma once
// Small helpers shared by the services tests: plain file access for setting up and checking
// files, and a pinned time zone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SafeFile.h"
#include "support/TempDir.h"

namespace forecourt::testing {

inline std::string ReadOrEmpty(const std::filesystem::path& file) { return ReadWholeFile(file).value_or(""); }

// Plain write for setting up a test's files; the code under test uses WriteFileSafely.
inline void WritePlainFile(const std::filesystem::path& file, std::string_view bytes) {
    FILE* stream = std::fopen(file.c_str(), "wb");
    ASSERT_NE(stream, nullptr) << file;
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fclose(stream);
}

// Pins the local time zone for one test (POSIX rule text, so no zone database is needed).
class PinnedTimeZone {
public:
    explicit PinnedTimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        Apply(rule);
    }
    ~PinnedTimeZone() {
        if (previous_) {
            Apply(previous_->c_str());
        } else {
            ::unsetenv("TZ");
            ::tzset();
        }
    }
    PinnedTimeZone(const PinnedTimeZone&) = delete;
    PinnedTimeZone& operator=(const PinnedTimeZone&) = delete;

private:
    static void Apply(const char* rule) {
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    std::optional<std::string> previous_;
};

// Central European rules: UTC+1, summer time UTC+2 from the last Sunday of March 02:00 to the last
// Sunday of October 03:00.
inline constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace forecourt::testing
