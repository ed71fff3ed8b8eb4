#include "brand_save/SaveGameFile.h"

#include <system_error>

#include "brand_save/SaveSlotValidator.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

}  // namespace

SaveLoadResult SaveGameFile::Load(const SaveSlot& defaultSave, std::optional<int> workerLevels,
                                  std::optional<int> stationCount) const {
    SaveLoadResult result;
    if (!Exists(path_)) {
        if (TryRestoreBackup(result.slot, workerLevels, stationCount)) {
            result.outcome = SaveLoadOutcome::RestoredFromBackup;
            return result;
        }
        Log::Warning("Can't find saved xml! Created new Save");
        Write(defaultSave);
        result.slot = defaultSave;
        result.outcome = SaveLoadOutcome::CreatedDefault;
        return result;
    }

    std::string error;
    if (TryRead(path_, result.slot, error, workerLevels, stationCount)) {
        result.outcome = SaveLoadOutcome::Loaded;
        return result;
    }
    Log::Error(error);
    SetAside(path_);
    if (TryRestoreBackup(result.slot, workerLevels, stationCount)) {
        result.outcome = SaveLoadOutcome::RestoredFromBackup;
        return result;
    }
    Log::Error(path_.string() + ": no readable save or backup; this run starts a new network");
    result.slot = defaultSave;
    result.outcome = SaveLoadOutcome::DefaultAfterUnreadable;
    return result;
}

bool SaveGameFile::TryRestoreBackup(SaveSlot& slot, std::optional<int> workerLevels,
                                    std::optional<int> stationCount) const {
    const std::filesystem::path backup = BackupPathFor(path_);
    if (!Exists(backup)) return false;
    std::string error;
    if (!TryRead(backup, slot, error, workerLevels, stationCount)) {
        Log::Error(error);
        SetAside(backup);
        return false;
    }
    Log::Warning(path_.string() + ": playing the backup " + backup.filename().string() +
                 " and writing it back as the save");
    Write(slot);
    return true;
}

bool SaveGameFile::TryRead(const std::filesystem::path& file, SaveSlot& slot, std::string& error,
                           std::optional<int> workerLevels, std::optional<int> stationCount) const {
    std::string readError;
    const std::optional<std::string> bytes = ReadWholeFile(file, &readError);
    if (!bytes) {
        error = readError.empty() ? file.string() + ": cannot be read" : readError;
        return false;
    }
    SaveSlot candidate;
    std::string problem;
    if (!serializer_.Deserialize(*bytes, candidate, problem)) {
        error = file.string() + ": " + problem;
        return false;
    }
    problem = SaveSlotValidator::Problem(candidate, workerLevels, stationCount);
    if (!problem.empty()) {
        error = file.string() + ": " + problem;
        return false;
    }
    slot = std::move(candidate);
    return true;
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
