// The save on disk: first start, safe replacement, and recovery from a damaged save.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "brand_save/SaveGameFile.h"
#include "brand_save/SaveSlotSerializer.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

// Writes, damages and reloads saves in a temporary folder, and checks both which record Load plays
// and what it leaves on disk. NetworkOf builds the records, told apart by their version text, and
// Serialized gives the exact bytes a file should hold. A second Write turns the previous save into
// the backup, so tests that need a backup write twice and then spoil or remove the main file.
// Damaged files must survive under a marked name, while a file that merely cannot be read must
// stay where it is.
SaveSlot NetworkOf(int stations, const std::string& version) {
    SaveSlot slot;
    slot.apkVer = version;
    for (int i = 0; i < stations; ++i) {
        GasStation station;
        // Load refuses a network in which a station's index differs from its position, so the two
        // are kept equal here.
        station.index = i;
        station.name = "Station " + std::to_string(i);
        station.price = 1000 * (i + 1);  // for sale, at a price
        // Four workplaces fit a station whose maxLevel is 5: the count has to be maxLevel - 1 or
        // maxLevel.
        station.workplaces.resize(4);
        slot.gasStation->push_back(station);
    }
    return slot;
}

std::string Contents(const fs::path& file) { return ReadWholeFile(file).value_or("<missing>"); }

// Goes round SaveGameFile, so the backup stays as it was. The temporary stream closes at the end
// of the statement, which puts the bytes in the file before the next Load.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Files beside the save whose names start with the save's name and the given marker.
std::vector<fs::path> FilesMarked(const fs::path& save, const std::string& marker) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(save.parent_path())) {
        // The marker must follow the save's name directly, so ".unreadable-" does not match a
        // backup set aside as ".bak.unreadable-".
        if (entry.path().filename().string().starts_with(save.filename().string() + marker)) found.push_back(entry.path());
    }
    return found;
}

class SaveGameFileTest : public ::testing::Test {
protected:
    SaveGameFileTest() { Log::SetStderrEnabled(false); }
    // Both switches are global to the process. Resetting them here covers a test that an ASSERT
    // ends early, which would otherwise leave the next test with a simulated crash.
    ~SaveGameFileTest() override {
        SimulateCrashBeforeRenameForTests(false);
        Log::SetStderrEnabled(true);
    }

    std::string Serialized(const SaveSlot& slot) const { return SaveSlotSerializer().Serialize(slot); }

    // The order of these members matters: the path is built from the folder and the file object
    // from the path, and members are initialised in the order of declaration.
    testing::TempDir dir;
    fs::path savePath = dir / "GasStation.xml";
    SaveGameFile file{savePath};
    SaveSlot defaults = NetworkOf(8, "1.0");
    CapturingLogSink log;
};

TEST_F(SaveGameFileTest, FirstStartWritesTheDefaultRecordWithTheWarning) {
    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::CreatedDefault);
    EXPECT_TRUE(result.slot.SameContentAs(defaults));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find saved xml! Created new Save"));
    // The default is not only played but also written, so the next start finds a save.
    EXPECT_EQ(Contents(savePath), Serialized(defaults));
}

TEST_F(SaveGameFileTest, ASavedGameLoadsAsWritten) {
    // Version "1.1" differs from the defaults' "1.0", so returning the defaults by mistake would
    // be noticed.
    const SaveSlot played = NetworkOf(8, "1.1");
    ASSERT_TRUE(file.Write(played));
    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::Loaded);
    EXPECT_TRUE(result.slot.SameContentAs(played));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(SaveGameFileTest, ACrashBeforeTheRenameLeavesTheOldSaveWhole) {
    const SaveSlot before = NetworkOf(8, "old");
    ASSERT_TRUE(file.Write(before));
    SimulateCrashBeforeRenameForTests(true);
    // The new record never reaches the save's own name, so Write has to report failure even though
    // the old file is whole.
    EXPECT_FALSE(file.Write(NetworkOf(8, "new")));
    SimulateCrashBeforeRenameForTests(false);

    EXPECT_EQ(Contents(savePath), Serialized(before));
    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::Loaded);
    EXPECT_EQ(result.slot.apkVer, "old");
}

TEST_F(SaveGameFileTest, AFailedWriteKeepsTheOldSaveAndSaysWhy) {
    const SaveSlot before = NetworkOf(8, "old");
    ASSERT_TRUE(file.Write(before));
    // A folder squatting on every temporary name the writer could pick makes creating it fail,
    // whatever the user's rights (tests may run as root).
    fs::create_directory(fs::path(savePath.string() + ".tmp-" + std::to_string(::getpid())));
    const FileWriteResult result = file.Write(NetworkOf(8, "new"));
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The game could not be saved"));
    // The message has to name the file as well as the failure.
    EXPECT_TRUE(log.Contains(LogLevel::Error, savePath.filename().string()));
    EXPECT_EQ(Contents(savePath), Serialized(before));
}

TEST_F(SaveGameFileTest, AnUnreadableSaveIsKeptAsideAndTheBackupPlayed) {
    const SaveSlot older = NetworkOf(8, "older");
    ASSERT_TRUE(file.Write(older));
    ASSERT_TRUE(file.Write(NetworkOf(8, "newer")));  // "older" is now the backup
    // The text breaks off with its elements still open, as a half-written file would.
    Overwrite(savePath, "<SaveSlot><gasStation><GasStation><level>x</level>");

    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::RestoredFromBackup);
    EXPECT_TRUE(result.slot.SameContentAs(older));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a readable XML file"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing the backup GasStation.xml.bak"));

    const std::vector<fs::path> aside = FilesMarked(savePath, ".unreadable-");
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), "<SaveSlot><gasStation><GasStation><level>x</level>");
    // The backup is the save again, so the next start does not depend on the backup.
    EXPECT_EQ(Contents(savePath), Serialized(older));
    EXPECT_EQ(file.Load(defaults).outcome, SaveLoadOutcome::Loaded);
}

TEST_F(SaveGameFileTest, WithNothingReadableTheDefaultIsPlayedAndBothFilesAreKept) {
    ASSERT_TRUE(file.Write(NetworkOf(8, "a")));
    ASSERT_TRUE(file.Write(NetworkOf(8, "b")));
    // The two files are damaged in different ways: the save is empty and not XML at all, while the
    // backup is well-formed XML with a value that is not a boolean. Each must be reported with its
    // own reason.
    Overwrite(savePath, "");
    Overwrite(BackupPathFor(savePath), "<SaveSlot><isBranded>perhaps</isBranded></SaveSlot>");

    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::DefaultAfterUnreadable);
    EXPECT_TRUE(result.slot.SameContentAs(defaults));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GasStation.xml: not a readable XML file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GasStation.xml.bak: SaveSlot/isBranded: \"perhaps\" is not true or false"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no readable save or backup"));
    EXPECT_EQ(FilesMarked(savePath, ".unreadable-").size(), 1u);
    EXPECT_EQ(FilesMarked(savePath, ".bak.unreadable-").size(), 1u);
}

TEST_F(SaveGameFileTest, ASaveThatBreaksTheNetworkRulesCountsAsUnreadable) {
    SaveSlot broken = NetworkOf(8, "broken");
    (*broken.gasStation)[3].index = 4;
    // Write accepts the broken network; the rules are checked when it is loaded. With a single
    // write there is no backup, so the outcome is the default.
    ASSERT_TRUE(file.Write(broken));

    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::DefaultAfterUnreadable);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "GasStation.xml: SaveSlot/gasStation/GasStation[3]/index: 4 should equal the station's position 3"));
    EXPECT_EQ(FilesMarked(savePath, ".unreadable-").size(), 1u);
}

TEST_F(SaveGameFileTest, StationsBeyondTheStaffTableCountAsUnreadable) {
    ASSERT_TRUE(file.Write(NetworkOf(8, "x")));
    // The second argument is the number of worker levels in the staff table. These stations have
    // maxLevel 5, so 5 is just enough and 4 is not. The accepted load comes first because the
    // refused one does not leave the save in use.
    EXPECT_EQ(file.Load(defaults, 5).outcome, SaveLoadOutcome::Loaded);
    EXPECT_EQ(file.Load(defaults, 4).outcome, SaveLoadOutcome::DefaultAfterUnreadable);
}

TEST_F(SaveGameFileTest, AMissingSaveWithABackupPlaysTheBackup) {
    const SaveSlot older = NetworkOf(8, "older");
    ASSERT_TRUE(file.Write(older));
    ASSERT_TRUE(file.Write(NetworkOf(8, "newer")));
    fs::remove(savePath);

    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::RestoredFromBackup);
    EXPECT_TRUE(result.slot.SameContentAs(older));
    // This warning belongs to a first start, and here the player does have a game.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Can't find saved xml!"));
    // The restored backup is also written back as the main save.
    EXPECT_EQ(Contents(savePath), Serialized(older));
}

TEST_F(SaveGameFileTest, ASaveThatCannotBeReadIsReportedAndNothingIsPlayedOrWritten) {
    const SaveSlot older = NetworkOf(8, "older"), newer = NetworkOf(8, "newer");
    ASSERT_TRUE(file.Write(older));
    ASSERT_TRUE(file.Write(newer));
    // Failures of opening and of reading are both covered. They say nothing about the file's
    // content, so none of them may count as damage and lead to the backup or the default.
    const struct {
        fs::path failing;
        FileReadStep step;
        int error;
    } cases[] = {
        {savePath, FileReadStep::Open, EIO},          {savePath, FileReadStep::Open, EACCES},
        {savePath, FileReadStep::Open, EMFILE},       {savePath, FileReadStep::Read, ENOMEM},
        {savePath, FileReadStep::Read, EIO},
    };
    // All rounds share the same two files, so a round that wrote or moved anything would also
    // spoil the ones after it.
    for (const auto& c : cases) {
        // The fault lasts until the end of the round.
        testing::ScopedReadFault fault({c.failing, c.step, c.error});
        const SaveLoadResult result = file.Load(defaults);
        EXPECT_EQ(result.outcome, SaveLoadOutcome::ReadFailed) << std::strerror(c.error);
        // The failure has to be present before the next lines look inside it.
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->file, c.failing);
        EXPECT_EQ(result.failure->reason, std::strerror(c.error));
        EXPECT_EQ(Contents(savePath), Serialized(newer));
        EXPECT_EQ(Contents(BackupPathFor(savePath)), Serialized(older));
        EXPECT_TRUE(FilesMarked(savePath, ".unreadable-").empty());
        EXPECT_TRUE(FilesMarked(savePath, ".bak.unreadable-").empty());
    }
    // The backup is reached only after damage; then a backup that cannot be read stops the load too.
    Overwrite(savePath, "<SaveSlot><isBranded>perhaps</isBranded></SaveSlot>");
    // Only the backup fails to open. The save itself can be read but holds a bad value, which is
    // what makes Load go on to the backup.
    testing::ScopedReadFault fault({BackupPathFor(savePath), FileReadStep::Open, EIO});
    const SaveLoadResult result = file.Load(defaults);
    EXPECT_EQ(result.outcome, SaveLoadOutcome::ReadFailed);
    EXPECT_EQ(result.failure->file, BackupPathFor(savePath));
    EXPECT_EQ(Contents(BackupPathFor(savePath)), Serialized(older));
    EXPECT_FALSE(fs::exists(savePath)) << "the damaged save is set aside as always";
}

TEST_F(SaveGameFileTest, ASaveOverTheSizeLimitIsDamageAndTheBackupIsPlayed) {
    const SaveSlot older = NetworkOf(8, "older");
    ASSERT_TRUE(file.Write(older));
    ASSERT_TRUE(file.Write(NetworkOf(8, "newer")));
    // 3 << 30 bytes is 3 GiB. The cast is needed because that value does not fit a 32-bit int, and
    // a sparse file takes hardly any space on the disk.
    testing::MakeSparseFile(savePath, std::uintmax_t{3} << 30);
    const SaveLoadResult result = file.Load(defaults);
    // Too large a file is treated as damage and not as a failed read, so the backup may be played.
    EXPECT_EQ(result.outcome, SaveLoadOutcome::RestoredFromBackup);
    EXPECT_TRUE(result.slot.SameContentAs(older));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is 3.0 GiB, over the limit of 64 MiB"));
    EXPECT_EQ(FilesMarked(savePath, ".unreadable-").size(), 1u);
}

TEST_F(SaveGameFileTest, AFloatBeyondAFloatFailsTheWholeReadAsOutOfRange) {
    SaveSlot slot = NetworkOf(8, "x");
    (*slot.gasStation)[0].workplaces[0].efficiency = 0.5f;
    std::string text = Serialized(slot);
    const std::string written = "<efficiency>0.5</efficiency>";
    // Replacing at npos would throw, so the test stops here if the serializer writes the value in
    // another form.
    ASSERT_NE(text.find(written), std::string::npos);
    // 1e-50 is a valid number but smaller than the smallest 32-bit float, about 1.4e-45. It would
    // turn into 0 unnoticed if it were not refused.
    text.replace(text.find(written), written.size(), "<efficiency>1e-50</efficiency>");
    Overwrite(savePath, text);
    EXPECT_EQ(file.Load(defaults).outcome, SaveLoadOutcome::DefaultAfterUnreadable);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "efficiency: \"1e-50\" is out of range for a 32-bit float"));
}

TEST_F(SaveGameFileTest, TemporariesOfAKilledSaveAreRemovedAtLoad) {
    ASSERT_TRUE(file.Write(NetworkOf(8, "x")));
    // Temporary names end in the writer's process id. The id of a process that is gone marks these
    // as leftovers that no running save still needs.
    const std::string pid = std::to_string(testing::DeadPid());
    // One temporary belongs to the save and one to the backup; both must go.
    for (const char* suffix : {".tmp-", ".bak.tmp-"}) Overwrite(savePath.string() + suffix + pid, "left over");
    EXPECT_EQ(file.Load(defaults).outcome, SaveLoadOutcome::Loaded);
    EXPECT_TRUE(FilesMarked(savePath, ".tmp-").empty());
    EXPECT_TRUE(FilesMarked(savePath, ".bak.tmp-").empty());
}

}  // namespace
}  // namespace forecourt
