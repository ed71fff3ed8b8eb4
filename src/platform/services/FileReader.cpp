/*
 * Reads a whole regular file of limited size into memory and says why when it cannot.
 * ReadFileWithin opens the file, checks its kind and size on the open descriptor, then has
 * ReadOpenFile collect the bytes. The open and read helpers return -1 with errno set, whether the
 * system or an injected test fault caused it, so both take the same path to the result.
 */
#include "platform/services/FileReader.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace forecourt {

namespace fs = std::filesystem;

namespace {

std::mutex faultMutex;
std::optional<FileReadFault> injectedFault;

// The error a test wants this call to fail with, or 0.
int InjectedError(const fs::path& file, FileReadStep step) {
    std::lock_guard lock(faultMutex);
    // The paths are compared as written, not resolved, so "a.txt" and "./a.txt" do not match.
    if (!injectedFault || injectedFault->step != step || injectedFault->file != file || injectedFault->times <= 0) {
        return 0;
    }
    // Each retry uses up one count: with EINTR and times 2, two attempts fail and the third makes
    // the real call.
    --injectedFault->times;
    return injectedFault->error;
}

int OpenForReading(const fs::path& file) {
    for (;;) {
        if (const int error = InjectedError(file, FileReadStep::Open)) {
            errno = error;
        } else {
            // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            if (fd >= 0) return fd;
        }
        if (errno != EINTR) return -1;
    }
}

ssize_t ReadSome(int fd, const fs::path& file, char* buffer, std::size_t size) {
    for (;;) {
        if (const int error = InjectedError(file, FileReadStep::Read)) {
            errno = error;
        } else {
            const ssize_t count = ::read(fd, buffer, size);
            if (count >= 0) return count;
        }
        if (errno != EINTR) return -1;
    }
}

std::string KindOfNonRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

FileRead Outcome(FileReadStatus status, std::string reason) {
    FileRead result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

FileRead TooLarge(std::size_t size, std::size_t maxBytes) {
    return Outcome(FileReadStatus::TooLarge, "is " + SizeText(size) + ", over the limit of " + SizeText(maxBytes));
}

// Reads the open regular file to its end, never holding more than maxBytes.
FileRead ReadOpenFile(int fd, const fs::path& file, std::size_t expectedSize, std::size_t maxBytes) {
    FileRead result;
    // A size hint already checked against the limit; the loop reads until end of file, so the file
    // may have shrunk or grown since.
    result.bytes.reserve(expectedSize);
    char buffer[65536];
    for (;;) {
        const ssize_t count = ReadSome(fd, file, buffer, sizeof buffer);
        if (count < 0) return Outcome(FileReadStatus::Failed, std::strerror(errno));
        if (count == 0) break;
        // A file that grows while we read it is judged by what it has become.
        if (result.bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            // The bytes gathered so far are dropped, and the size reported is what had been
            // reached, not necessarily the file's full size.
            return TooLarge(result.bytes.size() + static_cast<std::size_t>(count), maxBytes);
        }
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    result.status = FileReadStatus::Read;
    return result;
}

}  // namespace

FileRead ReadFileWithin(const fs::path& file, std::size_t maxBytes) {
    const int fd = OpenForReading(file);
    if (fd < 0) {
        // ENOENT also covers a missing folder on the way to the file.
        return Outcome(errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed, std::strerror(errno));
    }
    struct stat info {};
    FileRead result;
    if (::fstat(fd, &info) != 0) {
        result = Outcome(FileReadStatus::Failed, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        // A folder opens for reading without error, so it is caught here and not by the open.
        result = Outcome(FileReadStatus::Failed, KindOfNonRegular(info.st_mode));
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result = TooLarge(static_cast<std::size_t>(info.st_size), maxBytes);
    } else {
        result = ReadOpenFile(fd, file, static_cast<std::size_t>(info.st_size), maxBytes);
    }
    ::close(fd);
    return result;
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kGibibyte = kMebibyte << 10;
    char text[48];
    if (bytes >= kGibibyte) {
        std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / static_cast<double>(kGibibyte));
    } else if (bytes >= kMebibyte && bytes % kMebibyte == 0) {
        // Only whole multiples are shortened; one byte over 64 MiB prints as 67108865 bytes, so it
        // cannot look equal to the limit.
        std::snprintf(text, sizeof text, "%zu MiB", bytes / kMebibyte);
    } else {
        std::snprintf(text, sizeof text, "%zu bytes", bytes);
    }
    return text;
}

// A new fault replaces the old one along with its remaining count.
void InjectFileReadFaultForTests(std::optional<FileReadFault> fault) {
    std::lock_guard lock(faultMutex);
    injectedFault = std::move(fault);
}

}  // namespace forecourt
