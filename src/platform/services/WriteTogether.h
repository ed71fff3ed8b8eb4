#pragma once
// Files that must change together (a purchase: the saved game, and the debit in the settings).
// Each file on its own is replaced safely (SafeFile), but a kill between two such writes would
// leave one new and one old. A journal closes that gap:
//  1. the journal, holding every file's new contents, is written safely beside them;
//  2. the files are written in order, each safely;
//  3. the journal is removed.
// The first file decides: at the next start, before anything reads the files, a journal whose
// first file already holds the journal's contents is completed (the later files are written from
// it), and one whose first file does not is dropped, since then none of its files had changed.
// Either way the files are all old or all new.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SafeFile.h"

namespace forecourt {

struct FileContents {
    std::string name;  // a plain file name in the journal's folder
    std::string bytes;
};

struct TogetherWriteResult {
    // Whether the first file holds its new contents, and why not.
    FileWriteResult first;
    // Set when a later file could not be written: the journal then stays, so the files still come
    // out whole at the next start, and the caller must remove it once that file is written.
    std::optional<FileWriteResult> laterFailure;
    explicit operator bool() const { return first.ok; }
};

TogetherWriteResult WriteFilesTogether(const std::filesystem::path& journal, const std::vector<FileContents>& files);

// Removes the journal and makes that durable; false (and logged) when it stays.
bool RemoveJournal(const std::filesystem::path& journal);

// The journal's text and its reading, for the start-up check and for tests.
std::string JournalText(const std::vector<FileContents>& files);
// Empty when the text is not a whole journal; `error` then says where it breaks.
std::optional<std::vector<FileContents>> ParseJournal(std::string_view text, std::string& error);

struct JournalRecovery {
    enum class Outcome { None, Completed, Dropped, SetAside, Failed } outcome = Outcome::None;
    std::string message;  // what happened, naming the journal; empty for None
};
// Run at start before the files are read. Failed means the journal (or its first file) could not
// be read at all, or a file could not be completed: nothing is known about the files' state, or
// they are still half new, and the game must not start on them.
JournalRecovery FinishInterruptedWrite(const std::filesystem::path& journal);

}  // namespace forecourt
