// File format, one entry per line, so a damaged file can be reported by line:
//
//   forecourt-settings 1
//   i LocationNum=3
//   f MoneyBoxCurrentMoney_GasStation_0=12.5
//   s WheelOfFortune_TimeBasedItem=-8584975396854775808
//   end 3
//
// The letter gives the type. Keys and values escape backslash, control bytes (\n \r \t \xHH) and,
// in keys, '=' (\=), so every byte sequence round-trips and lines never break inside an entry; other
// bytes, UTF-8 included, are written as they are. Floats use the shortest text that reads back to
// the same bits. The closing "end <count>" line tells a complete file from a truncated one.
#include "platform/services/SettingsStore.h"

#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/WriteTogether.h"

namespace forecourt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Magic = "forecourt-settings";
constexpr int FormatVersion = 1;
constexpr std::string_view EndMarker = "end ";
constexpr double SecondsBetweenAutomaticSaves = 1.0;

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

void AppendEscaped(std::string& out, std::string_view text, bool escapeEquals) {
    static constexpr char hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '=' && escapeEquals) {
            out += "\\=";
        } else if (IsControlByte(byte)) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes AppendEscaped; false on a raw control byte or an escape it never writes.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsControlByte(static_cast<unsigned char>(c))) {
            return false;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '=': out += '='; break;
        case 'x': {
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

// Position of the first '=' that is not escaped, or npos.
size_t FindSeparator(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '=') {
            return i;
        }
    }
    return std::string_view::npos;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [parsedEnd, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && parsedEnd == end;
}

std::string FloatText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool ParseValue(char type, std::string_view text, SettingValue& out) {
    switch (type) {
    case 'i': {
        int number = 0;
        if (!ParseNumber(text, number)) return false;
        out = number;
        return true;
    }
    case 'f': {
        float number = 0;
        if (!ParseNumber(text, number)) return false;
        out = number;
        return true;
    }
    case 's': {
        std::string value;
        if (!Unescape(text, value)) return false;
        out = std::move(value);
        return true;
    }
    default: return false;
    }
}

bool SameValue(const SettingValue& stored, const SettingValue& value) {
    if (stored.index() != value.index()) {
        return false;
    }
    // Bitwise for floats: -0 differs from 0 in the file, and NaN equals itself.
    if (const float* storedFloat = std::get_if<float>(&stored)) {
        const float newFloat = std::get<float>(value);
        return std::memcmp(storedFloat, &newFloat, sizeof newFloat) == 0;
    }
    return stored == value;
}

// Splits off the next '\n'-terminated line; false when no complete line is left. A CR before the
// LF belongs to the line end (an editor or a copy on another system may add it); the writer
// escapes every CR inside a value, so none is lost.
bool NextLine(std::string_view& text, std::string_view& line) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return false;
    }
    line = text.substr(0, end);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    text.remove_prefix(end + 1);
    return true;
}

std::string LineError(size_t lineNumber, std::string_view what) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {}

const SettingValue* SettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const SettingValue* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string defaultValue) const {
    const SettingValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

template <class T>
void SettingsStore::Set(std::string_view key, T&& value) {
    if (sealed_) return;
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::forward<T>(value));
        MarkChanged();
        return;
    }
    // Rewriting a value with itself (the money boxes do, every frame) is no change worth a disk write.
    SettingValue& stored = found->second;
    if (!SameValue(stored, SettingValue(value))) {
        stored = std::forward<T>(value);
        MarkChanged();
    }
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (sealed_) return;
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // Assigning in place keeps the string's buffer: the per-frame moment writes allocate nothing.
        if (std::string* stored = std::get_if<std::string>(&found->second)) {
            if (*stored != value) {
                stored->assign(value);
                MarkChanged();
            }
            return;
        }
    }
    Set(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (sealed_) return;
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        MarkChanged();
    }
}

void SettingsStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        MarkChanged();
    }
}

std::vector<const SettingsStore::Entry*> SettingsStore::SortedEntries() const {
    std::vector<const Entry*> entries;
    entries.reserve(values_.size());
    for (const Entry& entry : values_) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->first < b->first; });
    return entries;
}

std::string SettingsStore::Serialize(const SettingsStore& store) {
    std::string text;
    text += Magic;
    text += ' ';
    text += std::to_string(FormatVersion);
    text += '\n';
    store.ForEach([&text](std::string_view key, const SettingValue& value) {
        static constexpr char typeLetters[] = {'i', 'f', 's'};
        text += typeLetters[value.index()];
        text += ' ';
        AppendEscaped(text, key, true);
        text += '=';
        if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else if (const float* real = std::get_if<float>(&value)) {
            text += FloatText(*real);
        } else {
            AppendEscaped(text, std::get<std::string>(value), false);
        }
        text += '\n';
    });
    text += EndMarker;
    text += std::to_string(store.size());
    text += '\n';
    return text;
}

SettingsStore::ParseResult SettingsStore::Parse(std::string_view text) {
    std::string_view line;
    if (!NextLine(text, line)) {
        return {false, text.empty() ? "the file is empty" : "no complete first line"};
    }
    const std::string expectedHeader = std::string(Magic) + ' ' + std::to_string(FormatVersion);
    if (line != expectedHeader) {
        return {false, line.starts_with(std::string(Magic) + ' ')
                           ? "unsupported version \"" + std::string(line.substr(Magic.size() + 1)) + "\""
                           : std::string("not a settings file")};
    }
    Map parsed;
    size_t lineNumber = 1;
    std::string key;
    while (NextLine(text, line)) {
        ++lineNumber;
        if (line.starts_with(EndMarker)) {
            size_t count = 0;
            if (!ParseNumber(line.substr(EndMarker.size()), count) || count != parsed.size()) {
                return {false, LineError(lineNumber, "entry count does not match")};
            }
            if (!text.empty()) {
                return {false, LineError(lineNumber + 1, "text after the end line")};
            }
            values_ = std::move(parsed);
            return {true, {}};
        }
        if (line.size() < 2 || line[1] != ' ') {
            return {false, LineError(lineNumber, "not an entry")};
        }
        const std::string_view entry = line.substr(2);
        const size_t separator = FindSeparator(entry);
        if (separator == std::string_view::npos || !Unescape(entry.substr(0, separator), key)) {
            return {false, LineError(lineNumber, "bad key")};
        }
        SettingValue value;
        if (!ParseValue(line[0], entry.substr(separator + 1), value)) {
            return {false, LineError(lineNumber, "bad value for key \"" + key + "\"")};
        }
        if (!parsed.emplace(key, std::move(value)).second) {
            return {false, LineError(lineNumber, "key \"" + key + "\" appears twice")};
        }
    }
    return {false, "the file is cut short (no end line)"};
}

SettingsStore::LoadOutcome SettingsStore::LoadFrom(const fs::path& path) {
    const FileRead read = ReadFileWithin(path, kPlayerFileLimit);
    if (read.status == FileReadStatus::Missing) {
        return LoadOutcome::Missing;
    }
    if (read.status == FileReadStatus::Failed) {
        loadFailure_ = UnreadableFile{path, read.reason};
        Log::Error("Cannot read the settings file " + loadFailure_->Message());
        return LoadOutcome::Failed;
    }
    ParseResult parsed{false, read.reason};
    if (read.ok()) {
        parsed = Parse(read.bytes);
    }
    if (parsed.ok) {
        return LoadOutcome::Loaded;
    }
    const std::optional<fs::path> aside = SetFileAside(path);
    Log::Warning("Settings file " + path.string() + " is unreadable (" + parsed.error + "); " +
                 (aside ? "kept it as " + aside->string() : std::string("could not move it aside")));
    return LoadOutcome::Damaged;
}

void SettingsStore::Load() {
    TakePendingWrite(true);
    values_.clear();
    MarkClean();
    loadFailure_.reset();
    savedText_.reset();
    if (file_.empty()) {
        return;
    }
    RemoveStaleTemporaryFiles(file_);
    const LoadOutcome main = LoadFrom(file_);
    if (main == LoadOutcome::Failed) {
        return;
    }
    if (main == LoadOutcome::Loaded) {
        savedText_ = Serialize(*this);
        return;
    }
    const fs::path backup = BackupPathFor(file_);
    const LoadOutcome fromBackup = LoadFrom(backup);
    if (fromBackup == LoadOutcome::Loaded) {
        Log::Warning("Settings read from the backup " + backup.string());
        // Written back soon, so the main file is whole again.
        dirty_ = urgent_ = true;
        return;
    }
    if (fromBackup == LoadOutcome::Failed || (main == LoadOutcome::Missing && fromBackup == LoadOutcome::Missing)) {
        return;
    }
    Log::Warning("No readable settings in " + file_.string() + " or " + backup.string() +
                 "; starting with empty settings");
}

void SettingsStore::LogFailedSave(const std::string& error) {
    // A full disk fails every second; one line per distinct failure is enough to explain it.
    if (error != lastLoggedSaveError_) {
        Log::Error("Cannot save settings: " + error);
        lastLoggedSaveError_ = error;
    }
}

void SettingsStore::TakePendingWrite(bool wait) {
    if (pending_ && !pending_->result.valid()) pending_.reset();  // moved from
    if (!pending_) return;
    if (!wait && pending_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const FileWriteResult result = pending_->result.get();
    std::string text = std::move(pending_->text);
    pending_.reset();
    if (result) {
        Written(std::move(text));
    } else {
        // What memory holds was never written (unless a later change was, which Save checks).
        savedText_.reset();
        dirty_ = urgent_ = true;
        LogFailedSave(result.error);
    }
}

void SettingsStore::FinishPendingWrite() { TakePendingWrite(true); }

void SettingsStore::Written(std::string text) {
    savedText_ = std::move(text);
    lastLoggedSaveError_.clear();
    if (removeAfterWrite_) {
        RemoveJournal(*removeAfterWrite_);
        removeAfterWrite_.reset();
    }
}

std::string SettingsStore::TextToWrite() {
    TakePendingWrite(true);
    return Serialize(*this);
}

void SettingsStore::NoteWritten(const std::string& text) {
    if (Serialize(*this) == text) MarkClean();
    Written(text);
}

void SettingsStore::RemoveAfterNextWrite(fs::path file) { removeAfterWrite_ = std::move(file); }

// A write costs two fsyncs and turns the backup over; one that would put the same bytes on disk
// again (a quit after a session that changed nothing, a value set and set back) is skipped.
FileWriteResult SettingsStore::Save() {
    TakePendingWrite(true);
    if (loadFailure_) {
        return {false, "settings not saved: " + loadFailure_->Message()};
    }
    if (file_.empty()) {
        MarkClean();
        return {true, {}};
    }
    std::string text = Serialize(*this);
    if (!dirty_ || (savedText_ && *savedText_ == text)) {
        MarkClean();
        return {true, {}};
    }
    FileWriteResult result = WriteFileSafely(file_, text);
    if (result) {
        MarkClean();
        Written(std::move(text));
    } else {
        LogFailedSave(result.error);
    }
    return result;
}

// Changes made during a frame wait for the flush a second later, so a burst of sets (a fresh
// profile filling in its defaults) costs one write, and none lands in the frame that made the
// change. Routine changes (the money boxes' moments) alone wait a minute.
void SettingsStore::SaveIfDue(double realSeconds) {
    TakePendingWrite(false);
    // A store whose file could not be read never replaces it (see Save).
    if (!dirty_ || pending_ || loadFailure_) {
        return;
    }
    // A clock that went back (a new engine run) counts as due rather than blocking saves.
    const auto aSecondSince = [realSeconds](const std::optional<double>& since) {
        return !since || realSeconds < *since || realSeconds - *since >= SecondsBetweenAutomaticSaves;
    };
    if (!urgent_) {
        // Routine changes alone: a minute after the later of their start and the last write.
        if (!routineSince_) routineSince_ = realSeconds;
        const double since = std::max(*routineSince_, lastSaveAttempt_.value_or(*routineSince_));
        if (realSeconds >= since && realSeconds - since < kSecondsBetweenRoutineSaves) return;
    } else {
        if (!dirtySince_) dirtySince_ = realSeconds;
        if (!aSecondSince(dirtySince_) || !aSecondSince(lastSaveAttempt_)) {
            return;
        }
    }
    lastSaveAttempt_ = realSeconds;
    MarkClean();
    std::string text = Serialize(*this);
    if (file_.empty() || (savedText_ && *savedText_ == text)) {
        return;
    }
    PendingWrite write;
    write.text = text;
    write.result = std::async(std::launch::async, [file = file_, bytes = std::move(text)] {
        return WriteFileSafely(file, bytes);
    });
    pending_ = std::move(write);
}

}  // namespace forecourt
