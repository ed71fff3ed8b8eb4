// The saved-game component in a map: first start, saving the shared network, brand saves, restarts
// and a damaged file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Version.h"
#include "brand_save/SaveLoadXML.h"
#include "brand_save/SaveSlotSerializer.h"
#include "network/ListOfStaff.h"
#include "network/NetworkOfGasStation.h"
#include "network/StaffData.h"
#include "network/StationData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/SafeFile.h"
#include "support/EngineFixture.h"
#include "support/FileFaults.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

// Tests SaveLoadXML as a component in a running engine, beside the network it feeds. OpenMap
// builds the map, fills it with the designer's data and runs the first frame, in which the save is
// loaded. Tests then change stations through `network` and save through `saveLoad`, which works
// without passing anything because both hold the same list. A restart is RestartEngine() followed
// by OpenMap(), which also renews the fixture's pointers. The last test uses an engine of its own,
// without a data folder.
const std::string kDataDir = std::string(build::kSourceDataDir) + "/network/";

// Stands in for the brand screen: the fields a brand save reads.
struct TypedBrand {
    bool isBranded = true;
    std::optional<std::string> nameOfBrand;
    // The two indices differ from each other and from the unset -1, so swapped or unwritten fields
    // would show.
    int indexOfSelectedBrandIcon = 2;
    int indexOfSelectedBrandColor = 5;
};

class SaveLoadXMLTest : public testing::EngineFixture {
protected:
    // Builds the map's network objects as a scene would, then runs the first frame (Start loads).
    void OpenMap() {
        {
            // Components and designer data must be complete before the frame below, since loading
            // hands the default list to the network.
            Engine::BuildScope scope(engine());
            GameObject& map = GameObject::Create("Map");
            std::string errors;
            staff = &map.AddComponent<ListOfStaff>();
            StaffData::Load(kDataDir + "staff.xml", errors)->ApplyTo(*staff);
            network = &map.AddComponent<NetworkOfGasStation>();
            saveLoad = &map.AddComponent<SaveLoadXML>();
            *saveLoad->defaultNetworkOfGasStation = *StationData::Load(kDataDir + "stations.xml", errors);
        }
        Step();
    }

    fs::path SavePath() const { return dataDir() / "GasStation.xml"; }

    // Parses the file afresh, so the stations returned are never the shared list and comparisons
    // with them are about what is on disk.
    SaveSlot ReadFile() const {
        SaveSlot slot;
        std::string error;
        EXPECT_TRUE(SaveSlotSerializer().Deserialize(ReadWholeFile(SavePath()).value_or(""), slot, error)) << error;
        return slot;
    }

    // These point into the current engine's map. After RestartEngine() they are stale until
    // OpenMap() sets them again.
    ListOfStaff* staff = nullptr;
    NetworkOfGasStation* network = nullptr;
    SaveLoadXML* saveLoad = nullptr;
};

TEST_F(SaveLoadXMLTest, FirstStartWritesTheDefaultRecordAndSharesItsList) {
    OpenMap();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Can't find saved xml! Created new Save"));
    EXPECT_EQ(SaveLoadXML::Instance, saveLoad);
    EXPECT_EQ(SaveLoadXML::_xmlPath, SavePath().string());

    const std::string file = ReadWholeFile(SavePath()).value_or("");
    EXPECT_NE(file.find("<apkVer>" + std::string(build::kVersion) + "</apkVer>"), std::string::npos) << file;
    // A record without a brand still writes its fields: an empty name element and -1 for both
    // indices.
    EXPECT_NE(file.find("<isBranded>false</isBranded>\n  <nameOfBrand />\n"), std::string::npos) << file;
    EXPECT_NE(file.find("<indexOfSelectedBrandIcon>-1</indexOfSelectedBrandIcon>"), std::string::npos);
    EXPECT_NE(file.find("<indexOfSelectedBrandColor>-1</indexOfSelectedBrandColor>"), std::string::npos);
    const SaveSlot written = ReadFile();
    EXPECT_EQ(*written.gasStation, *saveLoad->defaultNetworkOfGasStation);

    // One list: the designer's, the record's and the network's.
    EXPECT_EQ(saveLoad->save.gasStation.get(), saveLoad->defaultNetworkOfGasStation.get());
    // Pointers are compared, not contents. A copy would be equal now but would miss later
    // purchases when the game is saved.
    EXPECT_EQ(network->gasStations.get(), saveLoad->save.gasStation.get());
    EXPECT_FALSE(network->gasStations->front().isLocked);
}

TEST_F(SaveLoadXMLTest, APurchaseShowsInTheNextSave) {
    OpenMap();
    (*network->gasStations)[1].Unlock();
    // SaveGame() takes no arguments and finds the unlocked station only because the list is
    // shared.
    saveLoad->SaveGame();
    // Copied out, because ReadFile() returns a temporary and a reference into its list would not
    // outlive this statement.
    const GasStation saved = (*ReadFile().gasStation)[1];
    EXPECT_FALSE(saved.isLocked);
    EXPECT_EQ(saved.priceUpgrade, 1500);
}

TEST_F(SaveLoadXMLTest, ProgressSurvivesARestart) {
    OpenMap();
    GasStation& first = network->gasStations->front();
    first.LevelUp();
    first.workplaces[0].LevelUp();
    saveLoad->SaveGame();
    // A copy, since `first` refers into a list that belongs to the engine about to be restarted.
    const GasStation played = first;

    RestartEngine();
    // Drops the first start's warning, which would otherwise spoil the count below.
    log().Clear();
    OpenMap();
    EXPECT_EQ(saveLoad->lastLoadOutcome(), SaveLoadOutcome::Loaded);
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
    EXPECT_EQ(network->gasStations->front(), played);
    EXPECT_EQ(network->gasStations.get(), saveLoad->save.gasStation.get());
    // Unlike on a first start, the record now has a list read from the file. The network shares
    // that one, and the designer's default stays separate.
    EXPECT_NE(network->gasStations.get(), saveLoad->defaultNetworkOfGasStation.get());
}

TEST_F(SaveLoadXMLTest, ABrandSaveKeepsTheVersionUntilTheNextTransaction) {
    OpenMap();
    // An old version is planted in the record. SaveBrand() must write it unchanged, while
    // SaveGame() replaces it with the build's version.
    saveLoad->save.apkVer = "0.0.1";
    TypedBrand brand;
    brand.nameOfBrand = "Fill & Go <24h>";
    saveLoad->SaveBrand(brand);

    SaveSlot written = ReadFile();
    EXPECT_TRUE(written.isBranded);
    EXPECT_EQ(written.nameOfBrand, "Fill & Go <24h>");
    EXPECT_EQ(written.indexOfSelectedBrandIcon, 2);
    EXPECT_EQ(written.indexOfSelectedBrandColor, 5);
    EXPECT_EQ(written.apkVer, "0.0.1");

    saveLoad->SaveGame();
    EXPECT_EQ(ReadFile().apkVer, build::kVersion);
}

TEST_F(SaveLoadXMLTest, ADamagedSaveIsKeptAsideAndTheNewNetworkPlayed) {
    // No frame has run yet, so the folder may not exist and is made here.
    fs::create_directories(dataDir().path());
    // Well-formed XML with an unknown slot type, so it is the value that gets refused and not the
    // syntax.
    const std::string damaged =
        "<SaveSlot><gasStation><GasStation><index>0</index><workplaces><WorkPlace><slotType>Hired</slotType>"
        "</WorkPlace></workplaces></GasStation></gasStation></SaveSlot>";
    std::ofstream(SavePath()) << damaged;
    OpenMap();

    EXPECT_EQ(saveLoad->lastLoadOutcome(), SaveLoadOutcome::DefaultAfterUnreadable);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "\"Hired\" is not Locked, Free or Busy"));
    EXPECT_EQ(network->gasStations.get(), saveLoad->defaultNetworkOfGasStation.get());
    // Stays false unless a file set aside is found with exactly the damaged bytes.
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(dataDir().path())) {
        if (entry.path().filename().string().starts_with("GasStation.xml.unreadable-")) {
            keptAside = ReadWholeFile(entry.path()) == damaged;
        }
    }
    EXPECT_TRUE(keptAside);

    // After damage the game goes on and can save again, in contrast to a failed read.
    saveLoad->SaveGame();
    EXPECT_EQ(*ReadFile().gasStation, *network->gasStations);
}

TEST_F(SaveLoadXMLTest, ASaveThatCannotBeReadStopsTheGameAndIsNeverWrittenOver) {
    OpenMap();
    (*network->gasStations)[1].Unlock();
    saveLoad->SaveGame();
    // The text with the second station unlocked, which must survive everything below.
    const std::string progress = ReadWholeFile(SavePath()).value_or("");

    RestartEngine();
    {
        // The fault covers the load in OpenMap() only and is gone before the later save, so that
        // save is not held back by it.
        testing::ScopedReadFault fault({SavePath(), FileReadStep::Open, EIO});
        OpenMap();
    }
    EXPECT_EQ(saveLoad->lastLoadOutcome(), SaveLoadOutcome::ReadFailed);
    // Both ASSERTs guard the dereferences that follow.
    ASSERT_TRUE(engine().startFailure());
    ASSERT_TRUE(engine().startFailure()->file);
    EXPECT_EQ(engine().startFailure()->file->file, SavePath());
    EXPECT_NE(engine().startFailure()->message.find("Input/output error"), std::string::npos);
    EXPECT_TRUE(network->gasStations->empty()) << "no older network is played";

    // After a failed read this must write nothing. The network is empty, and saving it would
    // replace the player's progress.
    saveLoad->SaveGame();
    EXPECT_EQ(ReadWholeFile(SavePath()), progress);
}

}  // namespace
}  // namespace forecourt

namespace forecourt {
namespace {

// Stands outside the fixture, which always has a data folder. With none, the path stays empty and
// the designer's list is played without touching the disk.
TEST(SaveLoadXMLWithoutDataFolder, PlaysTheStartingNetworkAndWritesNowhere) {
    // An empty folder joined with the file name would give this path in the root. Its state is
    // noted first, so a file that was already there does not fail the test.
    const bool rootFileBefore = std::filesystem::exists("/GasStation.xml");
    Log::SetStderrEnabled(false);
    CapturingLogSink log;
    {
        // The engine lives in its own block, so it is destroyed before stderr logging is turned
        // back on.
        Engine engine{EngineOptions{}};
        SaveLoadXML* saveLoad = nullptr;
        {
            Engine::BuildScope scope(engine);
            saveLoad = &GameObject::Create("Map").AddComponent<SaveLoadXML>();
            saveLoad->defaultNetworkOfGasStation->resize(2);
        }
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(SaveLoadXML::_xmlPath, "");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "No persistent data folder"));
        EXPECT_EQ(saveLoad->save.gasStation.get(), saveLoad->defaultNetworkOfGasStation.get());
        // With an empty path the save has to be skipped, and the check at the end shows that no
        // file appeared in the root.
        saveLoad->SaveGame();
    }
    Log::SetStderrEnabled(true);
    EXPECT_EQ(std::filesystem::exists("/GasStation.xml"), rootFileBefore);
}

}  // namespace
}  // namespace forecourt
