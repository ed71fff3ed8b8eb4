// World and local transform arithmetic and the Euler convention.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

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
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementWhenAsked) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({5, 0, 0});
    GameObject& object = GameObject::Create("object");
    object.transform().SetLocalPosition({1, 1, 1});
    object.transform().SetParent(&parent.transform(), true);
    ExpectNear(object.transform().position(), {1, 1, 1});
    object.transform().SetParent(nullptr, false);
    ExpectNear(object.transform().position(), {-4, 1, 1});
}

TEST(EulerTest, AnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 0}, {10, 200, 300}};
    for (const Vector3& angles : cases) {
        ExpectNear(ToEulerDegrees(EulerDegrees(angles)), angles);
    }
    ExpectNear(ToEulerDegrees(EulerDegrees(0, -90, 0)), {0, 270, 0});
}

}  // namespace
}  // namespace forecourt
