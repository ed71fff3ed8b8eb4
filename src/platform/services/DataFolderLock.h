#pragma once
// One game per data folder: two copies writing the same saved game and settings would each
// overwrite the other's purchases. The lock is an advisory lock (flock) on "forecourt.lock" in the
// folder, held for the life of the process; the system drops it when the process ends in any way,
// so a crash never leaves the folder locked, and the file itself means nothing.
#include <filesystem>
#include <optional>
#include <string>

namespace forecourt {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "forecourt.lock";
    static constexpr const char* kInUseMessage = "Forecourt is already running with this data folder";

    struct Outcome;
    // Takes the lock of `folder`. Refused (with kInUseMessage) while another process holds it; a
    // file system without locks gives a lock that holds nothing, with a warning.
    static Outcome Take(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

struct DataFolderLock::Outcome {
    std::optional<DataFolderLock> lock;
    std::string error;  // why there is no lock
};

}  // namespace forecourt
