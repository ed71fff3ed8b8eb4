// The game's input on the real shift: the bound keys walk and run, a rebound key stops doing its
// old job, the context key (and a pad's A) presses the context button in view, Escape opens and
// closes the pause menu, and the mouse look follows the sensitivity and invert options.
#include <gtest/gtest.h>

#include "app/GameInput.h"
#include "platform/core/Time.h"
#include "platform/movement/InputAxes.h"
#include "platform/ui/UIButton.h"
#include "shell/GameOptions.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftFixture.h"

namespace forecourt {
namespace {

class GameInputBindingsTest : public testing::ShiftFixture {
protected:
    float Axis(std::string_view name) { return engine().System<InputAxes>().Get(name); }
};

TEST_F(GameInputBindingsTest, BoundKeysWalkAndAReboundKeyLetsGoOfItsOldJob) {
    LoadShift();
    GameInput input(engine());
    input.KeyDown("W");
    EXPECT_EQ(Axis(InputAxes::kVertical), 1.0f);
    input.KeyUp("W");
    ASSERT_TRUE(game_options::Bind(engine().settings(), KeyAction::WalkForward, "I").bound);
    input.KeyDown("W");
    EXPECT_EQ(Axis(InputAxes::kVertical), 0.0f);
    input.KeyDown("I");
    EXPECT_EQ(Axis(InputAxes::kVertical), 1.0f);
    input.KeyDown("Up");
    input.KeyUp("I");
    EXPECT_EQ(Axis(InputAxes::kVertical), 1.0f) << "the arrows walk whatever is bound";
}

TEST_F(GameInputBindingsTest, TheContextKeyAndThePadsAPressTheButtonInView) {
    LoadShift();
    GameInput input(engine());
    int presses = 0;
    game().BtnHoseInUI->GetComponent<UIButton>()->onClick.Add([&presses] { ++presses; });
    const auto inView = [&] {
        game().BtnHoseInUI->SetActive(true);
        Frames(1);
    };
    inView();
    input.KeyDown("Space");
    EXPECT_EQ(presses, 1);
    inView();
    input.pad().Button(PadButton::A, true);
    input.pad().Button(PadButton::A, true);  // a repeated report of the same press
    EXPECT_EQ(presses, 2);
}

TEST_F(GameInputBindingsTest, EscapeOpensThePauseMenuAndEscapeAgainResumes) {
    LoadShift();
    GameInput input(engine());
    input.KeyDown("Escape");
    input.KeyUp("Escape");
    Frames(1);
    ASSERT_TRUE(PauseMenu::Instance->isOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    input.KeyDown("Escape");
    Frames(1);
    EXPECT_FALSE(PauseMenu::Instance->isOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameInputBindingsTest, MouseLookFollowsSensitivityAndInvert) {
    LoadShift();
    GameInput input(engine());
    const float frame = 1.0f / 60.0f;
    const float quarter = GameInput::kLookPixelsPerSecond * frame / 4.0f;  // a quarter turn at 100 %
    const auto look = [&](float dy) {
        input.PointerDown(Vector2(600.0f, 300.0f), PointerButton::Right);
        input.PointerMove(Vector2(600.0f + quarter, 300.0f + dy));
        input.PointerUp(Vector2(600.0f + quarter, 300.0f + dy), PointerButton::Right);
        input.BeginFrame(frame);
    };
    look(-quarter);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookX), 0.25f);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookY), 0.25f) << "moving up looks up";
    game_options::Set(engine().settings(), OptionId::MouseSensitivity, 200);
    game_options::Set(engine().settings(), OptionId::InvertLook, 1);
    look(-quarter);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookX), 0.5f);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookY), -0.5f);
}

}  // namespace
}  // namespace forecourt
