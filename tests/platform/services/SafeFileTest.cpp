/*
 * Checks file replacement that leaves either the old content or the new, never a mixture. New
 * bytes go to a temporary file beside the target, named with the process id, and a rename then
 * puts it in place while the previous version is kept as a backup. The tests break this at
 * different steps: before the rename, while creating the temporary file and halfway through
 * writing. They also cover reading a file whole and setting a damaged one aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ServicesTestHelpers.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;
using testing::ReadOrEmpty;
using testing::WritePlainFile;

class SafeFileTest : public ::testing::Test {
protected:
    SafeFileTest() { Log::SetStderrEnabled(false); }
    ~SafeFileTest() override {
        // The crash switch and the clock are global, so they are cleared here even when a test
        // stops early at a failed assertion.
        SimulateCrashBeforeRenameForTests(false);
        Clock::Reset();
        Log::SetStderrEnabled(true);
    }

    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before being
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempDir folder;
    fs::path file = folder / "settings";
};

TEST_F(SafeFileTest, ReplacingKeepsThePreviousVersionAsBackup) {
    ASSERT_TRUE(WriteFileSafely(file, "one"));
    // The first write has nothing to replace, so no backup appears.
    EXPECT_FALSE(fs::exists(BackupPathFor(file)));
    ASSERT_TRUE(WriteFileSafely(file, "two"));
    ASSERT_TRUE(WriteFileSafely(file, "three"));
    EXPECT_EQ(ReadOrEmpty(file), "three");
    // Only one generation is kept: after three writes the backup holds the second, and "one" is
    // gone.
    EXPECT_EQ(ReadOrEmpty(BackupPathFor(file)), "two");
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"settings", "settings.bak"}));
}

TEST_F(SafeFileTest, CreatesMissingFoldersAndWritesAnyBytes) {
    const fs::path nested = folder / "a" / "b" / "GasStation.xml";
    const std::string bytes("x\0y\n\xff", 5);
    ASSERT_TRUE(WriteFileSafely(nested, bytes));
    EXPECT_EQ(ReadOrEmpty(nested), bytes);
    ASSERT_TRUE(WriteFileSafely(nested, ""));
    // ReadOrEmpty cannot tell an empty file from a missing one. ReadWholeFile can, since it
    // returns an optional.
    EXPECT_EQ(ReadWholeFile(nested), std::optional<std::string>(""));
}

TEST_F(SafeFileTest, CrashBeforeRenameLeavesOldFileWholeAndNextWriteRecovers) {
    ASSERT_TRUE(WriteFileSafely(file, "good"));
    SimulateCrashBeforeRenameForTests(true);
    const FileWriteResult crashed = WriteFileSafely(file, "half-done");
    EXPECT_FALSE(crashed);
    EXPECT_NE(crashed.error.find("simulated crash"), std::string::npos);
    // The rename is the step that makes new content visible, so stopping just before it leaves the
    // old file complete.
    EXPECT_EQ(ReadOrEmpty(file), "good");

    SimulateCrashBeforeRenameForTests(false);
    ASSERT_TRUE(WriteFileSafely(file, "better"));
    EXPECT_EQ(ReadOrEmpty(file), "better");
    EXPECT_EQ(ReadOrEmpty(BackupPathFor(file)), "good");
    // Nothing from the interrupted attempt remains beside the file and its backup once a write has
    // succeeded.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"settings", "settings.bak"}));
}

TEST_F(SafeFileTest, TempFileOfADeadProcessIsIgnoredThenRemoved) {
    // The child exits at once and is then waited for, which gives a process id that no longer
    // belongs to anything. Without the wait it would linger as a zombie and still look alive. It
    // leaves through _exit so that it does not run the test program's own cleanup.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    const fs::path stale = folder / ("settings.tmp-" + std::to_string(child));
    WritePlainFile(stale, "stale half-written");
    const fs::path staleBackup = folder / ("settings.bak.tmp-" + std::to_string(child));
    WritePlainFile(staleBackup, "stale backup link");
    // The part after "tmp-" is not a process id, so there is no telling whose file it is, and the
    // cleanup must leave it alone.
    WritePlainFile(folder / "settings.tmp-notapid", "not ours to judge");

    ASSERT_TRUE(WriteFileSafely(file, "fresh"));
    EXPECT_EQ(ReadOrEmpty(file), "fresh");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleBackup));
    EXPECT_TRUE(fs::exists(folder / "settings.tmp-notapid"));
}

TEST_F(SafeFileTest, ParentThatIsAFileFailsWithNameAndReason) {
    WritePlainFile(folder / "blocker", "a file, not a folder");
    const fs::path target = folder / "blocker" / "settings";
    const FileWriteResult result = WriteFileSafely(target, "data");
    EXPECT_FALSE(result);
    // The message names the file that stands in the way, not just the target, because that is what
    // the user has to move.
    EXPECT_NE(result.error.find((folder / "blocker").string()), std::string::npos) << result.error;
    EXPECT_EQ(ReadOrEmpty(folder / "blocker"), "a file, not a folder");
}

TEST_F(SafeFileTest, TempFileThatCannotBeCreatedLeavesOldFileWhole) {
    // The target's name fits, the temporary name beside it is too long for the file system.
    const fs::path longName = folder / std::string(250, 'n');
    WritePlainFile(longName, "old");
    const FileWriteResult result = WriteFileSafely(longName, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(".tmp-"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(std::strerror(ENAMETOOLONG)), std::string::npos) << result.error;
    EXPECT_EQ(ReadOrEmpty(longName), "old");
}

// A file-size limit makes write() fail part-way, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, write() returns an error that the code under test can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise it
        // again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // The signal is restored after the limit, so there is no moment when the low limit is
        // active with the default, fatal handling.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SafeFileTest, WriteFailingMidwayRemovesTempAndKeepsOldFile) {
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    FileWriteResult result;
    {
        // The limit applies to the whole process, so it is confined to this block. The first 1024
        // of the 4096 bytes can be written, and then the write fails.
        FileSizeLimit limit(1024);
        result = WriteFileSafely(file, std::string(4096, 'x'));
    }
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_EQ(ReadOrEmpty(file), "old");
    // No backup appears either, so a failed replacement leaves the folder exactly as it was.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"settings"}));
}

TEST_F(SafeFileTest, ReadWholeFileReportsWhyItFailed) {
    std::string error;
    EXPECT_FALSE(ReadWholeFile(folder / "absent", &error));
    EXPECT_NE(error.find("absent"), std::string::npos);
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos);
    // Opening a folder for reading can succeed, with the error coming from the read itself, so
    // that step has to report its reason too.
    EXPECT_FALSE(ReadWholeFile(folder.path(), &error));  // a folder
    EXPECT_NE(error.find(std::strerror(EISDIR)), std::string::npos) << error;
}

TEST_F(SafeFileTest, SetAsideKeepsEveryDamagedCopyUnderADistinctName) {
    // Stopping the clock puts both copies in the same second, which forces their names to collide.
    Clock::SetForTests([] { return DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local); });
    WritePlainFile(file, "damaged 1");
    const auto first = SetFileAside(file);
    WritePlainFile(file, "damaged 2");
    const auto second = SetFileAside(file);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "settings.unreadable-20240305-140709");
    // The time alone is not unique, so a counter is added instead of overwriting the first copy.
    EXPECT_EQ(second->filename(), "settings.unreadable-20240305-140709-1");
    EXPECT_EQ(ReadOrEmpty(*first), "damaged 1");
    EXPECT_EQ(ReadOrEmpty(*second), "damaged 2");
    // The file is moved, not copied, which leaves the name free for a new one.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SafeFileTest, SetAsideOfAMissingFileFails) {
    CapturingLogSink capture;
    // There is nothing to move, so the result is empty, and the warning names the file.
    EXPECT_FALSE(SetFileAside(folder / "absent"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "absent"));
}

}  // namespace
}  // namespace forecourt
