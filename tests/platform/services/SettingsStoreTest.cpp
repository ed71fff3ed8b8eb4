#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <limits>
#include <unistd.h>

#include "ServicesTestHelpers.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "support/CaseNames.h"
#include "support/FileFaults.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;
using testing::ReadOrEmpty;
using testing::WritePlainFile;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Many tests cause errors on purpose. Their lines are still captured by the log member, which
    // is built before this body runs.
    SettingsStoreTest() { Log::SetStderrEnabled(false); }
    ~SettingsStoreTest() override {
        // This switch outlives the test object. Resetting it here also covers a test that stopped
        // at a failed ASSERT, which would otherwise make saves in later tests fail.
        SimulateCrashBeforeRenameForTests(false);
        Log::SetStderrEnabled(true);
    }

    // Loads a fresh store from disk, so a check on it cannot be satisfied by values that only the
    // saving store holds in memory.
    SettingsStore Reloaded() const {
        SettingsStore store(file);
        store.Load();
        return store;
    }

    // Set-aside files end in a part the tests do not predict, so they are found by prefix.
    // Directory order is unspecified: check the count before using an element. The prefix
    // "settings.unreadable-" does not match "settings.bak.unreadable-", so the two files are
    // counted apart.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    // Must stay above file, whose initializer uses it; members are built in declaration order.
    testing::TempDir folder;
    fs::path file = folder / "settings";
    CapturingLogSink log;
};

// Texts that could be mistaken for the file's own syntax: the "=" between key and value, line
// breaks, backslashes, a line like the closing "end 0" and one like an int entry. The text with a
// NUL is given its length of 8, because a plain literal would end at the NUL.
const std::string AwkwardTexts[] = {
    "",
    "plain",
    "a=b=c",
    "line\nbreak\r\n",
    "tab\there",
    "back\\slash\\",
    "\\n not a newline",
    "end 0",
    "i fake=1",
    "caf\xc3\xa9 \xe2\x9b\xbd \xf0\x9f\x9a\x97",
    std::string("nul\0byte", 8),
    "\x01\x1f\x7f\xff\xfe",
    "  spaces  ",
};

// Each text serves once as a key and once as the value of the text before it. The index wraps, so
// the last key, with the spaces, gets the empty text as its value.
TEST_F(SettingsStoreTest, EveryTypeRoundTripsWithAwkwardKeysAndValues) {
    SettingsStore store(file);
    for (size_t i = 0; i < std::size(AwkwardTexts); ++i) {
        store.SetString(AwkwardTexts[i], AwkwardTexts[(i + 1) % std::size(AwkwardTexts)]);
        // The "int " prefix keeps these entries apart from the string entries, which a set under
        // the same key would replace. The 13 values run from -6 to 6, covering both signs and
        // zero.
        store.SetInt("int " + AwkwardTexts[i], static_cast<int>(i) - 6);
    }
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    store.SetFloat("float", 12.9f);
    ASSERT_TRUE(store.Save());

    const SettingsStore loaded = Reloaded();
    EXPECT_EQ(loaded.size(), store.size());
    EXPECT_FALSE(loaded.dirty());
    for (size_t i = 0; i < std::size(AwkwardTexts); ++i) {
        EXPECT_EQ(loaded.GetString(AwkwardTexts[i], "?"), AwkwardTexts[(i + 1) % std::size(AwkwardTexts)]) << i;
        // The default 99 lies outside -6 to 6, so a lost entry cannot pass as a loaded one.
        EXPECT_EQ(loaded.GetInt("int " + AwkwardTexts[i], 99), static_cast<int>(i) - 6) << i;
    }
    EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(loaded.GetFloat("float"), 12.9f);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SettingsStoreTest, FloatsReadBackBitExact) {
    // Picked for values that short decimal text would lose: both zeros, the largest finite float,
    // the smallest normal and denormal magnitudes, and both infinities. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the stored value is already rounded to 16777216.
    const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 0.0f, 16777217.0f, 3.4028235e38f, -1.17549435e-38f,
                            1.4e-45f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            2700.75f};
    SettingsStore store(file);
    for (size_t i = 0; i < std::size(values); ++i) {
        store.SetFloat("f" + std::to_string(i), values[i]);
    }
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());
    const SettingsStore loaded = Reloaded();
    for (size_t i = 0; i < std::size(values); ++i) {
        // Bits are compared because == treats -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(loaded.GetFloat("f" + std::to_string(i), 99.0f)),
                  std::bit_cast<uint32_t>(values[i]))
            << values[i];
    }
    // NaN is unequal even to itself and its exact bits are not promised here, so only being NaN is
    // checked.
    EXPECT_TRUE(std::isnan(loaded.GetFloat("nan")));
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    SettingsStore store;
    store.SetInt("n", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    // No conversion takes place: int 7 read as a float gives the caller's -1, and further down the
    // string "12" is not parsed into 12.
    EXPECT_EQ(store.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("n", "def"), "def");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("absent", 5), 5);
    EXPECT_TRUE(store.HasKey("n"));

    store.SetString("n", "now text");  // a set replaces any type
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
}

TEST_F(SettingsStoreTest, DirtyTracksChangesNotRepeatedSets) {
    SettingsStore store(file);
    EXPECT_FALSE(store.dirty());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());

    // Setting the value already held and deleting a key that is not there change nothing, so
    // neither asks for a save.
    store.SetInt("a", 1);
    store.DeleteKey("absent");
    EXPECT_FALSE(store.dirty());
    // Equal as a number to the stored int 1, but the type differs, and that counts as a change.
    store.SetFloat("a", 1.0f);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(SettingsStoreTest, SetsTouchNoFileUntilSave) {
    SettingsStore store(file);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(store.Save());
    // Clears memory only. The file keeps its entry until the next save, which is why the reload
    // still finds 1.
    store.DeleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(Reloaded().GetInt("a"), 1);
}

// The map's money boxes change their moments every frame: alone, such routine changes reach the
// disk once a minute, while any other change (a coin spent, an option) still goes within a second
// and takes them along.
TEST_F(SettingsStoreTest, RoutineChangesAloneAreWrittenOnceAMinute) {
    SettingsStore store(file);
    int writes = 0;
    std::string lastOnDisk;
    double frame = 0.0;
    const auto runFor = [&](double seconds, bool urgentAtStart) {
        const double end = frame + seconds;
        for (bool first = true; frame < end; frame += 0.02, first = false) {
            if (urgentAtStart && first) store.SetInt("wallet", static_cast<int>(frame));
            {
                SettingsStore::Routine routine(store);
                store.SetFloat("moment", static_cast<float>(frame));
            }
            store.SaveIfDue(frame);
            store.FinishPendingWrite();
            const std::string onDisk = ReadOrEmpty(file);
            if (onDisk != lastOnDisk) ++writes;
            lastOnDisk = onDisk;
        }
    };
    runFor(150.0, false);
    EXPECT_EQ(writes, 2) << "at 60 and 120 seconds";
    runFor(2.0, true);
    EXPECT_EQ(writes, 3) << "an urgent change goes within a second";
    EXPECT_GT(Reloaded().GetFloat("moment"), 150.0f) << "and takes the routine ones along";
    runFor(50.0, false);
    EXPECT_EQ(writes, 3) << "a minute counts from the last write";
    store.Save();
    EXPECT_FLOAT_EQ(Reloaded().GetFloat("moment"), store.GetFloat("moment")) << "Save writes everything";
}

TEST_F(SettingsStoreTest, SaveIfDueWaitsASecondAfterAChangeAndSavesAtMostOncePerSecond) {
    SettingsStore store(file);
    store.SaveIfDue(0.0);
    EXPECT_FALSE(fs::exists(file));  // nothing to save

    store.SetInt("frame", 1);
    // The first call that sees a change only starts the wait: noticed at 10.0, due at 11.0.
    store.SaveIfDue(10.0);
    EXPECT_FALSE(fs::exists(file)) << "the frame that made the change writes nothing";
    store.SaveIfDue(11.0);
    store.FinishPendingWrite();  // written on a thread of its own
    EXPECT_EQ(Reloaded().GetInt("frame"), 1);

    store.SetInt("frame", 2);
    // The wait counts from the call that notices the change, not from the last save. Noticed at
    // 11.5, it is 0.99 s old at 12.49 and due at 12.5; counted from the save at 11.0 it would have
    // been written at 12.49.
    store.SaveIfDue(11.5);
    store.SaveIfDue(12.49);
    store.FinishPendingWrite();
    EXPECT_EQ(Reloaded().GetInt("frame"), 1);
    EXPECT_TRUE(store.dirty());
    store.SaveIfDue(12.5);
    store.FinishPendingWrite();
    EXPECT_EQ(Reloaded().GetInt("frame"), 2);
    EXPECT_FALSE(store.dirty());
}

// The temporary file is named after the settings path plus ".tmp-" and the pid of the writing
// process, so the test can occupy that name beforehand.
TEST_F(SettingsStoreTest, AFailedBackgroundWriteMakesTheStoreDirtyAgain) {
    SettingsStore store(file);
    store.SetInt("shopcurrency", 1);
    ASSERT_TRUE(store.Save());
    // A folder where the temporary file would go makes its creation fail.
    fs::create_directory(file.string() + ".tmp-" + std::to_string(::getpid()));
    store.SetInt("shopcurrency", 2);
    // Starts the one-second wait; the call at 1.0 then begins the write that fails.
    store.SaveIfDue(0.0);
    store.SaveIfDue(1.0);
    // The outcome is known only once the write has ended, so dirty and the log are checked after
    // this.
    store.FinishPendingWrite();
    EXPECT_TRUE(store.dirty()) << "nothing was written, so the change is still unsaved";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 1);
    // The folder is empty, so a plain remove is enough. With the name free again, the kept change
    // can be saved.
    fs::remove(file.string() + ".tmp-" + std::to_string(::getpid()));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 2);
}

// Every write turns the backup over and costs two fsyncs; the same bytes again are not worth it.
TEST_F(SettingsStoreTest, SaveWritesOnlyWhenTheContentsChanged) {
    {
        SettingsStore first(file);
        first.SetInt("shopcurrency", 5);
        ASSERT_TRUE(first.Save());
    }
    const fs::path backup = BackupPathFor(file);
    // With the backup gone, its return would prove that a write took place. remove does not mind
    // if there was none.
    fs::remove(backup);
    const auto writtenAt = fs::last_write_time(file);

    SettingsStore store(file);
    store.Load();
    EXPECT_TRUE(store.Save()) << "a run that changed nothing";
    // Going to 6 and back to 5 leaves the store dirty although its contents match the file. Dirty
    // follows the sets; the comparison of contents is made by Save, which then reports success and
    // clears the flag without writing.
    store.SetInt("shopcurrency", 6);
    store.SetInt("shopcurrency", 5);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.Save()) << "a value set and set back";
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(fs::exists(backup)) << "no write turned the backup over";
    EXPECT_EQ(fs::last_write_time(file), writtenAt);

    store.SetInt("shopcurrency", 7);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 7);
    EXPECT_TRUE(fs::exists(backup));
}

TEST_F(SettingsStoreTest, ForEachVisitsKeysInOrder) {
    SettingsStore store;
    for (const char* key : {"b", "a", "c", "B", "aa"}) store.SetInt(key, 0);
    std::vector<std::string> keys;
    store.ForEach([&](std::string_view key, const SettingValue&) { keys.emplace_back(key); });
    // Order is by byte value, not alphabetical: "B" (0x42) comes before "a" (0x61), and "a" before
    // the longer "aa".
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "aa", "b", "c"}));
}

TEST_F(SettingsStoreTest, MissingFileGivesEmptyStoreWithoutWarning) {
    SettingsStore store(file);
    store.SetInt("stale", 1);
    // Load replaces what is in memory, so the unsaved "stale" entry goes and the dirty flag with
    // it. With neither file present this is an ordinary first start and nothing is logged.
    store.Load();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SettingsStoreTest, CrashBeforeRenameKeepsTheLastSavedSettings) {
    SettingsStore store(file);
    store.SetInt("BestScore", 100);
    ASSERT_TRUE(store.Save());
    store.SetInt("BestScore", 200);
    // From here a save fails before its new contents take the place of the file, so 200 never
    // becomes visible under the settings path and 100 stays.
    SimulateCrashBeforeRenameForTests(true);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
    SimulateCrashBeforeRenameForTests(false);

    const SettingsStore afterRestart = Reloaded();
    EXPECT_EQ(afterRestart.GetInt("BestScore"), 100);
    // The main file was whole, so loading it gave no reason to warn or turn to the backup.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

struct DamageCase {
    const char* name;
    std::string text;  // the damaged main file
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Writes a good backup and then a main file with the given damage.
class DamagedSettingsTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // The backup is copied while the main file is still good. copy_file throws if its target
    // exists, so this relies on a first save, with no earlier file to keep, leaving no backup.
    void PrepareGoodBackupAndDamagedMain(const std::string& damage) {
        SettingsStore store(file);
        store.SetInt("shopcurrency", 750);
        store.SetString("LocationNum_text", "two\nlines");
        ASSERT_TRUE(store.Save());
        fs::copy_file(file, BackupPathFor(file));
        WritePlainFile(file, damage);
    }
};

// Must hold the same two entries as PrepareGoodBackupAndDamagedMain, because the recovered file is
// compared with this text byte for byte.
std::string GoodFileText() {
    SettingsStore store;
    store.SetInt("shopcurrency", 750);
    store.SetString("LocationNum_text", "two\nlines");
    return SettingsStore::Serialize(store);
}

TEST_P(DamagedSettingsTest, DamagedFileIsSetAsideAndTheBackupUsed) {
    PrepareGoodBackupAndDamagedMain(GetParam().text);
    SettingsStore store = Reloaded();
    EXPECT_EQ(store.GetInt("shopcurrency"), 750);
    EXPECT_EQ(store.GetString("LocationNum_text"), "two\nlines");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));

    const auto aside = FilesStartingWith("settings.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadOrEmpty(folder / aside[0]), GetParam().text);

    // The store is written back soon, so the main file becomes whole again.
    EXPECT_TRUE(store.dirty());
    store.SaveIfDue(0.0);
    store.SaveIfDue(1.0);
    store.FinishPendingWrite();
    EXPECT_EQ(ReadOrEmpty(file), GoodFileText());
}

// Cuts from the end, where the closing line "end 2" and its newline take 6 bytes. A cut of 1 loses
// just the newline, 6 the whole closing line, and 8 reaches into the entry above it.
std::string Truncated(size_t cut) { return GoodFileText().substr(0, GoodFileText().size() - cut); }

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSettingsTest,
    ::testing::Values(DamageCase{"end line without its newline", Truncated(1)}, DamageCase{"no end line", Truncated(6)},
                      DamageCase{"last value cut short", Truncated(8)},
                      DamageCase{"cut after 30 bytes", GoodFileText().substr(0, 30)}, DamageCase{"empty file", ""},
                      DamageCase{"a number that is none", "forecourt-settings 1\ni shopcurrency=lots\nend 1\n"},
                      DamageCase{"unknown type letter", "forecourt-settings 1\nq shopcurrency=1\nend 1\n"},
                      DamageCase{"number out of range", "forecourt-settings 1\ni shopcurrency=99999999999\nend 1\n"},
                      DamageCase{"a key twice", "forecourt-settings 1\ni a=1\ni a=2\nend 2\n"},
                      DamageCase{"unknown escape", "forecourt-settings 1\ns bad=\\q\nend 1\n"},
                      DamageCase{"text after the end line", "forecourt-settings 1\ni a=1\nend 1\ni b=2\n"},
                      DamageCase{"a newer format", "forecourt-settings 2\nend 0\n"},
                      DamageCase{"a saved game instead", "<?xml version=\"1.0\"?>\n<SaveSlot/>\n"},
                      DamageCase{"a picture instead", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}),
    testing::ByCaseName());

TEST_F(SettingsStoreTest, BothFilesUnreadableGiveEmptyStoreAndKeepBoth) {
    WritePlainFile(file, "garbage");
    // The backup is damaged too: it stops inside an entry and has no closing line. Each file must
    // get its own warning and its own set-aside copy.
    WritePlainFile(BackupPathFor(file), "forecourt-settings 1\ni cut");
    SettingsStore store(file);
    store.Load();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, BackupPathFor(file).string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting with empty settings"));
    EXPECT_EQ(FilesStartingWith("settings.unreadable-").size(), 1u);
    EXPECT_EQ(FilesStartingWith("settings.bak.unreadable-").size(), 1u);
}

TEST_F(SettingsStoreTest, MissingMainFileFallsBackToTheBackup) {
    // As after a damaged file was set aside and the game stopped before saving again.
    WritePlainFile(BackupPathFor(file), GoodFileText());
    // Unlike a start with neither file, a lone backup means something happened to the main file,
    // so it is used but with a warning.
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 750);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "backup"));
}

TEST_F(SettingsStoreTest, FailedSaveReportsAndKeepsDataInMemory) {
    WritePlainFile(folder / "blocker", "not a folder");
    // A path below a regular file can never be created, whatever rights the test runs with.
    SettingsStore store(folder / "blocker" / "settings");
    store.SetInt("shopcurrency", 42);
    const FileWriteResult result = store.Save();
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("blocker"), std::string::npos) << result.error;
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("shopcurrency"), 42);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));

    // Retries at the autosave pace add no new lines for the same failure.
    store.SaveIfDue(1.0);
    store.SaveIfDue(2.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SettingsStoreTest, FailedSaveLeavesTheOldFileWhole) {
    SettingsStore store(file);
    store.SetInt("shopcurrency", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadOrEmpty(file);
    // A folder where the temporary file would go makes its creation fail.
    fs::create_directory(file.string() + ".tmp-" + std::to_string(::getpid()));
    store.SetInt("shopcurrency", 2);
    EXPECT_FALSE(store.Save());
    // The failure comes while the temporary is being created, before anything touches the main
    // file.
    EXPECT_EQ(ReadOrEmpty(file), before);
    EXPECT_TRUE(store.dirty());
}

TEST_F(SettingsStoreTest, MemoryOnlyStoreSavesNowhere) {
    SettingsStore store;
    store.SetInt("a", 1);
    // A store built without a path has nowhere to write, so Save counts as done and clears the
    // dirty flag.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
}

// A good main file and an older good backup, as after two saves.
class SettingsReadFaultTest : public SettingsStoreTest {
protected:
    // The closing count is fixed at 1 to match the single entry. Different amounts, 1234 in the
    // main file and 1000 in the backup, show which of the two a load used.
    static std::string FileWithCurrency(int amount) {
        return "forecourt-settings 1\ni shopcurrency=" + std::to_string(amount) + "\nend 1\n";
    }
    void SetUp() override {
        WritePlainFile(file, FileWithCurrency(1234));
        WritePlainFile(BackupPathFor(file), FileWithCurrency(1000));
    }
    // Neither file changed, nothing set aside, nothing written.
    void ExpectFilesUntouched(const std::string& main) {
        // The caller passes the main file's expected bytes; the backup is always expected as SetUp
        // wrote it.
        EXPECT_EQ(ReadOrEmpty(file), main);
        EXPECT_EQ(ReadOrEmpty(BackupPathFor(file)), FileWithCurrency(1000));
        EXPECT_TRUE(FilesStartingWith("settings.unreadable-").empty());
        EXPECT_TRUE(FilesStartingWith("settings.bak.unreadable-").empty());
    }
};

// A read error says nothing about the contents, so it is handled differently from damage: no
// fallback to the older 1000, nothing set aside, and no saving over a file that may be fine. The
// files from SetUp serve all eight rounds because no round may change them.
TEST_F(SettingsReadFaultTest, AFileThatCannotBeReadIsReportedNeverReplaced) {
    for (const FileReadStep step : {FileReadStep::Open, FileReadStep::Read}) {
        for (const int error : {EIO, EACCES, EMFILE, ENOMEM}) {
            SettingsStore store(file);
            {
                // The fault ends with this block. Save must still refuse afterwards, so the
                // refusal comes from the remembered load failure and not from another failing
                // read.
                testing::ScopedReadFault fault({file, step, error});
                store.Load();
            }
            ASSERT_TRUE(store.loadFailure()) << std::strerror(error);
            EXPECT_EQ(store.loadFailure()->file, file);
            EXPECT_EQ(store.loadFailure()->reason, std::strerror(error));
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
            EXPECT_FALSE(store.HasKey("shopcurrency")) << "no older data is played";

            // Whatever the run does next, the player's file stays as it is.
            store.SetInt("shopcurrency", 5);
            EXPECT_FALSE(store.Save());
            store.SaveIfDue(100.0);
            ExpectFilesUntouched(FileWithCurrency(1234));
        }
    }
}

TEST_F(SettingsReadFaultTest, ABackupThatCannotBeReadIsReportedToo) {
    const std::string damaged = "forecourt-settings 1\ni cut";
    WritePlainFile(file, damaged);
    SettingsStore store(file);
    {
        // Only the backup is hit. The main file can be read but is damaged, which is what sends
        // the load on to the backup.
        testing::ScopedReadFault fault({BackupPathFor(file), FileReadStep::Open, EIO});
        store.Load();
    }
    ASSERT_TRUE(store.loadFailure());
    EXPECT_EQ(store.loadFailure()->file, BackupPathFor(file));
    EXPECT_FALSE(store.Save());
    // The damaged main file was set aside as always; the backup is kept for the next start.
    EXPECT_EQ(FilesStartingWith("settings.unreadable-").size(), 1u);
    EXPECT_EQ(ReadOrEmpty(BackupPathFor(file)), FileWithCurrency(1000));
    // A new start without the fault finds no main file and reads the backup, which was kept
    // because the failed run could not save.
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 1000);
}

TEST_F(SettingsReadFaultTest, AnInterruptedReadIsRetried) {
    // EINTR means the call was interrupted, not that the file is bad, so the load must go on and
    // still get 1234 from the main file.
    testing::ScopedReadFault fault({file, FileReadStep::Read, EINTR, 2});
    const SettingsStore store = Reloaded();
    EXPECT_FALSE(store.loadFailure());
    EXPECT_EQ(store.GetInt("shopcurrency"), 1234);
    ExpectFilesUntouched(FileWithCurrency(1234));
}

TEST_F(SettingsReadFaultTest, AFileOverTheSizeLimitIsDamageAndTheBackupIsPlayed) {
    // Sparse, so 3 GiB of length takes hardly any disk space. The shift is done in uintmax_t
    // because 3 << 30 does not fit an int.
    testing::MakeSparseFile(file, std::uintmax_t{3} << 30);
    const SettingsStore store = Reloaded();
    // Too large counts as damage, not as a read failure: the file is set aside and the backup's
    // 1000 is used.
    EXPECT_FALSE(store.loadFailure());
    EXPECT_EQ(store.GetInt("shopcurrency"), 1000);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "over the limit of 64 MiB"));
    EXPECT_EQ(FilesStartingWith("settings.unreadable-").size(), 1u);
}

TEST_F(SettingsStoreTest, WindowsLineEndsAreLineEnds) {
    std::string crlf;
    for (const char c : GoodFileText()) {
        // Only real line ends gain a "\r". The line break inside the text value is stored as an
        // escape, so it is left alone and comes back as a bare "\n".
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    WritePlainFile(file, crlf);
    const SettingsStore store = Reloaded();
    EXPECT_EQ(store.GetInt("shopcurrency"), 750);
    EXPECT_EQ(store.GetString("LocationNum_text"), "two\nlines");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(FilesStartingWith("settings.unreadable-").empty());
}

TEST_F(SettingsStoreTest, TemporariesOfAKilledSaveAreRemovedAtLoad) {
    const std::string pid = std::to_string(testing::DeadPid());
    const std::string ours = std::to_string(::getpid());
    // Of the five names, the two that belong to this settings file and carry a dead process's pid
    // must go. The explicit std::string gives the list a single element type, without which it
    // would not compile.
    for (const std::string& name : {"settings.tmp-" + pid, "settings.bak.tmp-" + pid, "settings.tmp-" + ours,
                                   std::string("settings.tmp-notapid"), "other.tmp-" + pid}) {
        WritePlainFile(folder / name, "left over");
    }
    WritePlainFile(file, GoodFileText());
    EXPECT_EQ(Reloaded().GetInt("shopcurrency"), 750);
    EXPECT_FALSE(fs::exists(folder / ("settings.tmp-" + pid)));
    EXPECT_FALSE(fs::exists(folder / ("settings.bak.tmp-" + pid)));
    // A live process may still be writing; names that are not ours are none of our business.
    EXPECT_TRUE(fs::exists(folder / ("settings.tmp-" + ours)));
    EXPECT_TRUE(fs::exists(folder / "settings.tmp-notapid"));
    EXPECT_TRUE(fs::exists(folder / ("other.tmp-" + pid)));
}

}  // namespace
}  // namespace forecourt
