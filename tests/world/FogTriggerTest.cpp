// Fog zones: the zone entered last moves the scene fog toward its own settings a little each
// frame; the zone it took over from stops at once, and the new fade starts where the old one was.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "world/FogTrigger.h"
#include "world/WorldFixture.h"

namespace forecourt {
namespace {

class FogTriggerTest : public testing::WorldFixture {
protected:
    FogTriggerTest() {
        RenderSettings::SetFogColor(kStartColour);
        RenderSettings::SetFogDensity(kStartDensity);
    }
    FogTrigger& MakeFogZone(const char* name, const Vector3& centre, const Color& colour, float density) {
        FogTrigger& fog = MakeZone(name, centre).AddComponent<FogTrigger>();
        fog.fogColor = colour;
        fog.targetDensity = density;
        return fog;
    }
    static constexpr Color kStartColour{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float kStartDensity = 0.01f;
};

// One frame of a fade, worked out the way the zone does it.
float Toward(float from, float to, float t) { return from + (to - from) * t; }

TEST_F(FogTriggerTest, EnteringTheNextZoneHandsTheFogOverFromWhereTheFirstHadGot) {
    GameObject& player = MakePlayer();
    FogTrigger& a = MakeFogZone("FogA", Vector3(0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f), 0.05f);
    FogTrigger& b = MakeFogZone("FogB", Vector3(20.0f, 0.0f, 0.0f), Color(0.0f, 0.0f, 1.0f, 1.0f), 0.002f);
    WalkTo(player, Vector3(0.0f));
    EXPECT_TRUE(a.isColorChange);
    EXPECT_EQ(FogTrigger::activeTrigger.get(), &a);
    Frames(30);
    const float reached = RenderSettings::fogDensity();
    EXPECT_GT(reached, kStartDensity);
    EXPECT_LT(reached, 0.05f * 0.95f) << "half a second is not enough to get there";
    EXPECT_GT(RenderSettings::fogColor().r, kStartColour.r);

    // Zone B was created after A, so if A went on fading it would move the fog first each frame.
    player.transform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    Color before{};
    float densityBefore = 0.0f;
    for (int frame = 0; frame < 20 && FogTrigger::activeTrigger.get() != &b; ++frame) {
        before = RenderSettings::fogColor();
        densityBefore = RenderSettings::fogDensity();
        Frames(1);
    }
    ASSERT_EQ(FogTrigger::activeTrigger.get(), &b);
    EXPECT_FALSE(a.isColorChange);
    EXPECT_TRUE(b.isColorChange);
    const float t = std::clamp(Time::deltaTime() * b.changeTimeSpeed, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), Toward(densityBefore, 0.002f, t));
    EXPECT_FLOAT_EQ(RenderSettings::fogColor().r, Toward(before.r, 0.0f, t));
    EXPECT_FLOAT_EQ(RenderSettings::fogColor().b, Toward(before.b, 1.0f, t));

    // B gets within 5% of its density, stops, and the fog keeps what it last wrote.
    ASSERT_TRUE(FramesUntil([&] { return !b.isColorChange; }, 64 * 10));
    const float settled = RenderSettings::fogDensity();
    EXPECT_LE(settled, 0.002f * 1.05f);
    EXPECT_GT(settled, 0.002f);
    Frames(20);
    EXPECT_EQ(RenderSettings::fogDensity(), settled);
    EXPECT_EQ(FogTrigger::activeTrigger.get(), &b) << "the zone stays the last one entered";
}

TEST_F(FogTriggerTest, WalkingBackIntoTheActiveZoneStopsItsFade) {
    GameObject& player = MakePlayer();
    FogTrigger& a = MakeFogZone("FogA", Vector3(0.0f), Color::Black(), 0.05f);
    WalkTo(player, Vector3(0.0f));
    ASSERT_TRUE(a.isColorChange);
    WalkTo(player, Vector3(0.0f, 0.0f, -50.0f));
    EXPECT_TRUE(a.isColorChange) << "leaving does not stop it";
    WalkTo(player, Vector3(0.0f));
    EXPECT_FALSE(a.isColorChange);
    const float held = RenderSettings::fogDensity();
    Frames(10);
    EXPECT_EQ(RenderSettings::fogDensity(), held);
}

TEST_F(FogTriggerTest, OnlyThePlayerSetsAZoneOffAndItsShapeIsHidden) {
    GameObject& car = MakePlayer(Vector3(0.0f, 0.0f, -50.0f), "Untagged");
    FogTrigger& a = MakeFogZone("FogA", Vector3(0.0f), Color::Black(), 0.05f);
    MeshRenderer& shape = a.gameObject().AddComponent<MeshRenderer>();
    WalkTo(car, Vector3(0.0f));
    EXPECT_FALSE(a.isColorChange);
    EXPECT_FALSE(shape.enabled());
    EXPECT_EQ(RenderSettings::fogDensity(), kStartDensity);
}

TEST_F(FogTriggerTest, ZonesThatNeverStopByThemselvesAndTheStoppedClock) {
    // A zero target is never "within 5%" from above; a target equal to the fog is neither below
    // nor above it. Both go on writing each frame.
    struct Case {
        const char* why;
        float target;
    };
    const Case cases[] = {{"target 0", 0.0f}, {"already there", kStartDensity}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RestartEngine();
        RenderSettings::SetFogDensity(kStartDensity);
        GameObject& player = MakePlayer();
        FogTrigger& fog = MakeFogZone("Fog", Vector3(0.0f), kStartColour, c.target);
        WalkTo(player, Vector3(0.0f));
        Frames(64 * 20);
        EXPECT_TRUE(fog.isColorChange);
        EXPECT_NEAR(RenderSettings::fogDensity(), c.target, 1e-6f);
    }

    RestartEngine();
    RenderSettings::SetFogDensity(kStartDensity);
    GameObject& player = MakePlayer();
    FogTrigger& fog = MakeFogZone("Fog", Vector3(0.0f), Color::Black(), 0.05f);
    WalkTo(player, Vector3(0.0f));
    ASSERT_TRUE(fog.isColorChange);
    const float held = RenderSettings::fogDensity();
    Time::SetTimeScale(0.0f);
    Frames(64);
    EXPECT_EQ(RenderSettings::fogDensity(), held) << "no fog changes while the game stands still";
    fog.StopUpdateFog();
    EXPECT_FALSE(fog.isColorChange);
}

}  // namespace
}  // namespace forecourt
