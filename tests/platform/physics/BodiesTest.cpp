// Bodies in motion: velocity applied each fixed step, constraints, and the walking capsule.
#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class BodiesTest : public testing::EngineFixture {
protected:
    Rigidbody& Body(const Vector3& velocity) {
        Rigidbody& body = GameObject::Create("body").AddComponent<Rigidbody>();
        body.velocity = velocity;
        return body;
    }
};

TEST_F(BodiesTest, VelocityMovesADynamicBodyEachFixedStep) {
    Rigidbody& body = Body(Vector3(1, 0, 2));
    Step(50, 0.02);
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body.transform().position().z, 2.0f, 1e-3f);
}

TEST_F(BodiesTest, FrozenAndKinematicBodiesDoNotMove) {
    Rigidbody& frozen = Body(Vector3(0, 0, 5));
    frozen.angularVelocity = Vector3(0, 3, 0);
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll);
    Rigidbody& kinematic = Body(Vector3(0, 0, 5));
    kinematic.isKinematic = true;
    Step(10, 0.02);
    EXPECT_EQ(frozen.transform().position(), Vector3(0.0f));
    EXPECT_EQ(frozen.transform().rotation(), kIdentityRotation);
    EXPECT_EQ(kinematic.transform().position(), Vector3(0.0f));

    // Released, a frozen body starts from rest: its velocity went with the freeze.
    frozen.SetConstraints(RigidbodyConstraints::None);
    Step(10, 0.02);
    EXPECT_EQ(frozen.transform().position(), Vector3(0.0f));
}

TEST_F(BodiesTest, FrozenBodyIgnoresMovePositionButNotUnfrozenAxes) {
    Rigidbody& body = Body(Vector3(0));
    body.SetConstraints(RigidbodyConstraints::FreezePositionY);
    body.MovePosition(Vector3(1, 5, 2));
    EXPECT_EQ(body.transform().position(), Vector3(1, 0, 2));
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    body.MovePosition(Vector3(9, 9, 9));
    EXPECT_EQ(body.transform().position(), Vector3(1, 0, 2));
}

TEST_F(BodiesTest, CharacterIsStoppedBySolidsButWalksThroughTriggers) {
    auto& wall = GameObject::Create("wall").AddComponent<BoxCollider>();
    wall.transform().SetPosition(Vector3(0, 1, 3));
    wall.SetSize(Vector3(10, 2, 0.2f));
    auto& zone = GameObject::Create("zone").AddComponent<BoxCollider>();
    zone.transform().SetPosition(Vector3(5, 1, 0));
    zone.SetTrigger(true);

    auto& walker = GameObject::Create("walker").AddComponent<CharacterController>();
    walker.transform().SetPosition(Vector3(0, 1, 0));
    const Vector3 moved = walker.Move(Vector3(0, 0, 10));
    EXPECT_TRUE(walker.blocked());
    EXPECT_NEAR(walker.transform().position().z, 3.0f - 0.1f - walker.radius(), 0.01f);
    EXPECT_LT(moved.z, 3.0f);
    EXPECT_FLOAT_EQ(walker.transform().position().y, 1.0f);

    walker.Move(Vector3(5, 3, 0));  // through the trigger; height stays
    EXPECT_FALSE(walker.blocked());
    EXPECT_NEAR(walker.transform().position().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(walker.transform().position().y, 1.0f);
}

TEST_F(BodiesTest, CharacterIsNotPushedByItsOwnSolidParts) {
    struct Case {
        const char* name;
        bool onChild;
    };
    const Case cases[] = {{"a solid part below it", true}, {"a second solid collider on it", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& player = GameObject::Create("player");
        auto& walker = player.AddComponent<CharacterController>();
        GameObject& part = c.onChild ? GameObject::Create("tray", player) : player;
        part.transform().SetLocalPosition(c.onChild ? Vector3(0.3f, 0, 0) : Vector3(0.0f));
        part.AddComponent<BoxCollider>().SetSize(Vector3(0.3f));
        const Vector3 moved = walker.Move(Vector3(0, 0, 1));
        EXPECT_FALSE(walker.blocked());
        EXPECT_NEAR(glm::length(moved - Vector3(0, 0, 1)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(player.transform().position() - Vector3(0, 0, 1)), 0.0f, 1e-5f);
        DestroyImmediate(player);
    }
}

}  // namespace
}  // namespace forecourt
