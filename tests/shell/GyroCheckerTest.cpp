// The choice between touch steering (the look stick) and tilt steering (the device's gyroscope):
// on a desktop, which has no gyroscope, and on a device that has one.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/movement/DeviceGyroscope.h"
#include "platform/movement/GyroscopeRotation.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInputRouter.h"
#include "shell/GyroChecker.h"
#include "shell/TouchControls.h"
#include "shell/Select3d.h"
#include "shift/ShiftFixture.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// Checks the steering chooser under two fixtures: the real shift scene without a gyroscope, and a
// bare engine that reports one, holding just the objects the chooser points at. In the device
// tests SelectGyro or SelectTouch makes the choice, and SetGyroChecker is called before the look
// stick and the rotation component are examined. The shift tests work on the scene's own objects
// and run frames before looking at the sticks.
class GyroCheckerShiftTest : public testing::ShiftFixture {
protected:
    // Uses EXPECT_NE because ASSERT_NE cannot stand in a function that returns a value. The path
    // must name an object in the loaded scene.
    GameObject& Find(const char* path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    GyroChecker& controls() { return *GyroChecker::Instance; }
};

TEST_F(GyroCheckerShiftTest, WithoutAGyroscopeTheChoiceStaysTouch) {
    LoadShift(false);
    controls().isGyro = true;  // whatever was chosen before, the shift scene starts on touch
    Frames(1);
    EXPECT_FALSE(controls().IsGyro());
    // activeSelf is the stick's own flag, while activeInHierarchy also needs every parent active.
    // True here and false on the next check means that the stick is selected but something above
    // it is switched off.
    EXPECT_TRUE(controls().joystick2->activeSelf()) << "the look stick turns the view";
    EXPECT_FALSE(controls().joystick2->activeInHierarchy()) << "but a desktop shows no sticks until the joystick is chosen";
    EXPECT_FALSE(controls().gyroScript->enabled());

    UIInputRouter::ClickObject(Find("ShiftScreen/BtnControls"));
    GameObject& screen = Find("ControlScreen");
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_TRUE(Find("ControlScreen/ControlPanel/NoGyroscope").activeSelf()) << "the notice says why tilt is off";
    UIButton* tilt = Find("ControlScreen/ControlPanel/BtnTilt").GetComponent<UIButton>();
    EXPECT_FALSE(tilt->isEnabled());

    // The control screen is still open after this click, which the check on it below uses as proof
    // that the click had no effect; the touch button further down does close it.
    UIInputRouter::ClickObject(tilt->gameObject());
    controls().SelectGyro();  // also when reached some other way than the button
    EXPECT_FALSE(controls().IsGyro());
    EXPECT_FALSE(DeviceGyroscope::Current().enabled());
    EXPECT_TRUE(screen.activeSelf()) << "the disabled button did nothing";

    UIInputRouter::ClickObject(Find("ControlScreen/ControlPanel/BtnTouch"));
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_TRUE(Select3d::Instance->gameContainer->activeSelf());
    Frames(1);
    EXPECT_TRUE(controls().joystick2->activeInHierarchy()) << "chosen, the sticks show";
}

TEST_F(GyroCheckerShiftTest, TheLookStickTurnsTheViewAsTheMouseDoes) {
    LoadShift();
    TouchControls::NoteTouch();  // a touch screen
    Frames(1);
    OnScreenJoystick* look = controls().joystick2->GetComponent<OnScreenJoystick>();
    ASSERT_NE(look, nullptr);
    Transform& body = game().player->transform();
    const float yawBefore = body.eulerAngles().y;
    const Vector3 standing = body.position();
    look->SetAxes(Vector2(1.0f, 0.0f));
    // At 64 frames a second this is the quarter second named below, so passing 10 degrees needs an
    // average turn of more than 40 degrees a second. The absolute difference accepts a turn either
    // way.
    Frames(16);
    look->SetAxes(Vector2(0.0f));
    EXPECT_GT(std::abs(body.eulerAngles().y - yawBefore), 10.0f) << "a quarter second at full right";
    EXPECT_LT(glm::length(body.position() - standing), 1e-4f) << "it turns, it does not walk";
}

// A phone-like device: the chooser on its own objects, applied the way the shift opening applies it.
class GyroCheckerDeviceTest : public ::testing::Test {
protected:
    GyroCheckerDeviceTest() : dataDir_("forecourt-gyro"), engine_(Options(dataDir_)) {
        GameObject& owner = GameObject::Create("GyroChecker");
        stick_ = GameObject::Create("LookStick");
        rotation_ = GameObject::Create("Eyes").AddComponent<GyroscopeRotation>();
        // Starts disabled, so that finding it enabled later shows that applying the tilt choice
        // switched it on.
        rotation_->SetEnabled(false);
        tilt_ = GameObject::Create("BtnTilt").AddComponent<UIButton>();
        notice_ = GameObject::Create("NoGyroscope");
        notice_->SetActive(false);
        // The chooser is added last and gets all four references before the first frame runs, so
        // that frame already finds them filled in.
        GyroChecker& made = owner.AddComponent<GyroChecker>();
        made.joystick2 = stick_;
        made.gyroScript = rotation_;
        made.gyroObject = tilt_->gameObject();
        made.gyroLabel = notice_;
        engine_.Frame(0.02);
    }
    // Static, because the constructor calls it while the members are still being initialised.
    static EngineOptions Options(const testing::TempDir& dir) {
        EngineOptions options;
        options.dataDir = dir.path();
        options.headless = true;
        options.gyroscopeSupported = true;
        return options;
    }
    GyroChecker& controls() { return *GyroChecker::Instance; }
    bool gyroscopeOn() { return engine_.System<DeviceGyroscope>().enabled(); }

    // The order matters: members are initialised as declared, so the folder exists before the
    // engine's options read its path, and they are destroyed in reverse, so the engine is gone
    // before the folder object.
    testing::TempDir dataDir_;
    Engine engine_;
    Ref<GameObject> stick_, notice_;
    Ref<GyroscopeRotation> rotation_;
    Ref<UIButton> tilt_;
};

TEST_F(GyroCheckerDeviceTest, TiltReplacesTheLookStickUntilTouchIsChosenAgain) {
    EXPECT_FALSE(notice_->activeSelf());
    EXPECT_TRUE(tilt_->isEnabled());

    controls().SelectGyro();
    EXPECT_TRUE(controls().IsGyro());
    EXPECT_TRUE(gyroscopeOn());
    controls().SetGyroChecker();
    EXPECT_FALSE(stick_->activeSelf());
    EXPECT_TRUE(rotation_->enabled());

    controls().SelectTouch();
    EXPECT_TRUE(gyroscopeOn()) << "choosing touch leaves the device gyroscope as it was";
    // The choice is applied again before the stick is checked; the gyroscope itself was checked
    // one step earlier, straight after the selection.
    controls().SetGyroChecker();
    EXPECT_TRUE(stick_->activeSelf());
    EXPECT_TRUE(rotation_->enabled()) << "the rotation component is never switched off here";
}

TEST_F(GyroCheckerDeviceTest, QuittingOnTiltSwitchesTheGyroscopeOff) {
    // Selecting tilt turns the gyroscope on, as the test above checks, so finding it off at the
    // end is the work of the quit.
    controls().SelectGyro();
    engine_.DispatchApplicationQuit();
    EXPECT_FALSE(gyroscopeOn());
}

}  // namespace
}  // namespace forecourt
