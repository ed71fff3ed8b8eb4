// Bodies in motion: velocity applied each fixed step, constraints, and the walking capsule.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Drives rigidbodies and a walking capsule through the engine fixture and checks where they end
// up. The velocity tests set up a body and then call Step, so the expected position is velocity
// times step count times step length. MovePosition and Move are checked straight after the call,
// with no Step between. The last test asks one collider for its attached body while bodies and
// parents change around it, and its cases build on one another.
class BodiesTest : public testing::EngineFixture {
protected:
    // No position is set here, so the expected positions in the tests count from the origin.
    Rigidbody& Body(const Vector3& velocity) {
        Rigidbody& body = GameObject::Create("body").AddComponent<Rigidbody>();
        body.velocity = velocity;
        return body;
    }
};

TEST_F(BodiesTest, VelocityMovesADynamicBodyEachFixedStep) {
    Rigidbody& body = Body(Vector3(1, 0, 2));
    // Fifty steps of 0.02 make one second, so the velocity and the expected position have the same
    // numbers. The tolerance takes up the rounding of fifty small additions.
    Step(50, 0.02);
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body.transform().position().z, 2.0f, 1e-3f);
}

TEST_F(BodiesTest, FrozenAndKinematicBodiesDoNotMove) {
    Rigidbody& frozen = Body(Vector3(0, 0, 5));
    // Without a spin the rotation check below would pass even for a body that was not frozen.
    frozen.angularVelocity = Vector3(0, 3, 0);
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll);
    Rigidbody& kinematic = Body(Vector3(0, 0, 5));
    kinematic.isKinematic = true;
    // Ten steps make 0.2 seconds, in which a speed of 5 would carry a free body to z = 1.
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
    // The frozen axis keeps the body's own coordinate and the others take the target's, so (1, 5,
    // 2) lands at (1, 0, 2).
    body.MovePosition(Vector3(1, 5, 2));
    EXPECT_EQ(body.transform().position(), Vector3(1, 0, 2));
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    // With all axes frozen the body must stay where the previous move left it, not go back to the
    // origin.
    body.MovePosition(Vector3(9, 9, 9));
    EXPECT_EQ(body.transform().position(), Vector3(1, 0, 2));
}

TEST_F(BodiesTest, CharacterIsStoppedBySolidsButWalksThroughTriggers) {
    auto& wall = GameObject::Create("wall").AddComponent<BoxCollider>();
    wall.transform().SetPosition(Vector3(0, 1, 3));
    // At 0.2 thick around z = 3 the near face is at z = 2.9, so the walker's centre must stop one
    // radius before that.
    wall.SetSize(Vector3(10, 2, 0.2f));
    auto& zone = GameObject::Create("zone").AddComponent<BoxCollider>();
    zone.transform().SetPosition(Vector3(5, 1, 0));
    zone.SetTrigger(true);

    auto& walker = GameObject::Create("walker").AddComponent<CharacterController>();
    walker.transform().SetPosition(Vector3(0, 1, 0));
    // Move returns the way actually covered: 10 was asked for, less than 3 was possible.
    const Vector3 moved = walker.Move(Vector3(0, 0, 10));
    EXPECT_TRUE(walker.blocked());
    EXPECT_NEAR(walker.transform().position().z, 3.0f - 0.1f - walker.radius(), 0.01f);
    EXPECT_LT(moved.z, 3.0f);
    EXPECT_FLOAT_EQ(walker.transform().position().y, 1.0f);

    // blocked() speaks of the latest Move only, so a move with no z part, along the wall, clears
    // it. The 3 upwards is dropped.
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
        // The two cases differ in where the box sits: on a child 0.3 to the side, or on the
        // walker's own object.
        GameObject& part = c.onChild ? GameObject::Create("tray", player) : player;
        part.transform().SetLocalPosition(c.onChild ? Vector3(0.3f, 0, 0) : Vector3(0.0f));
        part.AddComponent<BoxCollider>().SetSize(Vector3(0.3f));
        const Vector3 moved = walker.Move(Vector3(0, 0, 1));
        EXPECT_FALSE(walker.blocked());
        EXPECT_NEAR(glm::length(moved - Vector3(0, 0, 1)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(player.transform().position() - Vector3(0, 0, 1)), 0.0f, 1e-5f);
        // The player goes before the next case, whose walker starts at the same place and would
        // meet this one's box.
        DestroyImmediate(player);
    }
}

// A collider keeps the body it moves with; after each change below, which happen one after the
// other, the next ask must give the nearest enabled body up the chain as it is now.
TEST_F(BodiesTest, KeptAttachedBodyFollowsEveryChangeUpTheChain) {
    GameObject& grandparent = GameObject::Create("grandparent");
    GameObject& parent = GameObject::Create("parent", grandparent);
    GameObject& object = GameObject::Create("object", parent);
    GameObject& carrier = GameObject::Create("carrier");
    Rigidbody& carried = carrier.AddComponent<Rigidbody>();
    const Collider& collider = object.AddComponent<BoxCollider>();
    // The changes fill these in later. The lambdas hold them by reference, and expected is a
    // function so that the pointer is read after apply has run.
    Rigidbody* grandparentBody = nullptr;
    Rigidbody* parentBody = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<Rigidbody*()> expected;
    };
    // The order matters: the parent's body must exist before it is disabled, and once it is
    // destroyed no later case touches parentBody.
    const Change changes[] = {
        {"a body added to the grandparent", [&] { grandparentBody = &grandparent.AddComponent<Rigidbody>(); },
         [&] { return grandparentBody; }},
        {"a nearer body added to the parent", [&] { parentBody = &parent.AddComponent<Rigidbody>(); },
         [&] { return parentBody; }},
        {"the parent's body disabled", [&] { parentBody->SetEnabled(false); }, [&] { return grandparentBody; }},
        {"the parent's body enabled", [&] { parentBody->SetEnabled(true); }, [&] { return parentBody; }},
        {"the parent's body destroyed",
         [&] {
             // The request is followed by one step, so that the destruction has been carried out
             // before the next ask.
             engine().RequestDestroy(*parentBody);
             Step(1, 0.02);
         },
         [&] { return grandparentBody; }},
        {"the grandparent switched off", [&] { grandparent.SetActive(false); }, [&]() -> Rigidbody* { return nullptr; }},
        {"the grandparent switched on", [&] { grandparent.SetActive(true); }, [&] { return grandparentBody; }},
        {"the object moved under the carrier", [&] { object.transform().SetParent(&carrier.transform()); },
         [&] { return &carried; }},
        {"the parent moved under the carrier, the object back under it",
         [&] {
             // The parent lost its body in an earlier case, so the search from the object must
             // pass over it and go on to the carrier.
             parent.transform().SetParent(&carrier.transform());
             object.transform().SetParent(&parent.transform());
         },
         [&] { return &carried; }},
    };
    // This first ask also gives the collider an empty answer to keep, which the first change must
    // then replace.
    ASSERT_EQ(collider.attachedRigidbody(), nullptr);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(collider.attachedRigidbody(), change.expected());
    }
}

}  // namespace
}  // namespace forecourt
