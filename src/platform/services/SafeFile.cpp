// How a write stays safe:
//  1. the bytes go to "<name>.tmp-<pid>" beside the target and are fsynced, so a crash leaves at
//     worst a stray temporary file, which nothing ever reads;
//  2. the current file gets a second name, "<name>.bak", through a hard link that is itself renamed
//     into place, so the backup is always some complete earlier version and never half-written;
//  3. rename() puts the new file over the old one atomically, and an fsync of the folder makes the
//     renames durable.
// Every failure before step 3 removes the temporary file and leaves the target untouched.
// Temporary files left by a process that died are removed when a loader first uses the folder
// and after every successful write.
#include "platform/services/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/Clock.h"
#include "platform/services/Log.h"

namespace forecourt {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> simulateCrashBeforeRename{false};

std::mutex writeFaultMutex;
std::optional<FileWriteFault> writeFault;

std::optional<int> InjectedWriteError(const fs::path& target) {
    std::lock_guard lock(writeFaultMutex);
    if (writeFault && writeFault->file == target) return writeFault->error;
    return std::nullopt;
}

std::mutex failedWritesMutex;
std::map<fs::path, std::string> failedWrites;

void RememberWriteOutcome(const fs::path& path, const FileWriteResult& result) {
    std::lock_guard lock(failedWritesMutex);
    if (result) {
        failedWrites.erase(path);
    } else {
        failedWrites[path] = result.error;
    }
}

FileWriteResult WriteFileSafelyOnce(const fs::path& path, std::string_view bytes);

std::string ErrnoText(int error) { return std::strerror(error); }

FileWriteResult Failure(std::string_view what, const fs::path& file, int error) {
    return {false, std::string(what) + " " + file.string() + ": " + ErrnoText(error), ErrnoText(error)};
}

FileWriteResult Success() { return {true, {}}; }

std::string TempSuffix() { return ".tmp-" + std::to_string(::getpid()); }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Creates `file` with `bytes` and syncs it; on failure the file is removed again.
FileWriteResult WriteSyncedFile(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failure("cannot create", file, errno);
    }
    FileWriteResult result = Success();
    if (!WriteAll(fd, bytes)) {
        result = Failure("cannot write", file, errno);
    } else if (::fsync(fd) != 0) {
        result = Failure("cannot sync", file, errno);
    }
    // close() can report a delayed write error (NFS, full quota); it counts as a failed write.
    if (::close(fd) != 0 && result.ok) {
        result = Failure("cannot close", file, errno);
    }
    if (!result.ok) {
        ::unlink(file.c_str());
    }
    return result;
}

FileWriteResult SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Failure("cannot open folder", folder, errno);
    }
    FileWriteResult result = Success();
    // Some file systems cannot sync a folder at all (EINVAL); there is nothing more to do there.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        result = Failure("cannot sync folder", folder, errno);
    }
    ::close(fd);
    return result;
}

// Points "<path>.bak" at the current contents of `path`. A hard link shares the old file's data,
// which the coming rename no longer touches; where links are not supported, a synced copy does.
FileWriteResult KeepBackup(const fs::path& path) {
    const fs::path backup = BackupPathFor(path);
    const fs::path pending = WithSuffix(backup, TempSuffix());
    ::unlink(pending.c_str());
    if (::link(path.c_str(), pending.c_str()) != 0) {
        const int linkError = errno;
        std::string error;
        const std::optional<std::string> bytes = ReadWholeFile(path, &error);
        if (!bytes) {
            return Failure("cannot keep backup of", path, linkError);
        }
        FileWriteResult copied = WriteSyncedFile(pending, *bytes);
        if (!copied) {
            return copied;
        }
    }
    if (::rename(pending.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        ::unlink(pending.c_str());
        return Failure("cannot rename backup", backup, error);
    }
    return Success();
}

bool IsRegularFile(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A pid that no longer runs cannot finish its write; its temporary file is garbage.
bool IsLeftByDeadProcess(std::string_view pidText) {
    if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string_view::npos ||
        pidText.size() > 9) {
        return false;
    }
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(pidText)));
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::string AsideStamp() {
    const DateTime now = Clock::Now().ToLocalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

// Moves `from` to `to` unless `to` exists. link+unlink never replaces an existing file; where hard
// links are not supported, an existence check before rename() does nearly as well.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, int& error) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    error = errno;
    if (error == EEXIST) {
        return false;
    }
    std::error_code ignored;
    if (fs::exists(to, ignored)) {
        error = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    error = errno;
    return false;
}

}  // namespace

fs::path BackupPathFor(const fs::path& path) { return WithSuffix(path, ".bak"); }

FileWriteResult WriteFileSafely(const fs::path& path, std::string_view bytes) {
    FileWriteResult result = WriteFileSafelyOnce(path, bytes);
    RememberWriteOutcome(path, result);
    return result;
}

std::vector<FileWriteFailure> FilesWhoseLastWriteFailed() {
    std::lock_guard lock(failedWritesMutex);
    std::vector<FileWriteFailure> failures;
    for (const auto& [path, error] : failedWrites) {
        failures.push_back({path, error});
    }
    return failures;
}

namespace {

FileWriteResult WriteFileSafelyOnce(const fs::path& path, std::string_view bytes) {
    const fs::path folder = FolderOf(path);
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
        return {false, "cannot create folder " + folder.string() + ": " + folderError.message(), folderError.message()};
    }
    const fs::path temp = WithSuffix(path, TempSuffix());
    if (const std::optional<int> injected = InjectedWriteError(path)) return Failure("cannot write", temp, *injected);
    if (FileWriteResult written = WriteSyncedFile(temp, bytes); !written) {
        return written;
    }
    if (simulateCrashBeforeRename) {
        return {false, "simulated crash before renaming " + temp.string()};
    }
    if (IsRegularFile(path)) {
        // Without a backup the write still goes ahead: the new data is what the player has now.
        if (FileWriteResult backup = KeepBackup(path); !backup) {
            Log::Warning("No backup kept: " + backup.error);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("cannot replace", path, error);
    }
    // The new file is in place and readable; only its survival of a power cut is in doubt.
    if (FileWriteResult synced = SyncFolder(folder); !synced) {
        Log::Warning("Wrote " + path.string() + " but " + synced.error);
    }
    RemoveStaleTemporaryFiles(path);
    return Success();
}

}  // namespace

// The file's and its backup's temporary files lie in the same folder: one walk finds both. The
// walk steps with an error code: a folder that fails mid-listing (EIO from the disk) ends the walk
// with a warning instead of an exception out of a save.
void RemoveStaleTemporaryFiles(const fs::path& path, bool anyPid) {
    const std::string prefixes[] = {path.filename().string() + ".tmp-", BackupPathFor(path).filename().string() + ".tmp-"};
    const fs::path folder = FolderOf(path);
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (!name.starts_with(prefix)) continue;
            const std::string_view pid = std::string_view(name).substr(prefix.size());
            const bool isPid = !pid.empty() && pid.find_first_not_of("0123456789") == std::string_view::npos;
            if ((anyPid && isPid) || IsLeftByDeadProcess(pid)) {
                std::error_code ignored;
                fs::remove(entry->path(), ignored);
            }
            break;
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("Cannot list " + folder.string() + " to remove left-over temporary files: " + error.message());
    }
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) {
            *error = "cannot open " + path.string() + ": " + ErrnoText(errno);
        }
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (error) {
                *error = "cannot read " + path.string() + ": " + ErrnoText(errno);
            }
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return bytes;
}

std::optional<fs::path> SetFileAside(const fs::path& path, std::string_view why) {
    const fs::path stamped = WithSuffix(path, "." + std::string(why) + "-" + AsideStamp());
    constexpr int MaxAttempts = 1000;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const fs::path aside = attempt == 0 ? stamped : WithSuffix(stamped, "-" + std::to_string(attempt));
        int error = 0;
        if (MoveWithoutReplacing(path, aside, error)) {
            SyncFolder(FolderOf(path));
            return aside;
        }
        if (error != EEXIST) {
            Log::Warning("Cannot set aside " + path.string() + ": " + ErrnoText(error));
            return std::nullopt;
        }
    }
    Log::Warning("Cannot set aside " + path.string() + ": too many files set aside already");
    return std::nullopt;
}

void SimulateCrashBeforeRenameForTests(bool enabled) { simulateCrashBeforeRename = enabled; }

void InjectFileWriteFaultForTests(std::optional<FileWriteFault> fault) {
    std::lock_guard lock(writeFaultMutex);
    writeFault = std::move(fault);
}

}  // namespace forecourt
