// Raycasts and shape overlaps against colliders where they stand.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class RaycastTest : public testing::EngineFixture {
protected:
    template <class T>
    T& Place(const std::string& name, const Vector3& position, int layer = 0, bool trigger = false) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.layer = layer;
        T& collider = object.AddComponent<T>();
        collider.isTrigger = trigger;
        return collider;
    }
};

TEST_F(RaycastTest, ReturnsTheNearestSolidColliderOnTheMask) {
    constexpr int kCars = 8;
    Place<BoxCollider>("trigger in front", Vector3(0, 0, 2), kCars, true);
    Place<BoxCollider>("other layer", Vector3(0, 0, 4), 3);
    Place<SphereCollider>("far car", Vector3(0, 0, 10), kCars);
    Place<CapsuleCollider>("near car", Vector3(0, 0, 6), kCars);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 20.0f, LayerMask::Of({kCars}), &hit));
    EXPECT_EQ(hit.collider->objectName(), "near car");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 20.0f, LayerMask::kEverything, &hit));
    EXPECT_EQ(hit.collider->objectName(), "other layer");
}

TEST_F(RaycastTest, MissesBeyondReachBesideAndFromInside) {
    Place<BoxCollider>("box", Vector3(0, 0, 5));
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float reach;
        bool hits;
    };
    const Case cases[] = {
        {"in reach", Vector3(0), Vector3(0, 0, 1), 4.5f, true},
        {"just short", Vector3(0), Vector3(0, 0, 1), 4.4f, false},
        {"pointing away", Vector3(0), Vector3(0, 0, -1), 50.0f, false},
        {"passing beside", Vector3(0.6f, 0, 0), Vector3(0, 0, 1), 50.0f, false},
        {"starting inside", Vector3(0, 0, 5), Vector3(0, 0, 1), 50.0f, false},
        {"no direction", Vector3(0), Vector3(0), 50.0f, false},
        {"unnormalised direction", Vector3(0), Vector3(0, 0, 7), 4.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.reach), c.hits);
    }
}

TEST_F(RaycastTest, SeesCollidersWhereTheyAreNowAndTurnedWithTheirObject) {
    BoxCollider& wall = Place<BoxCollider>("wall", Vector3(0, 0, 5));
    wall.size = Vector3(4, 1, 0.2f);
    EXPECT_TRUE(Physics::Raycast(Vector3(1.5f, 0, 0), Vector3(0, 0, 1), 10.0f));
    wall.transform().SetEulerAngles(Vector3(0, 90, 0));  // now thin along x
    EXPECT_FALSE(Physics::Raycast(Vector3(1.5f, 0, 0), Vector3(0, 0, 1), 10.0f));
    wall.transform().SetPosition(Vector3(0, 0, 50));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10.0f));
}

TEST(ShapesTest, OverlapOfEveryPairOfShapes) {
    const WorldShape unitBox = WorldShape::Box(Vector3(0), kIdentityRotation, Vector3(0.5f));
    const WorldShape turnedBox = WorldShape::Box(Vector3(1.15f, 0, 0), EulerDegrees(0, 45, 0), Vector3(0.5f));
    const WorldShape farTurnedBox = WorldShape::Box(Vector3(1.25f, 0, 0), EulerDegrees(0, 45, 0), Vector3(0.5f));
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes touching faces", unitBox, WorldShape::Box(Vector3(1, 0, 0), kIdentityRotation, Vector3(0.5f)), true},
        {"box and a box turned to reach it with a corner", unitBox, turnedBox, true},
        {"box and a turned box just out of reach", unitBox, farTurnedBox, false},
        {"sphere near a box corner, outside", unitBox, WorldShape::Sphere(Vector3(0.8f, 0.8f, 0), 0.4f), false},
        {"sphere on a box face", unitBox, WorldShape::Sphere(Vector3(0.8f, 0, 0), 0.4f), true},
        {"capsule crossing a box without an end inside", unitBox,
         WorldShape::Capsule(Vector3(-2, 0.6f, 0), Vector3(2, 0.6f, 0), 0.2f), true},
        {"capsule passing above a box", unitBox, WorldShape::Capsule(Vector3(-2, 0.8f, 0), Vector3(2, 0.8f, 0), 0.2f),
         false},
        {"crossed capsules", WorldShape::Capsule(Vector3(-1, 0, 0), Vector3(1, 0, 0), 0.1f),
         WorldShape::Capsule(Vector3(0, -1, 0.15f), Vector3(0, 1, 0.15f), 0.1f), true},
        {"crossed capsules apart", WorldShape::Capsule(Vector3(-1, 0, 0), Vector3(1, 0, 0), 0.1f),
         WorldShape::Capsule(Vector3(0, -1, 0.25f), Vector3(0, 1, 0.25f), 0.1f), false},
        {"sphere by a capsule's end", WorldShape::Capsule(Vector3(0, 0, 0), Vector3(0, 2, 0), 0.5f),
         WorldShape::Sphere(Vector3(0, 2.9f, 0), 0.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap);
    }
}

TEST_F(RaycastTest, ColliderShapesFollowScaleAndParents) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition(Vector3(10, 0, 0));
    parent.transform().SetLocalScale(Vector3(2.0f));
    GameObject& child = GameObject::Create("child", parent);
    child.transform().SetLocalPosition(Vector3(1, 0, 0));  // world x = 12
    auto& capsule = child.AddComponent<CapsuleCollider>();
    capsule.direction = CapsuleAxis::X;
    capsule.height = 3.0f;  // 6 in the world, so it spans x 9..15
    capsule.radius = 0.25f;  // 0.5 in the world
    EXPECT_TRUE(capsule.ContainsPoint(Vector3(9.1f, 0, 0)));
    EXPECT_TRUE(capsule.ContainsPoint(Vector3(12, 0.45f, 0)));
    EXPECT_FALSE(capsule.ContainsPoint(Vector3(12, 0.55f, 0)));
    EXPECT_FALSE(capsule.ContainsPoint(Vector3(8.9f, 0, 0)));
}

}  // namespace
}  // namespace forecourt
