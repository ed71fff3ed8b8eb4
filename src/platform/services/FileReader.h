#pragma once
// Reading a file the game did not just make itself: the player's settings and saved game (after
// any crash, any disk, any tool), designer data and input scripts. Two questions matter to every
// caller and are kept apart here:
//  - was the content read whole? Only then can it be judged, and only bad content is damage;
//  - could it not be read at all (EIO, EACCES, EMFILE, ENOMEM, not a regular file, ...)? That says
//    nothing about the content, so nobody may set the file aside or write over it because of it.
// A file is never read beyond its kind's size limit, and only regular files are read, so a huge
// file, /dev/zero or a FIFO cannot exhaust memory or block the game. EINTR is retried.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace forecourt {

inline constexpr std::size_t kMebibyte = std::size_t{1} << 20;
// Size limits by kind: far above anything the game writes or ships, far below what hurts.
inline constexpr std::size_t kPlayerFileLimit = 64 * kMebibyte;  // settings and saved game
inline constexpr std::size_t kDataFileLimit = 64 * kMebibyte;
inline constexpr std::size_t kScriptFileLimit = 16 * kMebibyte;

enum class FileReadStatus {
    Read,      // `bytes` hold the whole file
    Missing,   // there is no file of that name
    TooLarge,  // a regular file over the limit: its content cannot be one the game wrote
    Failed,    // it could not be read; nothing is known about its content
};

// A file that could not be read, for messages and the message screen.
struct UnreadableFile {
    std::filesystem::path file;
    std::string reason;  // "Input/output error", "is a folder, not a file", ...
    std::string Message() const { return file.string() + ": " + reason; }
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Failed;
    std::string bytes;
    std::string reason;  // why it is not Read, without the file name; empty when Read
    bool ok() const { return status == FileReadStatus::Read; }
};

FileRead ReadFileWithin(const std::filesystem::path& file, std::size_t maxBytes);

// "64 MiB", "3.0 GiB", "67108865 bytes": sizes in messages, exact where a limit is near.
std::string SizeText(std::size_t bytes);

// Test seam: makes the next `times` open (or read) calls on `file` fail with `error`, as a failing
// disk, a full descriptor table or a signal would. Cleared with nullopt.
enum class FileReadStep { Open, Read };
struct FileReadFault {
    std::filesystem::path file;
    FileReadStep step = FileReadStep::Open;
    int error = 0;
    int times = 1;
};
void InjectFileReadFaultForTests(std::optional<FileReadFault> fault);

}  // namespace forecourt
