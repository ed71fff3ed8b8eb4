/*
 * Checks asset lookup by folder and name below one root folder. The fixture builds a small data
 * folder inside a temporary one, points the process-wide root at it and restores the old root
 * afterwards. One file is placed just above the root, so a lookup that climbs out would find
 * something real and fail the test.
 */
#include <gtest/gtest.h>

#include "ServicesTestHelpers.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        Log::SetStderrEnabled(false);
        // Read before SetRoot replaces it, so the destructor can put it back while the temporary
        // folder still exists.
        previousRoot_ = Resources::Root();
        fs::create_directories(root / "Sounds" / "Nested");
        for (const char* name : {"Coin.wav", "beep.WAV", "Alarm.ogg", "notes.txt", "Horn.wav"}) {
            testing::WritePlainFile(root / "Sounds" / name, name);
        }
        testing::WritePlainFile(outside / "secret.wav", "outside the root");
        Resources::SetRoot(root);
    }
    ~ResourcesTest() override {
        Resources::SetRoot(previousRoot_);
        Log::SetStderrEnabled(true);
    }

    static std::vector<std::string> Names(const std::vector<fs::path>& files) {
        std::vector<std::string> names;
        for (const fs::path& file : files) names.push_back(file.filename().string());
        return names;
    }

    // The order matters: the paths below are built from this folder, and being declared first it
    // is removed last.
    testing::TempDir folder;
    fs::path root = folder / "data";
    fs::path outside = folder.path();
    fs::path previousRoot_;
};

TEST_F(ResourcesTest, FilesInFiltersByExtensionAndSortsByName) {
    // Extensions may be given with or without the dot, and case is ignored, so "wav" also finds
    // beep.WAV. Names sort by character code, which puts capitals before lower case and beep last.
    EXPECT_EQ(Names(Resources::FilesIn("Sounds", {"wav", ".ogg"})),
              (std::vector<std::string>{"Alarm.ogg", "Coin.wav", "Horn.wav", "beep.WAV"}));
    EXPECT_EQ(Names(Resources::FilesIn("Sounds")),
              (std::vector<std::string>{"Alarm.ogg", "Coin.wav", "Horn.wav", "beep.WAV", "notes.txt"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Resources::FilesIn("Pictures").empty());
}

TEST_F(ResourcesTest, FindMatchesTheWholeNameWithoutExtension) {
    EXPECT_EQ(Resources::Find("Sounds", "Coin"), root / "Sounds" / "Coin.wav");
    EXPECT_EQ(Resources::Find("Sounds", "beep"), root / "Sounds" / "beep.WAV");
    // A prefix is not enough, and neither is a name that includes its extension.
    EXPECT_FALSE(Resources::Find("Sounds", "Coi"));
    EXPECT_FALSE(Resources::Find("Sounds", "Coin.wav"));
    EXPECT_FALSE(Resources::Find("Sounds", "Nested"));  // a folder, not an asset
}

TEST_F(ResourcesTest, NothingOutsideTheRootIsReached) {
    CapturingLogSink log;
    // Joining an absolute path to the root replaces the root, so "/" and the outside folder are
    // refused as well as "..". The last entry holds a NUL, where a C call would see only "So".
    const std::vector<std::string> escaping = {"..", "../", "Sounds/../..", "/", outside.string(), std::string("So\0unds", 7)};
    for (const std::string& folderName : escaping) {
        EXPECT_TRUE(Resources::FilesIn(folderName).empty()) << folderName;
        EXPECT_FALSE(Resources::Find(folderName, "secret")) << folderName;
    }
    // The name is checked as well as the folder: from Sounds, "../../secret" would lead to the
    // planted file.
    for (const char* name : {"../../secret", "..", "", "Nested/x"}) {
        EXPECT_FALSE(Resources::Find("Sounds", name)) << name;
    }
    // The refusal is logged with the folder in quotes, so a wrong path in the data can be traced.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"..\""));
}

}  // namespace
}  // namespace forecourt
