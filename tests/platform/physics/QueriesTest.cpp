// Raycasts and shape overlaps against colliders where they stand.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Checks rays and overlaps at two levels: through Physics and PhysicsWorld on colliders placed in
// a scene, and directly on WorldShape values, which need no game objects. The tests of kept values
// share one pattern: ask once so that there is something to keep, apply one change, assert that
// the change makes a difference, then compare the next answer with one worked out anew. No test
// here steps the engine between a change and the next ask, so a query has to follow changes at
// once.
class RaycastTest : public testing::EngineFixture {
protected:
    // Puts one collider on an object of its own, with position and layer set before the collider
    // is added. Its dimensions stay at their defaults, and the tests' distances count on a box one
    // unit wide and a capsule of radius 0.5. The object stays in the scene until the test ends.
    template <class T>
    T& Place(const std::string& name, const Vector3& position, int layer = 0, bool trigger = false) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.layer = layer;
        T& collider = object.AddComponent<T>();
        collider.SetTrigger(trigger);
        return collider;
    }
};

// The far car is placed before the near one, so an answer that took the first match and not the
// nearest would fail.
TEST_F(RaycastTest, ReturnsTheNearestSolidColliderOnTheMask) {
    constexpr int kCars = 8;
    Place<BoxCollider>("trigger in front", Vector3(0, 0, 2), kCars, true);
    Place<BoxCollider>("other layer", Vector3(0, 0, 4), 3);
    Place<SphereCollider>("far car", Vector3(0, 0, 10), kCars);
    Place<CapsuleCollider>("near car", Vector3(0, 0, 6), kCars);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 20.0f, LayerMask::Of({kCars}), &hit));
    EXPECT_EQ(hit.collider->objectName(), "near car");
    // The capsule stands at z = 6 with radius 0.5, so its side is met at 5.5, and the normal there
    // points back towards the ray's origin.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // With every layer allowed, the box on layer 3 wins with its face at z = 3.5. The trigger's
    // face at 1.5 is nearer still but is passed over, since a mask does not bring triggers in.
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
    // The box's near face is at 5 - 0.5 = 4.5, so a reach of exactly 4.5 still counts as a hit.
    // The ray beside it runs at x = 0.6, just past the side at 0.5. A ray that starts inside a
    // collider does not hit that collider, and a zero direction is answered with a miss.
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

// Rays side by side answer as one Raycast after another would, whichever of them hits, with a
// crowd of solids near them and with a ray that has no sound origin.
TEST_F(RaycastTest, RaysSideBySideAnswerAsEachOnItsOwn) {
    constexpr int kCars = 8;
    Place<BoxCollider>("car ahead left", Vector3(-1, 0, 4), kCars);
    Place<BoxCollider>("trigger ahead", Vector3(0, 0, 2), kCars, true);
    Place<BoxCollider>("other layer", Vector3(0, 0, 3), 3);
    Place<SphereCollider>("car far right", Vector3(1, 0, 9), kCars);
    // Comparisons with NaN are false, and bounds taken around all the origins could become NaN
    // too. The ray itself must miss without hiding the hit of the ray beside it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 ahead(0, 0, 1);
    struct Case {
        const char* name;
        std::vector<Vector3> origins;
        float reach;
        bool hits;
    };
    // The left car's face is at z = 3.5 and the right car's at 8.5. A reach of 5 therefore finds
    // only the left one, 9 also finds the right one, and 3 finds neither. The middle ray at x = 0
    // meets only the trigger and the box on layer 3, and neither counts. An empty list of origins
    // is a miss.
    const Case cases[] = {
        {"middle misses, left corner hits", {Vector3(0), Vector3(-1, 0, 0), Vector3(1, 0, 0)}, 5.0f, true},
        {"only the right corner reaches", {Vector3(0), Vector3(-3, 0, 0), Vector3(1, 0, 0)}, 9.0f, true},
        {"all short", {Vector3(0), Vector3(-1, 0, 0), Vector3(1, 0, 0)}, 3.0f, false},
        {"all beside", {Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(7, 0, 0)}, 20.0f, false},
        {"starting inside", {Vector3(-1, 0, 4), Vector3(5, 0, 0)}, 20.0f, false},
        {"a ray with no sound origin", {Vector3(nan), Vector3(-1, 0, 0)}, 5.0f, true},
        {"none", {}, 5.0f, false},
    };
    // The plain form of the same question, with the same mask. Both forms are checked against the
    // expected value, so a mistake they share still shows.
    auto eachOnItsOwn = [](const std::vector<Vector3>& origins, const Vector3& direction, float reach) {
        for (const Vector3& origin : origins)
            if (Physics::Raycast(origin, direction, reach, LayerMask::Of({kCars}))) return true;
        return false;
    };
    // The round without the crowd has to come first, since nothing removes the balls once they are
    // placed.
    for (int crowd = 0; crowd < 2; ++crowd) {
        SCOPED_TRACE(crowd ? "with a crowd near the rays" : "a few solids");
        // A ball at x = 0.5 with radius 0.1 covers 0.4 to 0.6 and so stays clear of the rays at 0
        // and 1. The 40 balls leave every expected answer as it was.
        if (crowd)
            // Small balls between the rays: inside the box around them all, hit by none.
            for (int i = 0; i < 20; ++i)
                for (float x : {-0.5f, 0.5f})
                    Place<SphereCollider>("crowd", Vector3(x, 0, 0.25f * (i + 1)), kCars).SetRadius(0.1f);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Physics::RaycastAny(c.origins, ahead, c.reach, LayerMask::Of({kCars})), c.hits);
            EXPECT_EQ(eachOnItsOwn(c.origins, ahead, c.reach), c.hits);
        }
    }
}

TEST_F(RaycastTest, SeesCollidersWhereTheyAreNowAndTurnedWithTheirObject) {
    BoxCollider& wall = Place<BoxCollider>("wall", Vector3(0, 0, 5));
    // The wall now spans x from -2 to 2 and z from 4.9 to 5.1, so the ray at x = 1.5 meets it.
    wall.SetSize(Vector3(4, 1, 0.2f));
    EXPECT_TRUE(Physics::Raycast(Vector3(1.5f, 0, 0), Vector3(0, 0, 1), 10.0f));
    // After the turn it spans x only from -0.1 to 0.1, with its length along z from 3 to 7.
    wall.transform().SetEulerAngles(Vector3(0, 90, 0));  // now thin along x
    EXPECT_FALSE(Physics::Raycast(Vector3(1.5f, 0, 0), Vector3(0, 0, 1), 10.0f));
    // A ray at x = 0 would have met the turned wall at z = 3. Moved away, the wall begins at z =
    // 48, far beyond the reach of 10.
    wall.transform().SetPosition(Vector3(0, 0, 50));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10.0f));
}

TEST(ShapesTest, OverlapOfEveryPairOfShapes) {
    const WorldShape unitBox = WorldShape::Box(Vector3(0), kIdentityRotation, Vector3(0.5f));
    // Turned by 45 degrees, the box reaches 0.5 * sqrt(2), about 0.707, along x. From 1.15 its
    // corner gets to 0.443, inside the unit box's face at 0.5; from 1.25 it stops at 0.543, just
    // outside.
    const WorldShape turnedBox = WorldShape::Box(Vector3(1.15f, 0, 0), EulerDegrees(0, 45, 0), Vector3(0.5f));
    const WorldShape farTurnedBox = WorldShape::Box(Vector3(1.25f, 0, 0), EulerDegrees(0, 45, 0), Vector3(0.5f));
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    };
    // Touching counts as overlap. The sphere at (0.8, 0.8) is about 0.424 from the box's edge,
    // more than its radius of 0.4, although the bounds of the two do overlap. The capsule at y =
    // 0.6 reaches down to 0.4, below the box's top at 0.5, while the one at 0.8 stops at 0.6. The
    // crossed capsules touch up to a gap of 0.1 + 0.1 = 0.2, which lies between the 0.15 and 0.25
    // tried.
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
        // Asked both ways round, since the answer must not depend on which shape comes first.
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
    capsule.SetDirection(CapsuleAxis::X);
    capsule.SetHeight(3.0f);  // 6 in the world, so it spans x 9..15
    capsule.SetRadius(0.25f);  // 0.5 in the world
    // The height includes the round ends: 6 in the world gives 3 to each side of x = 12. Had the
    // radius been added on top, the capsule would begin at 8.5 and the last check, at 8.9, would
    // find the point inside.
    EXPECT_TRUE(capsule.ContainsPoint(Vector3(9.1f, 0, 0)));
    EXPECT_TRUE(capsule.ContainsPoint(Vector3(12, 0.45f, 0)));
    EXPECT_FALSE(capsule.ContainsPoint(Vector3(12, 0.55f, 0)));
    EXPECT_FALSE(capsule.ContainsPoint(Vector3(8.9f, 0, 0)));
}

// A collider keeps its world shape between asks; every change below must show in the next one.
TEST_F(RaycastTest, KeptWorldShapeFollowsTheObjectItsAncestorsAndItsOwnShapeValues) {
    using Change = std::function<void(Transform& grandparent, Transform& parent, Collider& collider)>;
    // Every change takes all three arguments, so that one table can hold changes to the object, to
    // its ancestors and to the collider. These rows apply to every kind of collider.
    const std::pair<const char*, Change> placementChanges[] = {
        {"object moved", [](Transform&, Transform&, Collider& c) { c.transform().SetLocalPosition({0, 0, 3}); }},
        {"object turned", [](Transform&, Transform&, Collider& c) { c.transform().SetLocalEulerAngles({0, 30, 90}); }},
        {"parent moved", [](Transform&, Transform& p, Collider&) { p.SetPosition({4, 0, 0}); }},
        {"grandparent scaled", [](Transform& g, Transform&, Collider&) { g.SetLocalScale({2, 3, 2}); }},
        {"parent reparented", [](Transform& g, Transform& p, Collider&) { p.SetParent(nullptr, false); (void)g; }},
        {"centre moved", [](Transform&, Transform&, Collider& c) { c.SetCenter({0.5f, 0.25f, 0}); }},
    };
    // Adds one kind of collider and lists the changes only that kind has. The casts in ownChanges
    // rely on the collider coming from the same row's add.
    struct Kind {
        const char* name;
        std::function<Collider&(GameObject&)> add;
        std::vector<std::pair<const char*, Change>> ownChanges;
    };
    const Kind kinds[] = {
        {"box", [](GameObject& o) -> Collider& { return o.AddComponent<BoxCollider>(); },
         {{"size", [](Transform&, Transform&, Collider& c) { static_cast<BoxCollider&>(c).SetSize({1, 2, 3}); }}}},
        {"sphere", [](GameObject& o) -> Collider& { return o.AddComponent<SphereCollider>(); },
         {{"radius", [](Transform&, Transform&, Collider& c) { static_cast<SphereCollider&>(c).SetRadius(2); }}}},
        {"capsule", [](GameObject& o) -> Collider& { return o.AddComponent<CapsuleCollider>(); },
         {{"radius", [](Transform&, Transform&, Collider& c) { static_cast<CapsuleCollider&>(c).SetRadius(0.2f); }},
          {"height", [](Transform&, Transform&, Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(5); }},
          {"direction",
           [](Transform&, Transform&, Collider& c) { static_cast<CapsuleCollider&>(c).SetDirection(CapsuleAxis::X); }}}},
        {"character", [](GameObject& o) -> Collider& { return o.AddComponent<CharacterController>(); },
         {{"radius", [](Transform&, Transform&, Collider& c) { static_cast<CharacterController&>(c).SetRadius(1); }},
          {"height", [](Transform&, Transform&, Collider& c) { static_cast<CharacterController&>(c).SetHeight(4); }}}},
    };
    // Compares without tolerance: the kept shape and the one worked out anew should come from the
    // same arithmetic on the same values.
    auto sameShape = [](const WorldShape& a, const WorldShape& b) {
        return a.kind == b.kind && a.center == b.center && a.bounds.min == b.bounds.min &&
               a.bounds.max == b.bounds.max && a.radius == b.radius && a.halfExtents == b.halfExtents &&
               a.segmentA == b.segmentA && a.segmentB == b.segmentB;
    };
    for (const Kind& kind : kinds) {
        std::vector<std::pair<const char*, Change>> changes(std::begin(placementChanges), std::end(placementChanges));
        changes.insert(changes.end(), kind.ownChanges.begin(), kind.ownChanges.end());
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(std::string(kind.name) + ": " + what);
            // Each change gets a fresh tree, so one row's change cannot mask or cause the next
            // one's. None of the starting positions is zero, which lets scaling and reparenting
            // move the object.
            GameObject& grandparent = GameObject::Create("grandparent");
            grandparent.transform().SetPosition({1, 0, 0});
            GameObject& parent = GameObject::Create("parent", grandparent);
            parent.transform().SetLocalPosition({0, 0, 1});
            GameObject& object = GameObject::Create("object", parent);
            Collider& collider = kind.add(object);
            collider.SetCenter({0.3f, 0.1f, 0});  // off the pivot, so that turning moves even a sphere
            // A copy, so that it still holds the old shape after the change. This first ask also
            // gives the collider a shape to keep.
            const WorldShape before = collider.worldShape();
            ASSERT_TRUE(sameShape(collider.worldShape(), before)) << "kept while nothing changes";
            change(grandparent.transform(), parent.transform(), collider);
            // Worked out from the current values and not read from the kept shape, which makes it
            // the yardstick for worldShape() below.
            const WorldShape expected = collider.ComputeWorldShape();
            ASSERT_FALSE(sameShape(expected, before)) << "the change must move the shape";
            EXPECT_TRUE(sameShape(collider.worldShape(), expected));
            // Read before anything is destroyed: a parent still under the grandparent goes with it
            // and must not be touched afterwards, while one that was detached survives and has to
            // be destroyed on its own.
            const bool parentLeftTheTree = parent.transform().parent() == nullptr;
            engine().DestroyImmediate(grandparent);
            if (parentLeftTheTree) engine().DestroyImmediate(parent);
        }
    }
}

// The queries keep the list of solid colliders and their bounds between asks. After each change
// below the next ray and overlap must see the colliders as they are now: the answer is compared
// with one worked out afresh from every collider's uncached shape, and must differ from before.
// Most changes bring a collider into the ray, where bounds kept from before would turn it away.
TEST_F(RaycastTest, KeptSolidsFollowEveryChangeOfTheColliders) {
    // What a change may act on. The references stay bound even when a change destroys the wall, so
    // after the change colliders are reached only through roots. A change that creates an object
    // without a parent has to add it to roots, both to have it counted and to have it cleaned up.
    struct Scene {
        Transform& grandparent;
        Transform& parent;
        BoxCollider& wall;    // in the ray, under parent
        SphereCollider& pillar;  // beside the ray, under parent
        BoxCollider& zone;    // a trigger in the ray
        BoxCollider& gate;    // in the ray, disabled
        std::vector<GameObject*> roots;
    };
    using Change = std::function<void(Scene&)>;
    // Before any change the ray at x = 1.5 meets the wall at z = 4.9. Moving the parent by -8.5
    // brings the pillar from x = 10 to 1.5, and scaling x by 0.15 does the same; both also take
    // the wall out of the ray. A pillar radius of 8.6 just spans the 8.5 between it and the ray.
    // Taking the wall away leaves no hit, as the zone is a trigger and the gate is disabled.
    const std::pair<const char*, Change> changes[] = {
        {"pillar moved into the ray", [](Scene& s) { s.pillar.transform().SetLocalPosition({1.5f, 0, 3}); }},
        {"parent moved", [](Scene& s) { s.parent.SetPosition({-8.5f, 0, 0}); }},
        {"grandparent scaled", [](Scene& s) { s.grandparent.SetLocalScale({0.15f, 1, 1}); }},
        {"parent reparented", [](Scene& s) {
             // The new parent stands where the "parent moved" row puts the old one, so the pillar
             // lands in the ray in the same way, but here through a change of ancestor.
             GameObject& elsewhere = GameObject::Create("elsewhere");
             elsewhere.transform().SetPosition({-8.5f, 0, 0});
             s.roots.push_back(&elsewhere);
             s.parent.SetParent(&elsewhere.transform(), false);
         }},
        {"pillar's radius set", [](Scene& s) { s.pillar.SetRadius(8.6f); }},
        {"pillar's centre set", [](Scene& s) { s.pillar.SetCenter({-8.5f, 0, 0}); }},
        {"wall's size set", [](Scene& s) { s.wall.SetSize({4, 1, 4}); }},
        {"wall turned into a trigger", [](Scene& s) { s.wall.SetTrigger(true); }},
        {"zone turned solid", [](Scene& s) { s.zone.SetTrigger(false); }},
        {"gate enabled", [](Scene& s) { s.gate.SetEnabled(true); }},
        {"wall disabled", [](Scene& s) { s.wall.SetEnabled(false); }},
        {"wall's object deactivated", [](Scene& s) { s.wall.gameObject().SetActive(false); }},
        {"wall put on another layer", [](Scene& s) { s.wall.gameObject().layer = 3; }},
        {"nearer solid put on the ray's layer once asked about", [this](Scene& s) {
             GameObject& post = GameObject::Create("post");
             post.layer = 3;
             post.transform().SetPosition({1.5f, 0, 4.5f});
             post.AddComponent<BoxCollider>();
             s.roots.push_back(&post);
             // Makes the queries look at the post while it is off the mask, so that anything they
             // keep about its layer is out of date after the next line. The ray ends at z = 4.6,
             // short of the wall at 4.9, so only the post could have been hit.
             EXPECT_FALSE(engine().System<PhysicsWorld>().Raycast({1.5f, 0, 4.0f}, {0, 0, 1}, 0.6f, ~LayerMask::Of({3})));
             post.layer = 0;
         }},
        {"nearer solid added", [](Scene& s) {
             GameObject& post = GameObject::Create("post");
             post.transform().SetPosition({1.5f, 0, 4.5f});
             post.AddComponent<BoxCollider>();
             s.roots.push_back(&post);
         }},
        {"wall destroyed", [this](Scene& s) { engine().DestroyImmediate(s.wall.gameObject()); }},
    };
    const Vector3 origin(1.5f, 0, 0), direction(0, 0, 1);
    const int mask = ~LayerMask::Of({3});
    const WorldShape probe = WorldShape::Sphere(Vector3(1.5f, 0, 4.8f), 0.3f);
    // The default comparison is exact for the distance and minds the order of the overlapping
    // list. OverlapSolids therefore has to list colliders in the order askAfresh finds them by
    // walking the roots.
    struct Answer {
        const Collider* hit = nullptr;
        float distance = 0.0f;
        std::vector<Collider*> overlapping;
        bool operator==(const Answer&) const = default;
    };
    // On a miss, hit stays null and distance stays 0, which askAfresh has to match.
    auto ask = [&](PhysicsWorld& world) {
        Answer answer;
        RaycastHit hit;
        if (world.Raycast(origin, direction, 10.0f, mask, &hit)) {
            answer.hit = hit.collider;
            answer.distance = hit.distance;
        }
        answer.overlapping = world.OverlapSolids(probe, mask);
        return answer;
    };
    // Goes through every collider under the roots with no bounds test and nothing kept. The
    // distance starts at the ray's reach of 10 and shrinks with each hit, so each later collider
    // is tested only up to the nearest one so far.
    auto askAfresh = [&](const Scene& scene) {
        Answer answer;
        answer.distance = 10.0f;
        std::vector<Collider*> colliders;
        for (GameObject* root : scene.roots)
            for (Collider* collider : root->GetComponentsInChildren<Collider>(true)) colliders.push_back(collider);
        for (Collider* collider : colliders) {
            // The same conditions a query applies: disabled, inactive, trigger and masked-out
            // colliders take no part.
            if (!collider->isActiveAndEnabled() || collider->isTrigger() ||
                !LayerMask::Contains(mask, collider->gameObject().layer))
                continue;
            const WorldShape shape = collider->ComputeWorldShape();
            float distance;
            Vector3 normal;
            // The strict comparison keeps the first of two colliders at equal distance.
            if (RayHitsShape(shape, origin, direction, answer.distance, distance, normal) &&
                distance < answer.distance) {
                answer.hit = collider;
                answer.distance = distance;
            }
            if (ShapesOverlap(probe, shape)) answer.overlapping.push_back(collider);
        }
        // Turns the leftover reach of 10 back into the 0 that ask() gives for a miss.
        if (!answer.hit) answer.distance = 0.0f;
        return answer;
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        GameObject& grandparent = GameObject::Create("grandparent");
        GameObject& parent = GameObject::Create("parent", grandparent);
        GameObject& wallObject = GameObject::Create("wall", parent);
        wallObject.transform().SetLocalPosition({0, 0, 5});
        GameObject& pillarObject = GameObject::Create("pillar", parent);
        pillarObject.transform().SetLocalPosition({10, 0, 3});
        GameObject& zoneObject = GameObject::Create("zone");
        zoneObject.transform().SetPosition({1.5f, 0, 3});
        GameObject& gateObject = GameObject::Create("gate");
        gateObject.transform().SetPosition({1.5f, 0, 1});
        // Braces evaluate their items from left to right, so the colliders are added in the order
        // wall, pillar, zone, gate.
        Scene scene{grandparent.transform(),
                    parent.transform(),
                    wallObject.AddComponent<BoxCollider>(),
                    pillarObject.AddComponent<SphereCollider>(),
                    zoneObject.AddComponent<BoxCollider>(),
                    gateObject.AddComponent<BoxCollider>(),
                    {&grandparent, &zoneObject, &gateObject}};
        scene.wall.SetSize({4, 1, 0.2f});
        scene.pillar.SetRadius(0.3f);
        scene.zone.SetTrigger(true);
        scene.gate.SetEnabled(false);
        PhysicsWorld& world = engine().System<PhysicsWorld>();
        // This ask makes the world build what it keeps. Without it the change would come before
        // there was anything to go stale.
        const Answer before = ask(world);
        // The two ways have to agree before the change as well, or a difference afterwards would
        // say nothing about the change.
        ASSERT_EQ(before, askAfresh(scene));
        ASSERT_EQ(before.hit, &scene.wall);
        change(scene);
        const Answer after = askAfresh(scene);
        ASSERT_NE(after, before) << "the change must change the answer";
        EXPECT_EQ(ask(world), after);
        // Clears the scene so that the next row's ray meets only its own colliders.
        for (GameObject* root : scene.roots) engine().DestroyImmediate(*root);
    }
}

// The bounds test before the exact one may only turn away rays that miss: rays aimed at the
// faces, edges and corners of turned boxes, capsules and spheres, and grazing along their sides.
TEST(ShapesTest, BoundsTestNeverTurnsAwayARayThatHits) {
    // A fixed seed, so a round reported as failing can be run again. The distribution's results
    // are left to the standard library, so another library may produce different rounds.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto randomVector = [&](float scale) { return Vector3(unit(random), unit(random), unit(random)) * scale; };
    int hits = 0;
    for (int round = 0; round < 20000; ++round) {
        const Vector3 centre = randomVector(50.0f);
        WorldShape shape;
        switch (round % 3) {
            case 0:
                // The last component lies between 0.5 and 2.5, so the quaternion never comes near
                // zero length and can be normalised. The 0.01 added to the half extents keeps the
                // box from being flat on any axis.
                shape = WorldShape::Box(centre, glm::normalize(Quaternion(unit(random), unit(random), unit(random),
                                                                          unit(random) + 1.5f)),
                                        glm::abs(randomVector(3.0f)) + Vector3(0.01f));
                break;
            case 1:
                shape = WorldShape::Sphere(centre, std::fabs(unit(random)) * 2.0f + 0.01f);
                break;
            default:
                shape = WorldShape::Capsule(centre, centre + randomVector(3.0f), std::fabs(unit(random)) + 0.01f);
        }
        // Aim at a point on the bounds' surface, snapped to a face, edge or corner now and then.
        Vector3 target = shape.center;
        // Each axis is snapped to the maximum or the minimum about one time in five each. One
        // snapped axis puts the target on a face, two on an edge and three on a corner. Otherwise
        // (pick + 0.6) / 1.2 spreads it evenly between the two, so a pick of 0 gives the middle.
        for (int i = 0; i < 3; ++i) {
            const float pick = unit(random);
            if (pick > 0.6f) target[i] = shape.bounds.max[i];
            else if (pick < -0.6f) target[i] = shape.bounds.min[i];
            else target[i] = shape.bounds.min[i] + (pick + 0.6f) / 1.2f * (shape.bounds.max[i] - shape.bounds.min[i]);
        }
        const Vector3 origin = target + randomVector(20.0f);
        Vector3 direction = target - origin;
        // A zero component is the case where a test that divides by the direction needs care. The
        // ray may no longer pass through the target, and such a round then simply counts as a
        // miss.
        if (round % 7 == 0) direction[round % 3] = 0.0f;  // along an axis plane
        // Too short to be normalised reliably.
        if (glm::length(direction) < 1e-3f) continue;
        direction = glm::normalize(direction);
        // Between 0.9 and 1.1 times the way to the target, so some rays stop just before it and
        // others go just past.
        const float reach = glm::length(target - origin) * (0.9f + 0.2f * std::fabs(unit(random)));
        float distance;
        Vector3 normal;
        // Only hits are of interest: the bounds may let a missing ray through, at the price of an
        // exact test, but must not turn away one that hits.
        if (!RayHitsShape(shape, origin, direction, reach, distance, normal)) continue;
        ++hits;
        ASSERT_TRUE(RayStretchBounds(origin, direction, reach).Overlaps(shape.bounds)) << "round " << round;
    }
    EXPECT_GT(hits, 1000) << "the rounds must include many hits to say anything";
}

}  // namespace
}  // namespace forecourt
