#include "platform/services/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/services/Log.h"

namespace forecourt {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec: a program the game starts (the web browser) must not inherit the lock and
    // keep the folder locked after the game has ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {std::nullopt, "cannot open " + file.string() + ": " + std::strerror(errno)};
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd);
            return {std::nullopt, kInUseMessage};
        }
        // No locks on this file system (some network shares): refusing would lock the player
        // out of the game for good, so it runs unguarded and says so.
        Log::Warning("Cannot lock " + file.string() + " (" + std::strerror(error) +
                     "); a second copy of the game on this folder would not be stopped");
    }
    return {DataFolderLock(fd), {}};
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace forecourt
