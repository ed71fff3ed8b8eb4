// Item points and their generator: the draw against `itemChance`, the point that comes back by
// itself `timeToRespawn` seconds after it was hidden, and the redraw when the player walks in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "world/PassengersGenerator.h"
#include "world/PickUpItemsSpawn.h"
#include "world/WorldFixture.h"

namespace forecourt {
namespace {

class ItemPointsTest : public testing::WorldFixture {
protected:
    // A generator zone at the origin over `count` points, each with its own item.
    PassengersGenerator& MakeGenerator(int count, float chance, bool manual = false) {
        PassengersGenerator& generator = MakeZone("Generator", Vector3(0.0f)).AddComponent<PassengersGenerator>();
        generator.itemChance = chance;
        for (int i = 0; i < count; ++i) {
            GameObject& point = GameObject::Create("Point" + std::to_string(i));
            PickUpItemsSpawn& spawn = point.AddComponent<PickUpItemsSpawn>();
            spawn.itemModel = GameObject::Create("Item", point);
            spawn.manualSpawner = manual;
            generator.spawnPoints.emplace_back(spawn);
            points.push_back(&spawn);
        }
        return generator;
    }
    int Shown() const {
        int shown = 0;
        for (const PickUpItemsSpawn* point : points) {
            EXPECT_EQ(point->isSpawn, point->itemModel->activeSelf()) << "the flag and the item agree";
            shown += point->isSpawn ? 1 : 0;
        }
        return shown;
    }
    std::vector<PickUpItemsSpawn*> points;
};

TEST_F(ItemPointsTest, TheDrawShowsAnItemWhenTheChanceIsAtLeastTheDraw) {
    // The draw is 0..99 and a tie shows the item: 0 still wins one draw in a hundred, 50 wins 51.
    constexpr int kPoints = 4000;
    struct Case {
        float chance;
        int least, most;
    };
    const Case cases[] = {
        {-1.0f, 0, 0},
        {0.0f, kPoints / 200, kPoints * 2 / 100},
        {50.0f, kPoints * 48 / 100, kPoints * 54 / 100},
        {99.0f, kPoints, kPoints},
        {100.0f, kPoints, kPoints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chance " + std::to_string(c.chance));
        RestartEngine();
        points.clear();
        MakeGenerator(kPoints, c.chance, true);
        Frames(1);  // the generator draws once before its first frame
        const int shown = Shown();
        EXPECT_GE(shown, c.least);
        EXPECT_LE(shown, c.most);
    }
}

TEST_F(ItemPointsTest, AHiddenPointComesBackAfterThirtySecondsUnlessItIsManual) {
    MakeGenerator(3, -1.0f);
    PickUpItemsSpawn& manual = *points[2];
    manual.manualSpawner = true;
    Frames(1);
    ASSERT_EQ(Shown(), 0);
    EXPECT_GT(points[0]->respawnTimer, 29.9f) << "counting down from the default thirty seconds";

    StepSeconds(29.5, kFrame);
    EXPECT_EQ(Shown(), 0);
    StepSeconds(0.75, kFrame);
    EXPECT_TRUE(points[0]->isSpawn) << "back with no further draw";
    EXPECT_TRUE(points[1]->isSpawn);
    EXPECT_FALSE(manual.isSpawn) << "a manual point waits for its generator";
    StepSeconds(60.0, kFrame);
    EXPECT_FALSE(manual.isSpawn);
}

TEST_F(ItemPointsTest, NothingComesBackWhileTheGameStandsStill) {
    MakeGenerator(2, -1.0f);
    Frames(1);
    Time::SetTimeScale(0.0f);
    StepSeconds(60.0, kFrame);
    EXPECT_EQ(Shown(), 0);
    Time::SetTimeScale(1.0f);
    StepSeconds(30.5, kFrame);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ItemPointsTest, ThePlayerWalkingInRedrawsEveryPoint) {
    PassengersGenerator& generator = MakeGenerator(5, -1.0f, true);
    GameObject& player = MakePlayer();
    GameObject& car = MakePlayer(Vector3(30.0f, 0.0f, 0.0f), "Untagged");
    Frames(1);
    ASSERT_EQ(Shown(), 0);
    generator.itemChance = 100.0f;
    WalkTo(car, Vector3(0.0f));
    EXPECT_EQ(Shown(), 0) << "only the player sets it off";
    WalkTo(player, Vector3(0.0f));
    EXPECT_EQ(Shown(), 5);
    // Hiding by hand starts the countdown afresh.
    points[0]->UnSpawnItem();
    EXPECT_EQ(points[0]->respawnTimer, points[0]->timeToRespawn);
    EXPECT_EQ(Shown(), 4);
}

}  // namespace
}  // namespace forecourt
