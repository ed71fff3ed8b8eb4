// The staff table and hiring: worker prices per station, hiring and training up to the station level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "network/GasStation.h"
#include "network/ListOfStaff.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/UISprite.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class StaffTest : public testing::EngineFixture {
protected:
    StaffTest() : staff(GameObject::Create("Staff").AddComponent<ListOfStaff>()) {
        // Each row holds level, sprite, efficiency and base price. Levels start at 1, so the row
        // for a level sits at index level - 1.
        staff.workersCharacteristics = {{1, "w1", 20.0f, 300},
                                        {2, "w2", 35.0f, 700},
                                        {3, "w3", 50.0f, 1500},
                                        {4, "w4", 70.0f, 3000},
                                        {5, "w5", 100.0f, 6000}};
        staff.workerNames = {"Ada", "Bruno", "Chiara"};
    }

    ListOfStaff& staff;
};

TEST_F(StaffTest, IsTheInstanceWhileItLives) {
    EXPECT_EQ(ListOfStaff::Instance, &staff);
    Destroy(staff.gameObject());
    // Gives the destruction a frame to finish before the instance is checked.
    Step();
    EXPECT_EQ(ListOfStaff::Instance, nullptr);
}

TEST_F(StaffTest, WorkerPriceGrowsThreeTimesPerStationIndex) {
    struct Case {
        int lvl, multiplier, price;
    };
    // Multiplier 0 gives the base price; from 1 on the price is base x 3 x multiplier. Level 3 at
    // multiplier 2 is 1500 x 6 = 9000, and level 5 at 7 is 6000 x 21 = 126000.
    const Case cases[] = {{3, 0, 1500}, {3, 1, 4500}, {3, 2, 9000}, {1, 0, 300}, {1, 3, 2700}, {5, 7, 126000}};
    for (const Case& c : cases) {
        EXPECT_EQ(staff.WorkerPrice(c.lvl, c.multiplier), c.price) << "level " << c.lvl << " x " << c.multiplier;
    }
    EXPECT_EQ(staff.WorkplaceMaxLevel(), 5);
    EXPECT_EQ(staff.Efficiency(4), 70.0f);
    EXPECT_EQ(staff.WorkerSprite(2), "w2");
}

TEST_F(StaffTest, LevelsOutsideTheTableAreReportedNotReadPastTheEnd) {
    // Level 6 lies just above the five rows and level 0 just below them; both give an empty result
    // and no row.
    EXPECT_EQ(staff.WorkerPrice(6, 0), 0);  // a price of 0 cannot be confirmed
    EXPECT_EQ(staff.GetWorkerCharacteristics(0), WorkerCharacteristics{});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no staff row for worker level 6"));
}

TEST_F(StaffTest, HiringOnALevelTwoStationThenTrainingUpToTheStationLevel) {
    WorkPlace workplace;
    workplace.slotType = TypeOfWorkPlace::Free;
    // Stands for a level 2 station: the workplace refuses to train past its own maxLevel.
    workplace.maxLevel = 2;

    workplace.LevelUp();
    EXPECT_EQ(workplace.slotType, TypeOfWorkPlace::Busy);
    ASSERT_TRUE(workplace.workerName.has_value());
    // The name is drawn at random, so only membership in the pool can be checked.
    EXPECT_TRUE(std::set<std::string>({"Ada", "Bruno", "Chiara"}).count(*workplace.workerName));
    EXPECT_EQ(workplace.level, 1);
    EXPECT_EQ(workplace.efficiency, 20.0f);

    const std::string name = *workplace.workerName;
    workplace.LevelUp();
    EXPECT_EQ(workplace.level, 2);
    EXPECT_EQ(workplace.efficiency, 35.0f);
    EXPECT_EQ(workplace.workerName, name);  // training keeps the worker

    const WorkPlace atTop = workplace;
    workplace.LevelUp();
    // The whole record is compared, so a refused LevelUp may not change the name, the efficiency
    // or the slot either.
    EXPECT_EQ(workplace, atTop);
}

TEST_F(StaffTest, StationLevelUpLetsTheWorkerTrainFurther) {
    GasStation station;
    station.index = 0;
    station.level = 2;
    station.workplaces.resize(4);
    station.workplaces[0].slotType = TypeOfWorkPlace::Free;
    // Passes the station's level 2 on to its workplaces as their limit, which is why the third
    // LevelUp below has no effect.
    station.NewMaxLevelWorkplaces();
    WorkPlace& first = station.workplaces[0];
    first.LevelUp();
    first.LevelUp();
    first.LevelUp();
    EXPECT_EQ(first.level, 2);
    // Raising the station to level 3 also raises the workplaces' limit, with no second call to
    // NewMaxLevelWorkplaces.
    station.LevelUp();
    first.LevelUp();
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(first.efficiency, 50.0f);
}

TEST_F(StaffTest, NextLevelSpriteShowsTheWorkerNowAndAfter) {
    GameObject& panel = GameObject::Create("Panel");
    UISprite& now = GameObject::Create("Now", panel).AddComponent<UISprite>();
    UISprite& next = GameObject::Create("Next", panel).AddComponent<UISprite>();

    // Level 0 means nobody is hired yet: the given free-place sprite stands for now and the first
    // worker for next.
    staff.NextLevelSprite(0, &now, &next, "free_place");
    EXPECT_EQ(now.spriteName, "free_place");
    EXPECT_EQ(next.spriteName, "w1");

    staff.NextLevelSprite(3, &now, &next, "free_place");
    EXPECT_EQ(now.spriteName, "w3");
    EXPECT_EQ(next.spriteName, "w4");

    staff.NextLevelSprite(1, &now, nullptr, "free_place");
    // With one sprite missing the call leaves the other alone too: it still shows w3 from the call
    // before, not w1.
    EXPECT_EQ(now.spriteName, "w3");
}

TEST_F(StaffTest, RandomNamesComeFromThePoolAndReachEveryName) {
    std::set<std::string> drawn;
    // If the three names are equally likely, the chance of missing a given one in 200 draws is
    // (2/3)^200, about 10^-35, so the test does not depend on luck.
    for (int i = 0; i < 200; ++i) drawn.insert(staff.RandomName());
    EXPECT_EQ(drawn, (std::set<std::string>{"Ada", "Bruno", "Chiara"}));
}

}  // namespace
}  // namespace forecourt
