#pragma once
// Hostile files and a failing disk for loader tests: read faults injected through the reader's
// seam, sparse files of any size (no disk space used) and the pid of a process that has died.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/services/FileReader.h"
#include "platform/services/SafeFile.h"

namespace forecourt::testing {

// Injects a read fault for the test's lifetime.
class ScopedReadFault {
public:
    explicit ScopedReadFault(FileReadFault fault) { InjectFileReadFaultForTests(std::move(fault)); }
    ~ScopedReadFault() { InjectFileReadFaultForTests(std::nullopt); }
    ScopedReadFault(const ScopedReadFault&) = delete;
    ScopedReadFault& operator=(const ScopedReadFault&) = delete;
};

// Makes every safe write of one file fail for the test's lifetime, as a full or failing disk would.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(FileWriteFault fault) { InjectFileWriteFaultForTests(std::move(fault)); }
    ~ScopedWriteFault() { InjectFileWriteFaultForTests(std::nullopt); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// A file of `size` bytes that holds no data blocks: reading it whole would take that much memory.
inline void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size) {
    std::error_code error;
    std::filesystem::remove(file, error);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << file;
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << file;
    ::close(fd);
}

// A pid that no process has any more: what a temporary file of a killed game carries.
inline pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace forecourt::testing
