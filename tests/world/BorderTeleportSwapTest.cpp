// The border that pushes the player back, the teleport and the swap zone.
#include <gtest/gtest.h>

#include "platform/core/MathTypes.h"
#include "platform/core/Template.h"
#include "world/PlayerRespawner.h"
#include "world/SubwayTrigger.h"
#include "world/TP.h"
#include "world/WorldFixture.h"

namespace forecourt {
namespace {

// Each test builds its own zones and moves a player through them with WalkTo, which sets the
// position and then runs two fixed steps, so the zones have reacted before the expectations read
// the result. Zones in one test stand 20 units apart and are 4 wide, so a walk lands in one zone
// at a time.
class BorderTeleportSwapTest : public testing::WorldFixture {};

TEST_F(BorderTeleportSwapTest, ABorderWithNoShiftToAskSaysSoOnceAndLeavesThePlayerBe) {
    // As in a location scene before its shift has arrived: no shift, so no shift's player.
    GameObject& border = MakeZone("Border", Vector3(0.0f));
    PlayerRespawner& respawner = border.AddComponent<PlayerRespawner>();
    respawner.respDistanceFromBorder = 3.0f;
    GameObject& player = MakePlayer();
    for (int visit = 0; visit < 3; ++visit) {
        WalkTo(player, Vector3(0.0f));
        EXPECT_EQ(player.transform().position(), Vector3(0.0f)) << "visit " << visit;
        // Stepping out to z = -50 makes the next pass a fresh entry; three entries must still give
        // just one warning.
        WalkTo(player, Vector3(0.0f, 0.0f, -50.0f));
    }
    EXPECT_FALSE(respawner.GS);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Border: a player at the border, but no shift"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(BorderTeleportSwapTest, TheTeleportSetsThePlayerDownAtItsRespawnPoint) {
    GameObject& player = MakePlayer();
    GameObject& spot = GameObject::Create("RespawnPoint");
    spot.transform().SetPosition(Vector3(-10.0f, 0.0f, 10.0f));
    // The component sits on the player, not on a zone, so a zone counts as a teleport by its tag
    // alone.
    TP& teleport = player.AddComponent<TP>();
    teleport.player = player;
    teleport.respawn = spot;
    MakeZone("Plain", Vector3(0.0f, 0.0f, 20.0f));
    MakeZone("Edge", Vector3(0.0f, 0.0f, 40.0f)).tag = world_tags::kTriggerTP;

    WalkTo(player, Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_EQ(player.transform().position(), Vector3(0.0f, 0.0f, 20.0f)) << "an untagged zone is no teleport";
    WalkTo(player, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(player.transform().position(), Vector3(-10.0f, 0.0f, 10.0f));
    teleport.respawn = nullptr;
    // The first teleport left the player at (-10, 0, 10), outside the zone, so this walk enters it
    // anew.
    WalkTo(player, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(player.transform().position(), Vector3(0.0f, 0.0f, 40.0f)) << "nowhere to send it: it stays";
}

TEST_F(BorderTeleportSwapTest, TheSwapZoneShowsOneGroupAndHidesTheOther) {
    GameObject& lit = GameObject::Create("Lit");
    GameObject& dark = GameObject::Create("Dark");
    // Lit starts hidden and Dark shown, so the first walk has to change both.
    lit.SetActive(false);
    SubwayTrigger& on = MakeZone("On", Vector3(0.0f)).AddComponent<SubwayTrigger>();
    SubwayTrigger& off = MakeZone("Off", Vector3(20.0f, 0.0f, 0.0f)).AddComponent<SubwayTrigger>();
    // Both zones hold the same two lists; only activeState tells them apart.
    for (SubwayTrigger* zone : {&on, &off}) {
        zone->subwayObjects.emplace_back(lit);
        zone->deactivateObjects.emplace_back(dark);
    }
    on.activeState = true;
    GameObject& player = MakePlayer();
    struct Walk {
        Vector3 to;
        bool litShown;
    };
    // The third walk returns to the first zone, which must work again after the other has undone
    // it.
    const Walk walks[] = {{Vector3(0.0f), true}, {Vector3(20.0f, 0.0f, 0.0f), false}, {Vector3(0.0f), true}};
    for (const Walk& walk : walks) {
        WalkTo(player, walk.to);
        EXPECT_EQ(lit.activeSelf(), walk.litShown);
        EXPECT_EQ(dark.activeSelf(), !walk.litShown);
    }
    GameObject& gone = GameObject::Create("Gone");
    on.subwayObjects.emplace_back(gone);
    Destroy(gone);
    // The frame lets the destruction finish, so the list holds a dead entry when Activate runs.
    // Lit is still shown from the last walk, so only this call can hide it.
    Frames(1);
    on.Activate(false);
    EXPECT_FALSE(lit.activeSelf()) << "a lost object in the list does not stop the others";
}

}  // namespace
}  // namespace forecourt
