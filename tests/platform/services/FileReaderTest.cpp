/*
 * Checks a reader that returns a whole file, or a status with a reason, and takes a byte limit
 * from its caller. The tests build real files, folders, pipes and links in a temporary folder, and
 * inject errors into the open and read steps. Missing, TooLarge and Failed are kept apart so
 * callers can tell an absent file from one that could not be read.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "ServicesTestHelpers.h"
#include "platform/services/FileReader.h"
#include "support/FileFaults.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;
using testing::MakeSparseFile;
using testing::ScopedReadFault;
using testing::WritePlainFile;

class FileReaderTest : public ::testing::Test {
protected:
    // This must stay declared before the path below, whose initializer uses it.
    testing::TempDir folder;
    fs::path file = folder / "settings";
};

TEST_F(FileReaderTest, ARegularFileIsReadWhole) {
    // The explicit length keeps the bytes after the embedded NUL. Reading with a limit of exactly
    // 6 also shows that the limit is inclusive.
    const std::string bytes("a\0b\r\n\xff", 6);
    WritePlainFile(file, bytes);
    const FileRead read = ReadFileWithin(file, 6);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_TRUE(read.reason.empty());
}

TEST_F(FileReaderTest, WhatIsNotAReadableRegularFileSaysWhyWithoutReading) {
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    // The link exists but its target does not, and since opening follows links this counts as
    // Missing, like a plain absent file.
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    const struct {
        fs::path path;
        FileReadStatus status;
        const char* reason;
    } cases[] = {
        {folder / "absent", FileReadStatus::Missing, std::strerror(ENOENT)},
        {folder / "dangling", FileReadStatus::Missing, std::strerror(ENOENT)},
        {folder / "folder", FileReadStatus::Failed, "is a folder, not a file"},
        // Opening must not wait for a writer that never comes.
        {folder / "fifo", FileReadStatus::Failed, "is a pipe, not a file"},
        {"/dev/zero", FileReadStatus::Failed, "is a device, not a file"},
    };
    // The reason is compared exactly, so it can be shown to a user as it is. /dev/zero has no end,
    // so its type has to be noticed before reading starts.
    for (const auto& c : cases) {
        const FileRead read = ReadFileWithin(c.path, kScriptFileLimit);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
    }
}

TEST_F(FileReaderTest, AFileOverTheLimitIsRefusedBeforeReading) {
    // 3 GiB: read whole, it would take seconds and gigabytes.
    MakeSparseFile(file, std::uintmax_t{3} << 30);
    const FileRead huge = ReadFileWithin(file, kPlayerFileLimit);
    EXPECT_EQ(huge.status, FileReadStatus::TooLarge);
    EXPECT_EQ(huge.reason, "is 3.0 GiB, over the limit of 64 MiB");

    // One byte over is refused, and exactly the limit is read in full.
    MakeSparseFile(file, kPlayerFileLimit + 1);
    EXPECT_EQ(ReadFileWithin(file, kPlayerFileLimit).status, FileReadStatus::TooLarge);
    MakeSparseFile(file, kPlayerFileLimit);
    EXPECT_EQ(ReadFileWithin(file, kPlayerFileLimit).bytes.size(), kPlayerFileLimit);
}

TEST_F(FileReaderTest, ErrorsThatSayNothingAboutTheContentAreFailures) {
    WritePlainFile(file, "good");
    for (const FileReadStep step : {FileReadStep::Open, FileReadStep::Read}) {
        // These describe the system or the permissions, not the file's bytes. Reporting them as
        // Missing or as an empty file could lead a caller to replace good data.
        for (const int error : {EIO, EACCES, EMFILE, ENOMEM, ENFILE}) {
            ScopedReadFault fault({file, step, error});
            const FileRead read = ReadFileWithin(file, 100);
            EXPECT_EQ(read.status, FileReadStatus::Failed) << std::strerror(error);
            EXPECT_EQ(read.reason, std::strerror(error));
            // A second read succeeds, so the failure was not remembered and the file itself was
            // not touched.
            EXPECT_EQ(ReadFileWithin(file, 100).bytes, "good") << "the fault was one call only";
        }
    }
}

TEST_F(FileReaderTest, AnInterruptedCallIsRetried) {
    WritePlainFile(file, "good");
    for (const FileReadStep step : {FileReadStep::Open, FileReadStep::Read}) {
        // EINTR only means a signal cut the call short, so unlike the errors above it must not
        // reach the caller.
        ScopedReadFault fault({file, step, EINTR, 3});
        const FileRead read = ReadFileWithin(file, 100);
        EXPECT_EQ(read.status, FileReadStatus::Read);
        EXPECT_EQ(read.bytes, "good");
    }
}

}  // namespace
}  // namespace forecourt
