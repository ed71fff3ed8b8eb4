/*
 * Decides which saved record a run starts with and keeps the save file up to date. Load sends the
 * main file through TryRead, which sorts it into a verdict, and that verdict decides whether the
 * backup, the default record or a failure comes next. A backup that passes goes back through
 * Write, so the next start finds it under the save's own name. The methods are const and share
 * only the path and the serializer; what carries over between calls is on disk.
 */
#include "brand_save/SaveGameFile.h"

#include "brand_save/SaveSlotValidator.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

// The slot in this result is only a default-constructed record, so callers must look at the
// outcome before using it.
SaveLoadResult ReadFailure(const std::filesystem::path& file, const std::string& reason) {
    SaveLoadResult result;
    result.outcome = SaveLoadOutcome::ReadFailed;
    result.failure = UnreadableFile{file, reason};
    Log::Error("Cannot read the saved game " + result.failure->Message());
    return result;
}

}  // namespace

SaveLoadResult SaveGameFile::Load(const SaveSlot& defaultSave, std::optional<int> workerLevels,
                                  std::optional<int> stationCount) const {
    RemoveStaleTemporaryFiles(path_);
    SaveLoadResult result;
    std::string error;
    const FileVerdict main = TryRead(path_, result.slot, error, workerLevels, stationCount);
    if (main == FileVerdict::Good) {
        result.outcome = SaveLoadOutcome::Loaded;
        return result;
    }
    // Stops before the backup is tried: restoring it would write over a save that may still be
    // intact.
    if (main == FileVerdict::Failed) return ReadFailure(path_, error);
    // The damaged file has to leave the save's name first, because a restored backup is written to
    // that same path.
    if (main == FileVerdict::Damaged) {
        Log::Error(error);
        SetAside(path_);
    }

    const FileVerdict backup = TryRestoreBackup(result.slot, workerLevels, stationCount, error);
    if (backup == FileVerdict::Good) {
        result.outcome = SaveLoadOutcome::RestoredFromBackup;
        return result;
    }
    // Even with the main file missing, no default is written here, since the backup may hold the
    // only progress left.
    if (backup == FileVerdict::Failed) return ReadFailure(BackupPathFor(path_), error);
    if (main == FileVerdict::Missing) {
        Log::Warning("Can't find saved xml! Created new Save");
        Write(defaultSave);
        // The copy shares the station list with `defaultSave`; only the plain fields are separate.
        result.slot = defaultSave;
        result.outcome = SaveLoadOutcome::CreatedDefault;
        return result;
    }
    Log::Error(path_.string() + ": no readable save or backup; this run starts a new network");
    result.slot = defaultSave;
    result.outcome = SaveLoadOutcome::DefaultAfterUnreadable;
    return result;
}

SaveGameFile::FileVerdict SaveGameFile::TryRestoreBackup(SaveSlot& slot, std::optional<int> workerLevels,
                                                         std::optional<int> stationCount, std::string& error) const {
    const std::filesystem::path backup = BackupPathFor(path_);
    const FileVerdict verdict = TryRead(backup, slot, error, workerLevels, stationCount);
    if (verdict == FileVerdict::Damaged) {
        Log::Error(error);
        SetAside(backup);
    }
    if (verdict != FileVerdict::Good) return verdict;
    Log::Warning(path_.string() + ": playing the backup " + backup.filename().string() +
                 " and writing it back as the save");
    // A failed write is logged by Write and does not change the verdict: the backup is played
    // either way.
    Write(slot);
    return verdict;
}

SaveGameFile::FileVerdict SaveGameFile::TryRead(const std::filesystem::path& file, SaveSlot& slot, std::string& error,
                                                std::optional<int> workerLevels,
                                                std::optional<int> stationCount) const {
    const FileRead read = ReadFileWithin(file, kPlayerFileLimit);
    switch (read.status) {
    case FileReadStatus::Read: break;
    case FileReadStatus::Missing: return FileVerdict::Missing;
    case FileReadStatus::TooLarge: error = file.string() + ": " + read.reason; return FileVerdict::Damaged;
    // No path in the text here, because ReadFailure pairs the reason with the file.
    case FileReadStatus::Failed: error = read.reason; return FileVerdict::Failed;
    }
    // Parsing into a local record leaves the caller's `slot` untouched unless every check passes.
    SaveSlot candidate;
    std::string problem;
    if (!serializer_.Deserialize(read.bytes, candidate, problem)) {
        error = file.string() + ": " + problem;
        return FileVerdict::Damaged;
    }
    problem = SaveSlotValidator::Problem(candidate, workerLevels, stationCount);
    if (!problem.empty()) {
        error = file.string() + ": " + problem;
        return FileVerdict::Damaged;
    }
    slot = std::move(candidate);
    return FileVerdict::Good;
}

FileWriteResult SaveGameFile::Write(const SaveSlot& slot) const {
    FileWriteResult result = WriteFileSafely(path_, serializer_.Serialize(slot));
    if (!result) Log::Error("The game could not be saved: " + result.error);
    return result;
}

void SaveGameFile::SetAside(const std::filesystem::path& file) const {
    const std::optional<std::filesystem::path> aside = SetFileAside(file);
    if (aside) {
        Log::Warning(file.string() + " is kept as " + aside->filename().string() + " for inspection");
    } else {
        Log::Error(file.string() + " could not be moved aside; the next save will replace it");
    }
}

}  // namespace forecourt
