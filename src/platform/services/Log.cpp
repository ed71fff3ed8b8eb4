/*
 * Writes each accepted line to stderr, to an optional file and to the registered sinks. The Log
 * calls share one LogState and hold its mutex while they use it, so lines from several threads do
 * not mix and settings change only between lines. The capturing sink registers itself on
 * construction and leaves on destruction.
 */
#include "platform/services/Log.h"

#include <algorithm>
#include <cstdio>

namespace forecourt {

namespace {

struct LogState {
    // Not recursive and held while sinks run, so a sink's Write must not call Log.
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool stderrEnabled = true;
    std::FILE* file = nullptr;
    // Borrowed pointers: a sink has to be removed before it is destroyed.
    std::vector<LogSink*> sinks;
};

// Never destroyed: lines logged from other objects' destructors at exit must still find the log.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

std::string FormatLine(LogLevel level, std::string_view text) {
    std::string line;
    // 12 covers the brackets, the space, the newline and the longest name, "warning", which
    // together need 11.
    line.reserve(text.size() + 12);
    line += '[';
    line += LogLevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    return line;
}

void WriteTo(std::FILE* stream, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    // Flushed per line so a crash right after keeps the line that explains it.
    std::fflush(stream);
}

}  // namespace

bool ParseLogLevel(std::string_view text, LogLevel& out) {
    // Matching against LogLevelName keeps reading and printing in step. Names must match exactly,
    // in lower case, and a new level has to be added to this list.
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        if (text == LogLevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
    }
    return "unknown";
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Off is the highest value and would pass the comparison, so it is refused by itself; as the
    // set level it stops even Error.
    if (level == LogLevel::Off || level < state.level) {
        return;
    }
    const std::string line = FormatLine(level, text);
    if (state.stderrEnabled) {
        WriteTo(stderr, line);
    }
    if (state.file) {
        WriteTo(state.file, line);
    }
    // Sinks get the bare text, without the level prefix and newline.
    const LogLine record{level, std::string(text)};
    for (LogSink* sink : state.sinks) {
        sink->Write(record);
    }
}

void Log::SetLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

LogLevel Log::Level() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.level;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

bool Log::SetLogFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is closed first, so if the new one cannot be opened, no file is logged to.
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    // "e": close-on-exec, so programs we start (the URL opener) do not inherit the log.
    state.file = std::fopen(path.c_str(), "ae");
    return state.file != nullptr;
}

void Log::AddSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Null is ignored, and a sink added twice still gets each line once.
    if (sink && std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end()) {
        state.sinks.push_back(sink);
    }
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

CapturingLogSink::CapturingLogSink() { Log::AddSink(this); }

// RemoveSink waits for the mutex, so no line is being delivered to this sink once it returns.
CapturingLogSink::~CapturingLogSink() { Log::RemoveSink(this); }

void CapturingLogSink::Write(const LogLine& line) { lines_.push_back(line); }

// Case matters, and an empty text matches any line of the level.
bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int CapturingLogSink::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace forecourt
