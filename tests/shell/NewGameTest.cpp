// New game keeps every file of the old game aside, backups included, and deletes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "network/MapFixture.h"
#include "platform/services/SafeFile.h"
#include "shell/NewGame.h"
#include "platform/services/SettingsStore.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// The stream is a temporary, so it is flushed and closed when this statement ends and the text is
// on disk before the next call moves or reads the file.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A file that cannot be read becomes the text "<missing>", so a failed comparison prints that word
// and the test goes on.
std::string Read(const std::filesystem::path& file) {
    return ReadWholeFile(file).value_or("<missing>");
}

TEST(NewGameTest, TheSavedGameTheSettingsAndTheirBackupsGoAsideWhole) {
    testing::TempDir dir;
    Write(dir / "GasStation.xml", "save");
    Write(dir / "GasStation.xml.bak", "older save");
    Write(dir / "settings", "settings");
    Write(dir / "statistics", "statistics");
    Write(dir / "forecourt.log", "log");

    const new_game::MoveResult moved = new_game::MoveAside(dir.path());
    ASSERT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(moved.movedTo.size(), 4u);
    std::set<std::string> contents;
    for (const std::filesystem::path& aside : moved.movedTo) {
        EXPECT_NE(aside.filename().string().find(".old-"), std::string::npos) << aside;
        contents.insert(Read(aside));
    }
    EXPECT_EQ(contents, (std::set<std::string>{"save", "older save", "settings", "statistics"}));
    // With the backup gone too, the next start cannot bring the old game back.
    EXPECT_FALSE(std::filesystem::exists(dir / "GasStation.xml"));
    EXPECT_FALSE(std::filesystem::exists(dir / "GasStation.xml.bak"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings"));
    EXPECT_FALSE(std::filesystem::exists(dir / "statistics")) << "the old game's history goes with it";
    EXPECT_EQ(Read(dir / "forecourt.log"), "log") << "not part of the game";
}

TEST(NewGameTest, ASecondNewGameKeepsTheFirstOnesFilesToo) {
    testing::TempDir dir;
    Write(dir / "settings", "first");
    ASSERT_TRUE(new_game::MoveAside(dir.path()).ok);
    Write(dir / "settings", "second");
    ASSERT_TRUE(new_game::MoveAside(dir.path()).ok);
    int aside = 0;
    // A match at position 0 means the name starts with the prefix. A plain "settings" file would
    // not count, so the sum is the number of copies set aside.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        aside += entry.path().filename().string().rfind("settings.old-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(aside, 2) << "the same second gets a counter, not an overwrite";
    // Both earlier calls renamed their "settings", so this third call finds a folder holding
    // nothing but files already put aside, and those must not be moved again.
    EXPECT_TRUE(new_game::MoveAside(dir.path()).ok) << "nothing left to move is no failure";
}

}  // namespace
}  // namespace forecourt

namespace forecourt {
namespace {

class NewGameOnTheMapTest : public testing::MapFixture {};

// The map's wallet and money boxes write every frame; pressed while the map runs, New game must
// not let them carry the old game's coins into the new one.
TEST_F(NewGameOnTheMapTest, TheOldMapWritesNothingIntoTheNewGame) {
    LoadMap(2041);
    marker(0).moneyBoxComponent()->currentMoney = 1500.0f;
    Step(2);
    ASSERT_EQ(Settings::GetFloat("MoneyBoxCurrentMoney_GasStation_0"), 1500.0f);
    // As the player does it: the options from the map's top bar, New game, confirmed.
    Tap("MapHud/TopBar/BtnOptions");
    Step();
    for (const char* button : {"OptionsScreen/Options/OptionsPanel/BtnNewGame", "OptionsScreen/Options/NewGameDialog/ConfirmPanel/BtnConfirmNewGame"}) {
        GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        ASSERT_TRUE(UIInputRouter::ClickObject(*object)) << button;
        Step();
    }
    StepSeconds(3);

    EXPECT_NE(wallet().currency, 2041);
    EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), wallet().currency);
    EXPECT_EQ(Settings::GetFloat("MoneyBoxCurrentMoney_GasStation_0", -1.0f), 0.0f);
    EXPECT_FALSE(engine().settings().sealed());
    Settings::Save();
    const std::string settings = ReadWholeFile(dataDir() / "settings").value_or("");
    EXPECT_EQ(settings.find("=2041"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("=1500"), std::string::npos) << settings;
}

}  // namespace
}  // namespace forecourt
