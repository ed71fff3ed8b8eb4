// Files written together come out all old or all new, whatever moment a kill chose: each state a
// kill can leave is laid out on disk and the next start's recovery is checked against it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/services/Log.h"
#include "platform/services/WriteTogether.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
std::string Got(const fs::path& file) { return ReadWholeFile(file).value_or("<missing>"); }

const std::vector<FileContents> kNew = {{"save", "new save"}, {"wallet", "new wallet\nsecond line"}};

class WriteTogetherTest : public ::testing::Test {
protected:
    WriteTogetherTest() { Log::SetStderrEnabled(false); }
    ~WriteTogetherTest() override { Log::SetStderrEnabled(true); }
    testing::TempDir dir;
    fs::path journal() const { return dir / "files.journal"; }
};

TEST_F(WriteTogetherTest, EveryStateAKillCanLeaveRecoversToAllOldOrAllNew) {
    struct Case {
        const char* moment;
        bool journal;
        const char* save;    // on disk at the kill
        const char* wallet;
        JournalRecovery::Outcome outcome;
        const char* saveAfter;
        const char* walletAfter;
    };
    const Case cases[] = {
        {"before the journal", false, "old save", "old wallet", JournalRecovery::Outcome::None, "old save", "old wallet"},
        {"after the journal", true, "old save", "old wallet", JournalRecovery::Outcome::Dropped, "old save", "old wallet"},
        {"after the first file", true, "new save", "old wallet", JournalRecovery::Outcome::Completed, "new save", nullptr},
        {"after both files", true, "new save", nullptr, JournalRecovery::Outcome::Completed, "new save", nullptr},
        // A first start: nothing existed before the write.
        {"a first file that never existed", true, nullptr, nullptr, JournalRecovery::Outcome::Dropped, nullptr, nullptr},
    };
    const std::string newWallet = kNew[1].bytes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry);
        if (c.journal) Put(journal(), JournalText(kNew));
        if (c.save) Put(dir / "save", c.save);
        Put(dir / "wallet", c.wallet ? std::string(c.wallet) : newWallet);
        if (!c.save && !c.wallet) fs::remove(dir / "wallet");

        const JournalRecovery recovery = FinishInterruptedWrite(journal());
        EXPECT_EQ(recovery.outcome, c.outcome) << recovery.message;
        EXPECT_EQ(Got(dir / "save"), c.saveAfter ? c.saveAfter : "<missing>");
        if (c.save || c.wallet) {
            EXPECT_EQ(Got(dir / "wallet"), c.walletAfter ? std::string(c.walletAfter) : newWallet);
        }
        EXPECT_FALSE(fs::exists(journal())) << "a journal is used once";
    }
}

TEST_F(WriteTogetherTest, AWholeWriteLeavesTheNewFilesAndNoJournal) {
    Put(dir / "save", "old save");
    const TogetherWriteResult result = WriteFilesTogether(journal(), kNew);
    ASSERT_TRUE(result) << result.first.error;
    EXPECT_FALSE(result.laterFailure);
    EXPECT_EQ(Got(dir / "save"), "new save");
    EXPECT_EQ(Got(dir / "wallet"), kNew[1].bytes);
    EXPECT_FALSE(fs::exists(journal()));
    EXPECT_FALSE(fs::exists(dir / "files.journal.bak"));
}

TEST_F(WriteTogetherTest, AFailedFirstFileChangesNothingAndALaterOneKeepsTheJournal) {
    Put(dir / "save", "old save");
    Put(dir / "wallet", "old wallet");
    {
        testing::ScopedWriteFault fault({dir / "save", ENOSPC});
        const TogetherWriteResult result = WriteFilesTogether(journal(), kNew);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.first.cause, "No space left on device");
        EXPECT_EQ(Got(dir / "save"), "old save");
        EXPECT_EQ(Got(dir / "wallet"), "old wallet");
        EXPECT_FALSE(fs::exists(journal()));
    }
    {
        testing::ScopedWriteFault fault({dir / "wallet", ENOSPC});
        const TogetherWriteResult result = WriteFilesTogether(journal(), kNew);
        EXPECT_TRUE(result) << "the first file decides";
        ASSERT_TRUE(result.laterFailure);
        EXPECT_TRUE(fs::exists(journal())) << "still needed to complete the wallet";
    }
    EXPECT_EQ(FinishInterruptedWrite(journal()).outcome, JournalRecovery::Outcome::Completed);
    EXPECT_EQ(Got(dir / "wallet"), kNew[1].bytes);
}

TEST_F(WriteTogetherTest, ADamagedOrForeignJournalWritesNothing) {
    std::string cut = JournalText(kNew);
    cut.resize(cut.size() - 8);
    std::string flipped = JournalText(kNew);
    flipped[flipped.find("new wallet")] = 'N';
    const std::string escaping = "forecourt-journal 1\nfile ../outside 1 af63bd4c8601b7be\na\nend 1\n";
    for (const std::string& text : {cut, flipped, escaping, std::string("forecourt-journal 1\nend 0\n")}) {
        SCOPED_TRACE(text);
        Put(dir / "save", "new save");
        Put(dir / "wallet", "old wallet");
        Put(journal(), text);
        const JournalRecovery recovery = FinishInterruptedWrite(journal());
        EXPECT_EQ(recovery.outcome, JournalRecovery::Outcome::SetAside) << recovery.message;
        EXPECT_EQ(Got(dir / "wallet"), "old wallet");
        EXPECT_FALSE(fs::exists(dir.path().parent_path() / "outside"));
        EXPECT_FALSE(fs::exists(journal()));
    }
}

TEST_F(WriteTogetherTest, AJournalThatCannotBeReadStopsTheStartAndStays) {
    Put(journal(), JournalText(kNew));
    Put(dir / "save", "new save");
    testing::ScopedReadFault fault({journal(), FileReadStep::Read, EIO});
    const JournalRecovery recovery = FinishInterruptedWrite(journal());
    EXPECT_EQ(recovery.outcome, JournalRecovery::Outcome::Failed);
    EXPECT_NE(recovery.message.find("files.journal"), std::string::npos) << recovery.message;
    EXPECT_TRUE(fs::exists(journal()));
}

}  // namespace
}  // namespace forecourt
