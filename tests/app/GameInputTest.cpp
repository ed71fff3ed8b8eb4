// The player's input as the game takes it: move keys push the walking axes, a short press taps
// the UI while a longer move drags, the joystick follows a drag off the UI, the right button
// looks around independent of frame rate, and Esc leaves a text field or closes the top dialog.
#include <gtest/gtest.h>

#include <vector>

#include "DemoFixture.h"
#include "app/GameInput.h"
#include "platform/movement/InputAxes.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace forecourt::testing {
namespace {

class GameInputTest : public DemoFixture {
protected:
    float Axis(std::string_view name) { return engine().System<InputAxes>().Get(name); }
    void Tap(const Vector2& point) {
        input_.PointerDown(point, PointerButton::Left);
        input_.PointerUp(point, PointerButton::Left);
    }
    // A dialog of its own root at `depth`, with a close button tagged for Esc.
    GameObject& AddDialog(const char* name, int depth, int& closes) {
        GameObject& dialog = GameObject::Create(name);
        dialog.AddComponent<UIRoot>().depth = depth;
        GameObject& close = GameObject::Create("Close", dialog);
        close.tag = GameInput::kCloseButtonTag;
        auto& look = close.AddComponent<UISprite>();
        look.spriteName = UISprite::kPlainPicture;
        look.SetSize(60, 60);
        close.AddComponent<UIButton>().onClick.Add([&closes] { ++closes; });
        return dialog;
    }

    GameInput input_{engine()};
};

TEST_F(GameInputTest, MoveKeysPushTheWalkingAxes) {
    const struct {
        std::vector<const char*> held;
        float horizontal, vertical, run;
    } cases[] = {
        {{"W"}, 0, 1, 0},          {{"Up"}, 0, 1, 0},        {{"S"}, 0, -1, 0},       {{"W", "S"}, 0, 0, 0},
        {{"D"}, 1, 0, 0},          {{"Left"}, -1, 0, 0},     {{"A", "Right"}, 0, 0, 0}, {{"W", "D", "Shift"}, 1, 1, 1},
        {{"Space", "E"}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (const char* key : c.held) input_.KeyDown(key);
        EXPECT_EQ(Axis(InputAxes::kHorizontal), c.horizontal) << c.held.front();
        EXPECT_EQ(Axis(InputAxes::kVertical), c.vertical) << c.held.front();
        EXPECT_EQ(Axis(InputAxes::kRun), c.run) << c.held.front();
        for (const char* key : c.held) input_.KeyUp(key);
        EXPECT_EQ(Axis(InputAxes::kHorizontal), 0.0f);
        EXPECT_EQ(Axis(InputAxes::kVertical), 0.0f);
    }
    input_.KeyDown("W");
    input_.ReleaseAll();
    EXPECT_EQ(Axis(InputAxes::kVertical), 0.0f);
    EXPECT_FALSE(input_.isKeyDown("W"));
}

TEST_F(GameInputTest, LettersTypeInsteadOfWalkingWhileAFieldHasTheFocus) {
    Tap(PointOf("UI/NameField"));
    input_.KeyDown("W");
    input_.TypeText("w");
    EXPECT_EQ(Axis(InputAxes::kVertical), 0.0f);
    input_.KeyDown("Up");  // arrows still walk
    EXPECT_EQ(Axis(InputAxes::kVertical), 1.0f);
    input_.KeyDown("Backspace");
    input_.TypeText("ok");
    EXPECT_EQ(GameObject::Find("UI/NameField")->GetComponent<UIInput>()->value(), "ok");
}

TEST_F(GameInputTest, AShortPressTapsAndALongerMoveDoesNot) {
    const Vector2 button = PointOf("UI/ClickButton");
    input_.PointerDown(button, PointerButton::Left);
    input_.PointerMove(button + Vector2(GameInput::kTapSlop * 0.5f, 0.0f));
    input_.PointerUp(button + Vector2(GameInput::kTapSlop * 0.5f, 0.0f), PointerButton::Left);
    EXPECT_EQ(StatusText(), "Clicked 1 time");
    input_.PointerDown(button, PointerButton::Left);
    input_.PointerMove(button + Vector2(60.0f, 0.0f));
    input_.PointerUp(button, PointerButton::Left);  // came back, but it was a drag
    EXPECT_EQ(StatusText(), "Clicked 1 time");
    Tap(button);
    EXPECT_EQ(StatusText(), "Clicked 2 times");
}

TEST_F(GameInputTest, ADragOffTheUiDrivesTheJoystick) {
    GameObject& pad = GameObject::Create("Pad");
    auto& stick = pad.AddComponent<OnScreenJoystick>();
    stick.movementRange = 100.0f;
    const Vector2 start(640.0f, 300.0f);  // bare 3D view
    input_.PointerDown(start, PointerButton::Left);
    input_.PointerMove(start + Vector2(50.0f, -50.0f));
    EXPECT_FLOAT_EQ(Axis(InputAxes::kHorizontal), 0.5f);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kVertical), 0.5f);  // dragging up pushes forward
    input_.PointerUp(start + Vector2(50.0f, -50.0f), PointerButton::Left);
    EXPECT_EQ(Axis(InputAxes::kVertical), 0.0f);
    // A press on a button stays a tap even with the joystick out.
    Tap(PointOf("UI/ClickButton"));
    EXPECT_EQ(StatusText(), "Clicked 1 time");
    EXPECT_FALSE(stick.dragging());
}

TEST_F(GameInputTest, LookingTurnsByDistanceNotByFrameRate) {
    const Vector2 middle(640.0f, 360.0f);
    input_.PointerDown(middle, PointerButton::Right);
    for (const float frame : {1.0f / 30.0f, 1.0f / 120.0f}) {
        // The same 8 pixels in a long and a short frame: the axis times the frame is the same.
        input_.PointerMove(middle + Vector2(8.0f, -4.0f));
        input_.BeginFrame(frame);
        EXPECT_FLOAT_EQ(Axis(InputAxes::kLookX) * frame * GameInput::kLookPixelsPerSecond, 8.0f);
        EXPECT_FLOAT_EQ(Axis(InputAxes::kLookY) * frame * GameInput::kLookPixelsPerSecond, 4.0f);  // up looks up
        input_.PointerMove(middle);
        input_.BeginFrame(frame);
    }
    input_.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Axis(InputAxes::kLookX), 0.0f);  // no movement, no turn
    input_.PointerUp(middle, PointerButton::Right);
    input_.PointerMove(middle + Vector2(100.0f, 0.0f));
    input_.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Axis(InputAxes::kLookX), 0.0f);  // without the button the mouse only points
}

// A quick spin of the wheel reaches the map a notch a frame, nothing is lost to the axis' clamp,
// and a focus loss drops what is still to come.
TEST_F(GameInputTest, WheelNotchesZoomANotchAFrame) {
    input_.Wheel(2.5f);
    std::vector<float> frames;
    for (int frame = 0; frame < 4; ++frame) {
        input_.BeginFrame(1.0f / 60.0f);
        frames.push_back(Axis(InputAxes::kZoomSteps));
    }
    EXPECT_EQ(frames, (std::vector<float>{1.0f, 1.0f, 0.5f, 0.0f}));

    input_.Wheel(-3.0f);
    input_.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Axis(InputAxes::kZoomSteps), -1.0f);
    input_.ReleaseAll();
    input_.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Axis(InputAxes::kZoomSteps), 0.0f);
}

TEST_F(GameInputTest, EscapeLeavesTheFieldFirstThenClosesTheTopDialog) {
    int lowerCloses = 0, upperCloses = 0;
    AddDialog("Lower", 5, lowerCloses);
    AddDialog("Upper", 6, upperCloses);
    Step();
    Tap(PointOf("UI/NameField"));
    ASSERT_NE(UISystem::Of(engine()).focusedInput(), nullptr);
    input_.KeyDown("Escape");
    EXPECT_EQ(UISystem::Of(engine()).focusedInput(), nullptr);
    EXPECT_EQ(upperCloses + lowerCloses, 0);
    input_.KeyDown("Escape");
    EXPECT_EQ(upperCloses, 1);
    EXPECT_EQ(lowerCloses, 0);  // under the upper one
    GameObject::Find("Upper")->SetActive(false);
    input_.KeyDown("Escape");
    EXPECT_EQ(lowerCloses, 1);
    GameObject::Find("Lower")->SetActive(false);
    input_.KeyDown("Escape");  // the demo's hint is the last dialog standing
    EXPECT_FALSE(GameObject::Find("UI/Hint"));
}

}  // namespace
}  // namespace forecourt::testing
