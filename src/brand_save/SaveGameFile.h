#pragma once
// The saved-game file on disk and what happens when it is missing or damaged.
//
// Writing goes through WriteFileSafely: a temporary file beside the save, synced, renamed over the
// old one, the folder synced, the previous good file kept as "<name>.bak". A crash or a full disk
// at any moment leaves either the old or the new save whole.
//
// Reading never throws the player's progress away: a file that cannot be read, or that breaks the
// rules the game indexes by, is logged, moved aside ("<name>.unreadable-<time>") and the backup is
// tried; a readable backup is played and written back as the save. Only when neither is readable
// does the run play the starting network. A first start (no save, no backup) writes the starting
// record at once. Only content that was read whole is judged: a file that cannot be read at all
// (a disk error, no permission) is left as it is and reported, and nothing is played or written.
#include <filesystem>
#include <optional>
#include <string>

#include "brand_save/SaveSlot.h"
#include "brand_save/SaveSlotSerializer.h"
#include "platform/services/FileReader.h"
#include "platform/services/SafeFile.h"

namespace forecourt {

enum class SaveLoadOutcome {
    Loaded,                  // the save itself
    RestoredFromBackup,      // the save was missing or unreadable; its backup was played
    CreatedDefault,          // first start: the starting record was written
    DefaultAfterUnreadable,  // neither the save nor its backup held a readable record
    ReadFailed,              // a file could not be read at all: the game must not go on
};

struct SaveLoadResult {
    SaveSlot slot;
    SaveLoadOutcome outcome = SaveLoadOutcome::Loaded;
    std::optional<UnreadableFile> failure;  // set with ReadFailed
};

class SaveGameFile {
public:
    explicit SaveGameFile(std::filesystem::path path, SaveSlotSerializer serializer = {})
        : path_(std::move(path)), serializer_(serializer) {}

    // `defaultSave` is played when there is nothing to read; `workerLevels` (the staff table's
    // rows, when known) bounds the station levels a save may hold.
    // `stationCount` (the map's markers, when known) is the number of stations a save must hold.
    SaveLoadResult Load(const SaveSlot& defaultSave, std::optional<int> workerLevels = std::nullopt,
                        std::optional<int> stationCount = std::nullopt) const;
    // Logs why when the write fails; the previous save is then untouched.
    FileWriteResult Write(const SaveSlot& slot) const;

    enum class FileVerdict {
        Good,     // read and checked: the record is in `slot`
        Missing,  // no such file
        Damaged,  // read whole (or too large to read) and not a valid save
        Failed,   // could not be read; nothing is known about its content
    };
    // Reads and checks one file; anything but Good says why in `error`.
    FileVerdict TryRead(const std::filesystem::path& file, SaveSlot& slot, std::string& error,
                        std::optional<int> workerLevels, std::optional<int> stationCount = std::nullopt) const;

    const std::filesystem::path& path() const { return path_; }

private:
    // Good when the backup was played and written back; Damaged ones are set aside.
    FileVerdict TryRestoreBackup(SaveSlot& slot, std::optional<int> workerLevels, std::optional<int> stationCount,
                                 std::string& error) const;
    void SetAside(const std::filesystem::path& file) const;

    std::filesystem::path path_;
    SaveSlotSerializer serializer_;
};

}  // namespace forecourt
