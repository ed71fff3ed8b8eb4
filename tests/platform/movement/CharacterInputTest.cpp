// Walking the player: axes from the joystick or keys, view-relative moves, the gyroscope.
#include <gtest/gtest.h>

#include "platform/movement/DeviceGyroscope.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/movement/GyroscopeRotation.h"
#include "platform/movement/InputAxes.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class CharacterInputTest : public testing::EngineFixture {
protected:
    // The axes are shared by whatever pushes them and whatever reads them, so a test can stand in
    // for the keys by setting values here.
    InputAxes& input() { return engine().System<InputAxes>(); }
};

TEST_F(CharacterInputTest, JoystickDragBecomesClampedAxesAndHidingItLetsGo) {
    GameObject& stick = GameObject::Create("joystick");
    auto& joystick = stick.AddComponent<OnScreenJoystick>();
    joystick.movementRange = 50.0f;
    joystick.BeginDrag(Vector2(100, 100));
    // The drag is longer than the range of 50: its length is sqrt(25² + 50²) = 55.9. It is
    // therefore cut to length 1 with its direction kept, which makes the axes about 0.447 and
    // 0.894 instead of 0.5 and 1.
    joystick.Drag(Vector2(125, 50));  // right 25 and up 50 (screen y grows down)
    EXPECT_NEAR(input().Get(InputAxes::kHorizontal), 25.0f / 55.9017f, 1e-3f);
    EXPECT_NEAR(input().Get(InputAxes::kVertical), 50.0f / 55.9017f, 1e-3f);

    input().Set(InputAxes::kVertical, 1.0f, &input());  // the keys push too; the sum is clamped
    EXPECT_FLOAT_EQ(input().Get(InputAxes::kVertical), 1.0f);
    // Takes back the push made under this same source pointer. Left in place, it would hold the
    // vertical axis at 1 after the stick is hidden.
    input().Release(&input());

    // The drag has not been ended at this point, so hiding the stick must itself withdraw its
    // axes, or the player would walk on.
    stick.SetActive(false);
    EXPECT_FLOAT_EQ(input().Get(InputAxes::kHorizontal), 0.0f);
    EXPECT_FLOAT_EQ(input().Get(InputAxes::kVertical), 0.0f);
    joystick.Drag(Vector2(150, 100));  // a hidden stick ignores drags
    EXPECT_FLOAT_EQ(input().Get(InputAxes::kHorizontal), 0.0f);
}

TEST_F(CharacterInputTest, PlayerWalksWhereItLooksAtWalkOrRunSpeedAndStopsAtWalls) {
    GameObject& player = GameObject::Create("player");
    player.AddComponent<CharacterController>();
    auto& walker = player.AddComponent<FirstPersonController>();
    walker.walkSpeed = 4.0f;
    walker.runSpeed = 8.0f;
    walker.lookSpeed = 90.0f;
    Step(1);

    // 50 frames of 0.02 s make one second, and 90 degrees a second then turns the view from +z to
    // +x.
    input().Set(InputAxes::kLookX, 1.0f);  // a second of full look: a quarter turn right
    Step(50, 0.02);
    input().Set(InputAxes::kLookX, 0.0f);
    EXPECT_NEAR(player.transform().forward().x, 1.0f, 1e-3f);

    input().Set(InputAxes::kVertical, 1.0f);  // forward is now +x
    Step(50, 0.02);
    EXPECT_NEAR(player.transform().position().x, 4.0f, 0.02f);
    EXPECT_NEAR(player.transform().position().z, 0.0f, 1e-3f);
    // Forward is still held from before, so this second adds 8 units to the 4 already walked.
    input().Set(InputAxes::kRun, 1.0f);
    Step(50, 0.02);
    EXPECT_NEAR(player.transform().position().x, 12.0f, 0.05f);

    // The wall goes up after the free walk has been measured. It is 0.5 thick, so its near face is
    // at x = 14.75. Two more seconds of running would carry the player to 28 if nothing stopped
    // it.
    auto& wall = GameObject::Create("wall").AddComponent<BoxCollider>();
    wall.transform().SetPosition(Vector3(15, 0, 0));
    wall.SetSize(Vector3(0.5f, 4, 10));
    Step(100, 0.02);
    EXPECT_LT(player.transform().position().x, 15.0f - 0.25f);
    EXPECT_GT(player.transform().position().x, 14.0f);
}

TEST_F(CharacterInputTest, WithoutAGyroscopeTheRotationComponentDoesNothing) {
    auto& gyroscope = engine().System<DeviceGyroscope>();
    EXPECT_FALSE(gyroscope.supported());
    // Without the device the request to enable is refused, and the attitude set afterwards must
    // not reach the view, which keeps exactly the identity rotation.
    gyroscope.SetEnabled(true);
    EXPECT_FALSE(gyroscope.enabled());
    gyroscope.SetAttitude(EulerDegrees(0, 90, 0));
    GameObject& view = GameObject::Create("view");
    view.AddComponent<GyroscopeRotation>();
    Step(30);
    EXPECT_EQ(view.transform().rotation(), kIdentityRotation);
}

class GyroscopeDeviceTest : public ::testing::Test {
protected:
    GyroscopeDeviceTest() : engine_(Options()) {}
    // Static because the constructor calls it while the engine is still to be built. The gyroscope
    // option has to be there at construction, which is why this fixture makes its own engine.
    static EngineOptions Options() {
        EngineOptions options;
        options.gyroscopeSupported = true;
        return options;
    }
    Engine engine_;
};

TEST_F(GyroscopeDeviceTest, ObjectFollowsHowFarTheDeviceTurnedSinceCalibration) {
    auto& gyroscope = engine_.System<DeviceGyroscope>();
    gyroscope.SetAttitude(EulerDegrees(0, 30, 0));  // how the device happens to lie at the start
    GameObject& view = GameObject::Create("view");
    view.transform().SetEulerAngles(Vector3(0, 10, 0));
    auto& rotation = view.AddComponent<GyroscopeRotation>();
    rotation.smoothing = 0.0f;
    engine_.Frame(0.02);
    EXPECT_NEAR(view.transform().eulerAngles().y, 10.0f, 1e-3f);  // off: nothing follows

    gyroscope.SetEnabled(true);
    // This frame passes with the device still at 30 degrees, so that is the attitude calibrated
    // on. Turning to 75 afterwards is a turn of 45, added to the object's own 10 to give 55.
    engine_.Frame(0.02);
    gyroscope.SetAttitude(EulerDegrees(0, 75, 0));
    engine_.Frame(0.02);
    EXPECT_NEAR(view.transform().eulerAngles().y, 55.0f, 1e-2f);
}

}  // namespace
}  // namespace forecourt
