#pragma once
// Files the game writes for the player (settings, saved game, screenshots) must survive a crash or
// a full disk at any moment: write a temporary file beside the target, fsync it, rename it over the
// old one, fsync the folder. The previous good file is kept as "<name>.bak". A failed write leaves
// the old file as it was and removes the temporary file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forecourt {

struct FileWriteResult {
    FileWriteResult() = default;
    FileWriteResult(bool ok, std::string error, std::string cause = {})
        : ok(ok), error(std::move(error)), cause(std::move(cause)) {}
    bool ok = false;
    std::string error;  // what went wrong, naming the file; empty when ok
    std::string cause;  // the system's own words for it ("No space left on device"), for the player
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
// kill between the renames). Loaders call it when they first use the folder. With `anyPid` the
// files of living pids go too: for the one process that holds the data folder's lock, every such
// file is left over, even one whose pid the system has since given to another process or to this
// one. A folder that cannot be listed only costs the clean-up (a warning), never the game.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path, bool anyPid = false);

// Whole file contents, or nullopt when it does not exist or cannot be read (error says why).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Moves a damaged file aside as "<path>.unreadable-<YYYYMMDD-HHMMSS>" (with a counter if that
// exists) so the player's data is never deleted. Returns the new path, or nullopt on failure.
// `why` names other reasons to keep a file out of the way ("old" for a game started over).
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string_view why = "unreadable");

// Test hook: when set, WriteFileSafely stops after writing and syncing the temporary file and
// before the rename, as if the process died there, and reports failure ("simulated crash").
void SimulateCrashBeforeRenameForTests(bool enabled);

// Test seam: WriteFileSafely of `file` fails with `error` when it writes the temporary file, as a
// full disk would. Cleared with nullopt.
struct FileWriteFault {
    std::filesystem::path file;
    int error = 0;
};
void InjectFileWriteFaultForTests(std::optional<FileWriteFault> fault);

}  // namespace forecourt
