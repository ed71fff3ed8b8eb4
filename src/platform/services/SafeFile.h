#pragma once
// Files the game writes for the player (settings, saved game, screenshots) must survive a crash or
// a full disk at any moment: write a temporary file beside the target, fsync it, rename it over the
// old one, fsync the folder. The previous good file is kept as "<name>.bak". A failed write leaves
// the old file as it was and removes the temporary file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forecourt {

struct FileWriteResult {
    bool ok = false;
    std::string error;  // what went wrong, naming the file; empty when ok
    explicit operator bool() const { return ok; }
};

// Replaces `path` with `bytes` as described above. Creates missing parent folders.
FileWriteResult WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Files whose latest WriteFileSafely in this process failed (a later success clears the entry), in
// path order: what a run must report at its end so that a lost save never passes as a clean exit.
struct FileWriteFailure {
    std::filesystem::path path;
    std::string error;
};
std::vector<FileWriteFailure> FilesWhoseLastWriteFailed();

// The backup that WriteFileSafely keeps: "<path>.bak".
std::filesystem::path BackupPathFor(const std::filesystem::path& path);

// Removes "<path>.tmp-<pid>" and "<path>.bak.tmp-<pid>" left by processes that died mid-write (a
// kill between the renames). Loaders call it when they first use the folder.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// Whole file contents, or nullopt when it does not exist or cannot be read (error says why).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Moves a damaged file aside as "<path>.unreadable-<YYYYMMDD-HHMMSS>" (with a counter if that
// exists) so the player's data is never deleted. Returns the new path, or nullopt on failure.
// `why` names other reasons to keep a file out of the way ("old" for a game started over).
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string_view why = "unreadable");

// Test hook: when set, WriteFileSafely stops after writing and syncing the temporary file and
// before the rename, as if the process died there, and reports failure ("simulated crash").
void SimulateCrashBeforeRenameForTests(bool enabled);

}  // namespace forecourt
