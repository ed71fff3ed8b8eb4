/*
 * Keeps a bounded history of shifts and daily takings in memory and mirrors it to a tab-separated
 * text file. Current() loads the file once per data folder and hands out the one shared object;
 * AddShift, AddCollected and NoteWallet change it, trim it with Bound and write the whole file
 * again through Save. Parse reads what Serialize writes. When the existing file could be neither
 * read nor moved aside, writable_ is cleared and the history lives in memory only.
 */
#include "network/PlayStatistics.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/services/DateTime.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"

namespace forecourt {

namespace {

// Parse compares the first line with this text exactly, so changing it makes existing files count
// as damaged.
constexpr const char* kHeader = "forecourt statistics 1";

std::unique_ptr<PlayStatistics>& Loaded() {
    static std::unique_ptr<PlayStatistics> loaded;
    return loaded;
}

// The folder the loaded statistics came from: another engine on another folder reads its own.
std::string& LoadedFrom() {
    static std::string folder;
    return folder;
}

std::string TodayText() { return PlayStatistics::DayText(DateTime::Now()); }

// Names come from the designer data and the player: the characters that cut the file's fields
// are written as spaces.
std::string Field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r' || c == ';' || c == '=' || c == ',') c = ' ';
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // On the last part end is npos; the count then exceeds what is left and substr stops at
        // the end of the text. Empty parts are kept, so "a,,b" gives three, and even an empty text
        // gives one part, which is why Parse may read f[0] unchecked.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The whole text must be one int: "12x", "+5" and values too large for an int fail. "-5" passes,
// so callers that need a count test the sign themselves. On failure out may already have been
// changed, as "12x" leaves 12 in it.
bool Number(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool IsDay(const std::string& text) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-';
}

}  // namespace

// Relies on ToString beginning with the ten-character date, the form IsDay expects when the file
// is read back.
std::string PlayStatistics::DayText(const DateTime& moment) { return moment.ToString().substr(0, 10); }

// New entries are added at the back, so the oldest ones go first.
void PlayStatistics::Bound() {
    while (shifts.size() > kMaxShifts) shifts.pop_front();
    while (days.size() > kMaxDays) days.pop_front();
}

// Only the last entry is compared, as days are appended in the order they are played. A new day
// starts with the wallet of the day before, or 0 if there is none. It may push the list one past
// its limit, so callers run Bound afterwards.
DayStatistic& PlayStatistics::Today() {
    const std::string today = TodayText();
    if (days.empty() || days.back().day != today) days.push_back({today, days.empty() ? 0 : days.back().wallet, {}});
    return days.back();
}

void PlayStatistics::AddShift(ShiftStatistic shift, int wallet) {
    // The day is set here; whatever the caller put in the field is overwritten.
    shift.day = TodayText();
    shifts.push_back(std::move(shift));
    Today().wallet = wallet;
    Bound();
    Save();
}

void PlayStatistics::AddCollected(int station, int amount, int wallet) {
    if (station < 0 || station > 1000) return;
    DayStatistic& day = Today();
    // The position in the list is the station index, so gaps are filled with 0: a first collection
    // at station 3 makes four entries.
    if (day.collected.size() <= static_cast<std::size_t>(station)) day.collected.resize(static_cast<std::size_t>(station) + 1, 0);
    int& sum = day.collected[static_cast<std::size_t>(station)];
    // The limit is tested before adding, because a signed overflow is undefined. With sum
    // 2147483000 and amount 1000, sum exceeds INT32_MAX - 1000 = 2147482647 and the result stays
    // at INT32_MAX. A negative amount adds nothing.
    sum = amount > 0 && sum > INT32_MAX - amount ? INT32_MAX : sum + std::max(0, amount);
    day.wallet = wallet;
    Bound();
    Save();
}

void PlayStatistics::NoteWallet(int wallet) {
    DayStatistic& day = Today();
    if (day.wallet == wallet && days.size() > 1) return;
    day.wallet = wallet;
    Bound();
    Save();
}

// The tab before the last field is written even when its list is empty, so a shift line splits
// into 8 fields and a day line into 4, the counts Parse insists on. Attendants come out as
// "Ann=5;Bo=3".
std::string PlayStatistics::Serialize() const {
    std::string text = std::string(kHeader) + "\n";
    for (const ShiftStatistic& s : shifts) {
        text += "shift\t" + s.day + "\t" + Field(s.station) + "\t" + Field(s.location) + "\t" + std::to_string(s.score) + "\t" +
                std::to_string(s.served) + "\t" + std::to_string(s.left) + "\t";
        for (std::size_t i = 0; i < s.attendants.size(); ++i)
            text += (i ? ";" : "") + Field(s.attendants[i].name) + "=" + std::to_string(s.attendants[i].served);
        text += "\n";
    }
    for (const DayStatistic& d : days) {
        text += "day\t" + d.day + "\t" + std::to_string(d.wallet) + "\t";
        for (std::size_t i = 0; i < d.collected.size(); ++i) text += (i ? "," : "") + std::to_string(d.collected[i]);
        text += "\n";
    }
    return text;
}

// All or nothing: the first bad line ends the parse with nullopt and a message in error, and the
// records read before it are dropped.
std::optional<PlayStatistics> PlayStatistics::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        error = "line 1: not a statistics file (no \"" + std::string(kHeader) + "\")";
        return std::nullopt;
    }
    PlayStatistics stats;
    int number = 1;
    // number is captured by reference, so the message names the line being read at the time of the
    // call.
    const auto bad = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> f = Split(line, '\t');
        if (f[0] == "shift") {
            ShiftStatistic s;
            if (f.size() != 8) return bad("a shift needs 8 fields");
            s.day = f[1];
            s.station = f[2];
            s.location = f[3];
            if (!IsDay(s.day)) return bad("day '" + s.day + "' is not YYYY-MM-DD");
            if (!Number(f[4], s.score) || !Number(f[5], s.served) || !Number(f[6], s.left) || s.served < 0 || s.left < 0)
                return bad("score, served and left must be whole numbers");
            // Split would turn an empty field into one empty pair, which the name=cars test
            // rejects; a shift without attendants therefore skips the loop.
            if (!f[7].empty())
                for (const std::string& pair : Split(f[7], ';')) {
                    const std::vector<std::string> kv = Split(pair, '=');
                    ShiftStatistic::Attendant a;
                    if (kv.size() != 2 || !Number(kv[1], a.served) || a.served < 0) return bad("attendant '" + pair + "' is not name=cars");
                    a.name = kv[0];
                    s.attendants.push_back(std::move(a));
                }
            stats.shifts.push_back(std::move(s));
        } else if (f[0] == "day") {
            DayStatistic d;
            if (f.size() != 4) return bad("a day needs 4 fields");
            d.day = f[1];
            if (!IsDay(d.day)) return bad("day '" + d.day + "' is not YYYY-MM-DD");
            if (!Number(f[2], d.wallet)) return bad("wallet must be a whole number");
            if (!f[3].empty())
                for (const std::string& coins : Split(f[3], ',')) {
                    int value = 0;
                    if (!Number(coins, value) || value < 0) return bad("collected coins '" + coins + "' must be a whole number");
                    d.collected.push_back(value);
                }
            if (d.collected.size() > 1000) return bad("more stations than a network holds");
            stats.days.push_back(std::move(d));
        } else if (!line.empty()) {
            return bad("unknown record '" + f[0] + "'");
        }
    }
    // A file written by hand or by an older copy may hold more than is kept.
    stats.Bound();
    return stats;
}

std::filesystem::path PlayStatistics::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

// A change of data folder replaces the object, so a reference obtained earlier must not be kept
// across it. The folder is noted before reading, so a failed load is not tried again for the same
// folder.
PlayStatistics& PlayStatistics::Current() {
    std::unique_ptr<PlayStatistics>& loaded = Loaded();
    const std::string folder = Application::persistentDataPath();
    if (loaded && LoadedFrom() == folder) return *loaded;
    loaded = std::make_unique<PlayStatistics>();
    LoadedFrom() = folder;
    // An engine without a data folder keeps everything in memory.
    if (folder.empty()) {
        loaded->writable_ = false;
        return *loaded;
    }
    const std::filesystem::path path = FilePath();
    std::error_code exists;
    if (!std::filesystem::exists(path, exists)) {
        // Nothing yet, or a folder that cannot be looked into: nothing is known of the file.
        if (exists) loaded->writable_ = false;
        return *loaded;
    }
    std::string readError;
    const std::optional<std::string> text = ReadWholeFile(path, &readError);
    if (!text) {
        Log::Warning("statistics: cannot read " + path.string() + " (" + readError + "); shown empty and not written this run");
        loaded->writable_ = false;
        return *loaded;
    }
    std::string parseError;
    if (std::optional<PlayStatistics> parsed = Parse(*text, parseError)) {
        *loaded = std::move(*parsed);
        return *loaded;
    }
    const std::optional<std::filesystem::path> aside = SetFileAside(path);
    Log::Warning("statistics: " + path.string() + " is damaged (" + parseError + "); " +
                 (aside ? "set aside as " + aside->filename().string() : std::string("it could not be moved aside")) +
                 ", starting with empty statistics");
    // Moving the damaged file away frees its name for the next Save. If that failed, writing stays
    // off so that the old content is not replaced by an empty history.
    if (!aside) loaded->writable_ = false;
    return *loaded;
}

// Drops the object without writing it; the next Current() reads the file again.
void PlayStatistics::Unload() { Loaded().reset(); }

void PlayStatistics::Save() {
    // Only the shared object reaches the disk. One made by Parse or built separately can be
    // changed freely without touching the player's file.
    if (!writable_ || Loaded().get() != this) return;
    const FileWriteResult written = WriteFileSafely(FilePath(), Serialize());
    // A failed write is only logged: the data stays in memory, and the next Save writes all of it
    // again.
    if (!written.ok) Log::Warning("statistics: " + written.error);
}

}  // namespace forecourt
