// Escape on the map closes what lies on top, one thing a press: the station's information panel,
// then the station's own window, and only then opens the pause menu.
#include <gtest/gtest.h>

#include "network/MapFixture.h"
#include "app/GameInput.h"
#include "shell/PauseMenu.h"

namespace forecourt {
namespace {

class MapEscapeTest : public testing::MapFixture {
protected:
    void Escape(GameInput& input) {
        input.KeyDown("Escape");
        input.KeyUp("Escape");
        Step();
    }
    bool paused() const { return PauseMenu::Instance && PauseMenu::Instance->isOpen(); }
};

TEST_F(MapEscapeTest, EachPressClosesTheTopWindowThenThePauseMenuOpens) {
    for (const bool forSale : {false, true}) {
        SCOPED_TRACE(forSale ? "station for sale" : "own station");
        // A fresh engine each time, started after the fixture pointed the resources at the game data.
        RestartEngine();
        LoadMap(0);
        const int index = forSale ? 1 : 0;
        Select(index);
        panel().OpenGasStationInfo();
        Step();
        ASSERT_TRUE(panel().gasStationMainInfo->activeInHierarchy());
        ASSERT_TRUE(marker(index).informationWindow->activeInHierarchy());
        GameInput input(engine());

        Escape(input);
        EXPECT_FALSE(panel().gasStationMainInfo->activeInHierarchy()) << "the panel goes first";
        EXPECT_TRUE(marker(index).informationWindow->activeInHierarchy());
        EXPECT_FALSE(paused());

        Escape(input);
        EXPECT_FALSE(marker(index).informationWindow->activeInHierarchy()) << "then the station's window";
        EXPECT_EQ(selection().indexOfCurrentGasStation, -1);
        EXPECT_FALSE(paused());

        Escape(input);
        EXPECT_TRUE(paused()) << "with nothing left open, Escape pauses";
        PauseMenu::Instance->Resume();
        Step();
    }
}

}  // namespace
}  // namespace forecourt
