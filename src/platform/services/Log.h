#pragma once
// The engine's log: info, warning and error lines to stderr and to a log file, plus any number of
// extra sinks (tests add a capturing sink and assert on what was logged).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace forecourt {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Parses "debug", "info", "warning", "error", "off"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);
std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level go nowhere (default Info). Sinks see what passes the level.
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    // stderr output can be switched off (tests keep their output quiet); on by default.
    static void SetStderrEnabled(bool enabled);
    // Appends every line to this file as well; an empty path closes it. Returns false (and
    // keeps logging to the other sinks) when the file cannot be opened.
    static bool SetLogFile(const std::string& path);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

// Records every line while it lives; for tests.
class CapturingLogSink : public LogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(const LogLine& line) override;
    const std::vector<LogLine>& lines() const { return lines_; }
    // True when some line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

}  // namespace forecourt
