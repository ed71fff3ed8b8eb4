// World and local transform arithmetic and the Euler convention.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Checks that a Transform's local values, parent links and world values agree with each other. The
// small tests compare against placements worked out by hand; the larger ones keep changing a tree
// and compare the world getters with TransformPoint, or with a matrix composed in the test itself.
// Vectors are compared through ExpectNear, which allows 1e-4 on each axis, while the matrix test
// allows no difference. The Euler test creates no objects and so runs outside the fixture.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::EngineFixture {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("child", parent);
    child.transform().SetLocalPosition({0, 0, 1});
    // Scale applies first, then the turn, then the move: (0,0,1) doubles to (0,0,2), a yaw of 90
    // carries +z onto +x giving (2,0,0), and the parent's position makes it (12,0,0).
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    // The way back undoes those steps in reverse. The offset from the parent is (0,0,-4), undoing
    // the yaw gives (4,0,0), and dividing by the scale of 2 leaves a local position of (2,0,0).
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementWhenAsked) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({5, 0, 0});
    GameObject& object = GameObject::Create("object");
    object.transform().SetLocalPosition({1, 1, 1});
    // With true the world position stays and the local one is rewritten, here to (1-5, 1, 1) =
    // (-4, 1, 1).
    object.transform().SetParent(&parent.transform(), true);
    ExpectNear(object.transform().position(), {1, 1, 1});
    // With false the local values stay as they are, so the rewritten (-4, 1, 1) becomes the world
    // position once there is no parent.
    object.transform().SetParent(nullptr, false);
    ExpectNear(object.transform().position(), {-4, 1, 1});
}

// World values are kept between asks, and so is each local matrix while only ancestors move;
// each change below must show in the next one.
TEST_F(TransformTest, CachedWorldMatrixFollowsEveryChangeUpTheChain) {
    GameObject& grandparent = GameObject::Create("grandparent");
    GameObject& parent = GameObject::Create("parent", grandparent);
    GameObject& child = GameObject::Create("child", parent);
    GameObject& elsewhere = GameObject::Create("elsewhere");
    elsewhere.transform().SetLocalPosition({0, 0, 50});
    struct Change {
        const char* what;
        void (*apply)(Transform& grandparent, Transform& parent, Transform& child, Transform& elsewhere);
    };
    // The changes add up, as the tree is not reset between rows: the order matters, and each row
    // has to move the child from wherever the rows before it left it. The last two rows change who
    // the ancestors are and not their values.
    const Change changes[] = {
        {"grandparent moved", [](Transform& g, Transform&, Transform&, Transform&) { g.SetLocalPosition({3, 0, 0}); }},
        {"child moved", [](Transform&, Transform&, Transform& c, Transform&) { c.SetLocalPosition({0, 1, 1}); }},
        {"grandparent turned", [](Transform& g, Transform&, Transform&, Transform&) { g.SetLocalEulerAngles({0, 90, 0}); }},
        {"child scaled", [](Transform&, Transform&, Transform& c, Transform&) { c.SetLocalScale({3, 1, 1}); }},
        {"parent scaled", [](Transform&, Transform& p, Transform&, Transform&) { p.SetLocalScale({2, 2, 2}); }},
        {"child turned", [](Transform&, Transform&, Transform& c, Transform&) { c.SetLocalRotation(EulerDegrees({0, 0, 30})); }},
        {"parent set in world", [](Transform&, Transform& p, Transform&, Transform&) { p.SetPosition({1, 2, 3}); }},
        {"child turned in world", [](Transform&, Transform&, Transform& c, Transform&) { c.SetRotation(EulerDegrees({0, 45, 0})); }},
        {"grandparent moved again", [](Transform& g, Transform&, Transform&, Transform&) { g.SetLocalPosition({0, 0, 4}); }},
        {"child placed in world", [](Transform&, Transform&, Transform& c, Transform&) {
             c.SetPositionAndRotation({5, 0, 5}, EulerDegrees({0, 10, 0}));
         }},
        {"parent reparented", [](Transform&, Transform& p, Transform&, Transform& e) { p.SetParent(&e, false); }},
        {"parent detached", [](Transform&, Transform& p, Transform&, Transform&) { p.SetParent(nullptr, false); }},
    };
    // The child starts off its parent's pivot, so that turning an ancestor moves its origin as
    // well as its axes.
    child.transform().SetLocalPosition({0, 0, 1});
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Transform& moved = child.transform();
        // A point off the child's own pivot is followed, since scaling or turning the child leaves
        // its origin where it was.
        const Vector3 before = moved.TransformPoint({1, 0, 0});
        // Fill the caches with the old placement, the parent's too.
        (void)moved.localToWorldMatrix();
        (void)moved.position();
        (void)moved.rotation();
        (void)parent.transform().position();
        (void)parent.transform().rotation();
        change.apply(grandparent.transform(), parent.transform(), moved, elsewhere.transform());
        const Vector3 expected = moved.TransformPoint({1, 0, 0});
        // Guards the test itself: a change that left the point in place would let a stale matrix
        // pass the checks below.
        ASSERT_GT(glm::length(expected - before), 1e-3f);
        ExpectNear(Vector3(moved.localToWorldMatrix() * Vector4(1, 0, 0, 1)), expected);
        const Vector3 origin = moved.TransformPoint({0, 0, 0});
        ExpectNear(moved.position(), origin);
        // Scale stretches the difference of the two points, so it is brought to length 1 before it
        // is compared with forward.
        ExpectNear(moved.forward(), glm::normalize(moved.TransformPoint({0, 0, 1}) - origin));
        ExpectNear(parent.transform().position(), parent.transform().TransformPoint({0, 0, 0}));
    }
}

// Moves hand the stamp down only to the parts of the subtree somebody asked since their last
// stamp. Whatever the mix of moves and asks, a stamp seen again must mean the same placement, and
// the kept world values must be the current ones.
// The world matrix is the translation, rotation and scale composed in that order, to the bit:
// the shapes of colliders and the state hash are built from it.
TEST_F(TransformTest, WorldMatrixIsTranslationRotationScaleExactly) {
    struct Local {
        Vector3 position, euler, scale;
    };
    // Every case serves as parent and as child, 16 pairs in all. They include a mirrored axis (-1)
    // and a flattened one (0), for which scale cannot be recovered from the matrix or divided out.
    const Local cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3.5f, -1.25f, 7}, {0, 90, 0}, {2, 0.5f, 3}},
        {{-12.3f, 0.7f, 4.1f}, {17, -133, 41}, {-1, 1.5f, 0.25f}},
        {{1e4f, -2e-3f, 0}, {-89, 5, 180}, {0, 2, 1}},
    };
    // Float products depend on how they are grouped, so an exact match needs this same order:
    // translation times rotation, then times scale.
    auto composed = [](const Transform& t) {
        return glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(Matrix4(1.0f), t.localScale());
    };
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent);
    for (const Local& p : cases) {
        for (const Local& c : cases) {
            parent.transform().SetLocalPosition(p.position);
            parent.transform().SetLocalEulerAngles(p.euler);
            parent.transform().SetLocalScale(p.scale);
            child.transform().SetLocalPosition(c.position);
            child.transform().SetLocalEulerAngles(c.euler);
            child.transform().SetLocalScale(c.scale);
            const Matrix4 parentWorld = composed(parent.transform());
            // The child's own matrix is composed first and then multiplied by the parent's;
            // chaining the single factors instead could round differently.
            const Matrix4 childWorld = parentWorld * composed(child.transform());
            const Matrix4 gotParent = parent.transform().localToWorldMatrix();
            const Matrix4 gotChild = child.transform().localToWorldMatrix();
            for (int col = 0; col < 4; ++col) {
                for (int row = 0; row < 4; ++row) {
                    EXPECT_EQ(gotParent[col][row], parentWorld[col][row]) << col << "," << row;
                    EXPECT_EQ(gotChild[col][row], childWorld[col][row]) << col << "," << row;
                }
            }
        }
    }
}

TEST_F(TransformTest, StampSeenAgainMeansTheSamePlacement) {
    GameObject& root = GameObject::Create("root");
    GameObject& left = GameObject::Create("left", root);
    GameObject& right = GameObject::Create("right", root);
    GameObject& leftLeaf = GameObject::Create("leftLeaf", left);
    GameObject& rightLeaf = GameObject::Create("rightLeaf", right);
    Transform* nodes[] = {&root.transform(), &left.transform(), &right.transform(), &leftLeaf.transform(),
                          &rightLeaf.transform()};
    // Holds a node's last stamp and where its point (0,0,1) then stood; a point off the origin
    // shows a turn in place too. The test counts on no real stamp being 0, or a first ask would be
    // compared with the zero vector.
    struct Seen {
        std::uint64_t stamp = 0;
        Vector3 position{0.0f};
    };
    Seen seen[5];
    std::uint32_t state = 12345;
    // A fixed start value makes every run take the same steps, and unsigned overflow simply wraps.
    // Callers shift out the low 8 bits because in such a generator the low bits repeat after a few
    // steps; the 24 bits left also fit an int without turning negative.
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int step = 0; step < 4000; ++step) {
        const int index = static_cast<int>(next() >> 8) % 5;
        Transform& node = *nodes[index];
        // About a third of the steps move a node and the rest ask one. At step 30 a move would set
        // position (2,0,0) and a yaw of 390 % 360 = 30.
        if ((next() >> 8) % 3 == 0) {
            node.SetLocalPosition(Vector3(static_cast<float>(step % 7), 0.0f, static_cast<float>(step % 5)));
            node.SetLocalRotation(EulerDegrees({0.0f, static_cast<float>(step * 13 % 360), 0.0f}));
            continue;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ", node " + std::to_string(index));
        // One kind of ask at a time: each must count as an ask on its own.
        const Vector3 now = node.TransformPoint({0, 0, 1});
        const Vector3 origin = node.TransformPoint({0, 0, 0});
        switch ((next() >> 8) % 4) {
            case 0: {
                const std::uint64_t stamp = node.worldStamp();
                // Only this direction is required: an equal stamp means an equal placement, but a
                // new stamp may come with an unchanged one.
                if (stamp == seen[index].stamp) ExpectNear(now, seen[index].position);
                seen[index] = {stamp, now};
                break;
            }
            case 1:
                ExpectNear(node.position(), origin);
                break;
            case 2:
                ExpectNear(Vector3(node.localToWorldMatrix() * Vector4(0, 0, 1, 1)), now);
                break;
            default:
                ExpectNear(node.forward(), glm::normalize(now - origin));
        }
    }
}

TEST(EulerTest, AnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 0}, {10, 200, 300}};
    // Several angle triples can describe one rotation, and the angles themselves are compared
    // here, so a new case has to be in the form ToEulerDegrees returns.
    for (const Vector3& angles : cases) {
        ExpectNear(ToEulerDegrees(EulerDegrees(angles)), angles);
    }
    // A negative angle comes back with a full turn added: -90 + 360 = 270.
    ExpectNear(ToEulerDegrees(EulerDegrees(0, -90, 0)), {0, 270, 0});
}

}  // namespace
}  // namespace forecourt
