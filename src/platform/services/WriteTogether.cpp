// Journal format: a header line, then per file a line "file <name> <size> <fnv-1a 64, hex>" and
// exactly <size> bytes with a newline after them, then "end <count>". The journal is itself
// written safely (renamed into place whole), so a torn journal cannot occur; the sizes and sums
// only tell a journal damaged later on the disk from a good one.
#include "platform/services/WriteTogether.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

#include "platform/services/FileReader.h"
#include "platform/services/Log.h"

namespace forecourt {

namespace fs = std::filesystem;

namespace {

// The newline belongs to the header, so ParseJournal accepts only a first line that matches to its
// end.
constexpr std::string_view kHeader = "forecourt-journal 1\n";

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        // Unsigned overflow wraps modulo 2^64, which the hash relies on.
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits are the most a 64-bit value needs. to_chars adds no terminator and no leading
    // zeros, so the string is cut at the returned end: 255 gives "ff".
    char text[17];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, 16);
    return std::string(text, end);
}

// A name the journal may write: one file in its own folder, nothing above or beside it.
bool IsPlainName(std::string_view name) {
    // Spaces separate the fields of a file line and a newline ends it, so a name holding either
    // could not be read back.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find_first_of(" \n") == std::string_view::npos;
}

// Moves `text` past the line and its newline. Without a newline both views stay untouched, so an
// end line that lost its newline counts as cut short.
bool TakeLine(std::string_view& text, std::string_view& line) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, out, base);
    // The whole text must be the number: "12x" fails although `out` already holds 12, so callers
    // may use `out` only after true.
    return !text.empty() && error == std::errc() && parsed == end;
}

void SyncFolderOf(const fs::path& file) {
    // A bare file name has an empty parent path, which open would reject; the file then lies in
    // the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path Beside(const fs::path& journal, const std::string& name) { return journal.parent_path() / name; }

}  // namespace

std::string JournalText(const std::vector<FileContents>& files) {
    std::string text(kHeader);
    for (const FileContents& file : files) {
        // The size lets the contents hold any bytes, even a line such as "end 1", because the
        // reader skips by count. The name is written as given and must pass IsPlainName to be read
        // back.
        text += "file " + file.name + " " + std::to_string(file.bytes.size()) + " " + Hex(Fnv1a(file.bytes)) + "\n";
        text += file.bytes;
        text += '\n';
    }
    text += "end " + std::to_string(files.size()) + "\n";
    return text;
}

std::optional<std::vector<FileContents>> ParseJournal(std::string_view text, std::string& error) {
    if (!text.starts_with(kHeader)) {
        error = "not a journal";
        return std::nullopt;
    }
    text.remove_prefix(kHeader.size());
    std::vector<FileContents> files;
    std::string_view line;
    while (TakeLine(text, line)) {
        if (line.starts_with("end ")) {
            size_t count = 0;
            // The end line must agree with what was read and be the last thing in the text: after
            // two files only "end 2" with nothing behind it passes. A journal of no files is
            // refused, so callers can rely on a first entry.
            if (!ParseNumber(line.substr(4), count) || count != files.size() || !text.empty() || files.empty()) {
                error = "bad end line";
                return std::nullopt;
            }
            return files;
        }
        // file <name> <size> <sum>
        if (!line.starts_with("file ")) {
            error = "entry " + std::to_string(files.size() + 1) + " is not a file line";
            return std::nullopt;
        }
        line.remove_prefix(5);
        const size_t nameEnd = line.find(' ');
        const size_t sizeEnd = nameEnd == std::string_view::npos ? nameEnd : line.find(' ', nameEnd + 1);
        size_t size = 0;
        std::uint64_t sum = 0;
        // The order of these tests matters: the missing-space test comes first, so the pieces are
        // cut only once both positions are known.
        if (sizeEnd == std::string_view::npos || !IsPlainName(line.substr(0, nameEnd)) ||
            !ParseNumber(line.substr(nameEnd + 1, sizeEnd - nameEnd - 1), size) ||
            !ParseNumber(line.substr(sizeEnd + 1), sum, 16)) {
            error = "entry " + std::to_string(files.size() + 1) + " has a bad file line";
            return std::nullopt;
        }
        // With size 2 the text must still hold at least 3 bytes, with the newline at index 2. The
        // sum covers the contents without that newline.
        if (text.size() < size + 1 || text[size] != '\n' || Fnv1a(text.substr(0, size)) != sum) {
            error = "the contents of " + std::string(line.substr(0, nameEnd)) + " are cut short or damaged";
            return std::nullopt;
        }
        files.push_back({std::string(line.substr(0, nameEnd)), std::string(text.substr(0, size))});
        text.remove_prefix(size + 1);
    }
    error = "cut short (no end line)";
    return std::nullopt;
}

bool RemoveJournal(const fs::path& journal) {
    // A journal that is already gone counts as removed, so calling this twice does no harm.
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        Log::Warning("Cannot remove " + journal.string() + ": " + std::strerror(errno));
        return false;
    }
    // A journal that came back after a power cut would replay an old write over newer files.
    SyncFolderOf(journal);
    return true;
}

TogetherWriteResult WriteFilesTogether(const fs::path& journal, const std::vector<FileContents>& files) {
    TogetherWriteResult result;
    if (files.empty()) {
        result.first = {true, {}};
        return result;
    }
    // The journal must be in place before any of the files changes; if it cannot be written, they
    // are left alone.
    result.first = WriteFileSafely(journal, JournalText(files));
    if (!result.first) return result;
    // The journal never needs a backup: a later one replaces the earlier whole.
    ::unlink(BackupPathFor(journal).c_str());
    // This write decides the outcome: FinishInterruptedWrite compares this file with the journal
    // to choose between completing and dropping. The order of `files` therefore matters.
    result.first = WriteFileSafely(Beside(journal, files.front().name), files.front().bytes);
    if (!result.first) {
        // Nothing changed; a journal left behind is dropped at the next start all the same.
        RemoveJournal(journal);
        return result;
    }
    for (size_t i = 1; i < files.size(); ++i) {
        FileWriteResult later = WriteFileSafely(Beside(journal, files[i].name), files[i].bytes);
        if (!later) {
            // The files after this one are not tried. The result still converts to true, since the
            // first file is new, so callers must look at laterFailure as well.
            result.laterFailure = std::move(later);
            return result;
        }
    }
    RemoveJournal(journal);
    return result;
}

JournalRecovery FinishInterruptedWrite(const fs::path& journal) {
    JournalRecovery recovery;
    RemoveStaleTemporaryFiles(journal);
    // The journal holds the contents of several files, so it is allowed four times the size of
    // one.
    const FileRead read = ReadFileWithin(journal, 4 * kPlayerFileLimit);
    if (read.status == FileReadStatus::Missing) return recovery;
    if (read.status == FileReadStatus::Failed) {
        recovery.outcome = JournalRecovery::Outcome::Failed;
        recovery.message = "cannot read " + journal.string() + ": " + read.reason;
        return recovery;
    }
    // A journal that was found but not accepted by the read keeps the read's reason; otherwise
    // ParseJournal fills this in.
    std::string error = read.reason;
    std::optional<std::vector<FileContents>> files;
    if (read.ok()) files = ParseJournal(read.bytes, error);
    if (!files) {
        // Without its contents nothing can be completed; the files themselves are each whole.
        const std::optional<fs::path> aside = SetFileAside(journal);
        recovery.outcome = JournalRecovery::Outcome::SetAside;
        recovery.message = journal.string() + " is damaged (" + error + "); " +
                           (aside ? "kept as " + aside->filename().string() : std::string("could not move it aside"));
        return recovery;
    }
    const fs::path first = Beside(journal, files->front().name);
    const FileRead firstRead = ReadFileWithin(first, kPlayerFileLimit);
    // Without the first file there is no telling whether to complete or drop, so the journal stays
    // for another start.
    if (firstRead.status == FileReadStatus::Failed) {
        recovery.outcome = JournalRecovery::Outcome::Failed;
        recovery.message = "cannot read " + first.string() + ": " + firstRead.reason;
        return recovery;
    }
    // A missing first file counts as never written. When its bytes equal the journal's, the write
    // had got past it and the later files must follow.
    if (!firstRead.ok() || firstRead.bytes != files->front().bytes) {
        RemoveJournal(journal);
        recovery.outcome = JournalRecovery::Outcome::Dropped;
        recovery.message = "an interrupted write never reached " + first.string() + "; " + journal.string() +
                           " dropped, the files stay as they were";
        return recovery;
    }
    for (size_t i = 1; i < files->size(); ++i) {
        const fs::path file = Beside(journal, (*files)[i].name);
        const FileRead current = ReadFileWithin(file, kPlayerFileLimit);
        // Files that already hold the new contents are left alone, so a recovery that was itself
        // interrupted can simply run again.
        if (current.ok() && current.bytes == (*files)[i].bytes) continue;
        if (FileWriteResult written = WriteFileSafely(file, (*files)[i].bytes); !written) {
            // Returning before RemoveJournal keeps the journal, and the next start can try the
            // remaining files again.
            recovery.outcome = JournalRecovery::Outcome::Failed;
            recovery.message = "cannot complete the interrupted write of " + journal.string() + ": " + written.error;
            return recovery;
        }
    }
    RemoveJournal(journal);
    recovery.outcome = JournalRecovery::Outcome::Completed;
    recovery.message = "completed the interrupted write of " + journal.string();
    return recovery;
}

}  // namespace forecourt
