#include "shell/NewGame.h"

#include <system_error>

#include "platform/services/FileReader.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"
#include "platform/services/WriteTogether.h"

namespace forecourt::new_game {

namespace {

// The settings store's file, the saved game's, a purchase's journal and the play statistics, as
// their owners name them: a new game starts with none of the old one's history either.
constexpr const char* kGameFiles[] = {"GasStation.xml", "settings", "purchase.journal", "statistics"};

MoveResult MoveFiles(const std::filesystem::path& dataDir) {
    MoveResult result;
    for (const std::filesystem::path& file : FilesOfTheGame(dataDir)) {
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        std::optional<std::filesystem::path> aside = SetFileAside(file, "old");
        if (!aside) {
            result.error = "cannot move " + file.string() + " aside";
            return result;
        }
        Log::Info("New game: " + file.string() + " kept as " + aside->string());
        result.movedTo.push_back(*aside);
    }
    result.ok = true;
    return result;
}

}  // namespace

std::vector<std::filesystem::path> FilesOfTheGame(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> files;
    for (const char* name : kGameFiles) {
        files.push_back(dataDir / name);
        files.push_back(dataDir / (std::string(name) + ".bak"));
    }
    return files;
}

MoveResult MoveAside(const std::filesystem::path& dataDir) {
    const std::filesystem::path journal = dataDir / kJournalName;
    if (const FileWriteResult written = WriteFileSafely(journal, "forecourt-new-game 1\n"); !written) {
        MoveResult result;
        result.error = "cannot start over: " + written.error;
        return result;
    }
    MoveResult result = MoveFiles(dataDir);
    // A move that failed leaves the journal: the next start tries again, rather than playing
    // what is left of the old game.
    if (result.ok) RemoveJournal(journal);
    return result;
}

MoveResult FinishInterrupted(const std::filesystem::path& dataDir) {
    const std::filesystem::path journal = dataDir / kJournalName;
    RemoveStaleTemporaryFiles(journal, true);
    std::error_code error;
    // Its presence is all it says; its content is not needed.
    if (!std::filesystem::exists(journal, error)) {
        MoveResult none;
        none.ok = !error || error == std::errc::no_such_file_or_directory;
        if (!none.ok) none.error = "cannot look for " + journal.string() + ": " + error.message();
        return none;
    }
    Log::Warning("A New game was interrupted; finishing it");
    MoveResult result = MoveFiles(dataDir);
    if (result.ok) RemoveJournal(journal);
    return result;
}

}  // namespace forecourt::new_game
