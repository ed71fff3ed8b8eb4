// A game controller on the real shift: the sticks walk and look past their dead zone with the
// look options applied, A presses the focused button, Start and B open and back out of the pause
// menu with the focus ring ready, and a pad pulled out lets go of everything. (A on the context
// button: GameInputBindingsTest, beside the context key.)
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/GameInput.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/movement/InputAxes.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "shift/Game3d.h"
#include "shell/FocusRing.h"
#include "shell/GameOptions.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shell/Select3d.h"
#include "shell/TutorialHelpScript.h"
#include "shift/OrderInKassa.h"
#include "shift/PlayerFixture.h"

namespace forecourt {
namespace {

TEST(PadDeadZoneTest, RestingSticksDoNothingAndTheTravelPastTheZoneFillsTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector2 stick;
        Vector2 expected;
    } cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.15f, -0.1f}, {0.0f, 0.0f}},  // a worn stick at rest
        {{PadInput::kDeadZone, 0.0f}, {0.0f, 0.0f}},
        {{0.6f, 0.0f}, {0.5f, 0.0f}},    // half way past the zone
        {{0.0f, -1.0f}, {0.0f, -1.0f}},
        {{0.6f, 0.8f}, {0.6f, 0.8f}},    // full travel on a slant keeps its direction
        {{0.1f, -1.0f}, {0.0f, -1.0f}},  // pushed straight, a thumb is a little off: straight
        {{1.0f, 1.0f}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // a square gate's corner is no faster
        {{nan, 0.5f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Vector2 out = PadInput::OutsideDeadZone(c.stick);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.stick.x << "," << c.stick.y;
    }
}

class PadInputTest : public testing::PlayerFixture {
protected:
    float Axis(std::string_view name) { return engine().System<InputAxes>().Get(name); }
    std::string Focused() {
        FocusRing* ring = FocusRing::Instance;
        return ring && ring->focused() ? ring->focused()->gameObject().name : std::string("<none>");
    }
    void Tap(GameInput& input, PadButton button) {
        input.pad().Button(button, true);
        input.pad().Button(button, false);
        Frames(1);
    }
    void Key(GameInput& input, const char* key) {
        input.KeyDown(key);
        input.KeyUp(key);
        Frames(1);
    }
    void Click(GameInput& input, GameObject& object) {
        Vector2 at;
        ASSERT_TRUE(UISystem::Of(engine()).TouchPointOf(object, at)) << object.name;
        input.PointerDown(at, PointerButton::Left);
        input.PointerUp(at, PointerButton::Left);
        Frames(1);
    }
    std::string Text(const std::string& path) {
        GameObject* found = GameObject::Find(path);
        return found ? found->GetComponent<UILabel>()->text : "<no " + path + ">";
    }
};

TEST_F(PadInputTest, SticksWalkAndLookWithTheLookOptionsAndAPadPulledOutLetsGo) {
    LoadShift();
    GameInput input(engine());
    PadInput& pad = input.pad();
    pad.Connected("test pad", true);
    pad.Axis(PadAxis::LeftX, 0.1f);
    pad.Axis(PadAxis::LeftY, -1.0f);
    pad.Axis(PadAxis::RightX, 0.6f);
    pad.Axis(PadAxis::RightY, -0.6f);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kVertical), 1.0f) << "pushed away walks forward";
    EXPECT_NEAR(Axis(InputAxes::kHorizontal), 0.0f, 0.03f) << "a stick pushed straight walks straight";
    const float lookX = Axis(InputAxes::kLookX);
    EXPECT_GT(lookX, 0.0f);
    EXPECT_LT(lookX, 0.5f) << "part of the travel turns finely";
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookY), lookX) << "pushed up looks up";

    game_options::Set(engine().settings(), OptionId::MouseSensitivity, 200);
    game_options::Set(engine().settings(), OptionId::InvertLook, 1);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookX), 2.0f * lookX);
    EXPECT_FLOAT_EQ(Axis(InputAxes::kLookY), -2.0f * lookX);

    // The keyboard's share and the pad's add up, and either lets go on its own.
    input.KeyDown("D");
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_GT(Axis(InputAxes::kHorizontal), 0.9f);
    input.KeyUp("D");
    pad.Button(PadButton::LeftStick, true);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Axis(InputAxes::kRun), 1.0f);

    pad.Connected("test pad", false);
    input.BeginFrame(1.0f / 60.0f);
    for (std::string_view axis : {InputAxes::kVertical, InputAxes::kHorizontal, InputAxes::kLookX, InputAxes::kLookY, InputAxes::kRun})
        EXPECT_EQ(Axis(axis), 0.0f) << axis;
}

TEST_F(PadInputTest, StartPausesWithTheRingReadyTheDpadAndAWorkTheMenuAndBBacksOut) {
    LoadShift();
    GameInput input(engine());
    Tap(input, PadButton::B);
    EXPECT_FALSE(PauseMenu::Instance->isOpen()) << "B only backs out; it opens nothing";
    Tap(input, PadButton::DpadDown);
    ASSERT_TRUE(FocusRing::Instance->isShown()) << "on the HUD, soon under the menu";
    Tap(input, PadButton::Start);
    ASSERT_TRUE(PauseMenu::Instance->isOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Focused(), "BtnResume");
    Tap(input, PadButton::DpadDown);
    EXPECT_EQ(Focused(), "BtnOptions");
    Tap(input, PadButton::A);
    ASSERT_TRUE(PauseMenu::Instance->options->isShown());
    Tap(input, PadButton::B);
    EXPECT_FALSE(PauseMenu::Instance->options->isShown());
    EXPECT_TRUE(PauseMenu::Instance->isOpen()) << "one layer at a time";
    Tap(input, PadButton::B);
    EXPECT_FALSE(PauseMenu::Instance->isOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Tap(input, PadButton::Start);
    Tap(input, PadButton::Start);
    EXPECT_FALSE(PauseMenu::Instance->isOpen()) << "Start closes what it opened";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// A during play is for the pump in front of the player: one D-pad press only shows the ring (on
// End shift, at the top of the HUD), and that must not turn the next A into the end of the shift.
TEST_F(PadInputTest, APressesTheContextButtonUnlessTheRingWasMovedOntoAButtonOrADialogIsOpen) {
    const struct {
        const char* name;
        bool orderWindow;
        std::vector<PadButton> moves;
        bool contextPressed;
        const char* ringPressed;  // the button the ring pressed, or nullptr
    } cases[] = {
        {"no ring", false, {}, true, nullptr},
        {"ring shown by one press", false, {PadButton::DpadDown}, true, nullptr},
        {"ring moved off and back onto End shift", false, {PadButton::DpadDown, PadButton::DpadDown, PadButton::DpadUp},
         false, "BtnEndShift"},
        {"first stop in the open order window", true, {PadButton::DpadDown}, false, "BtnTakeOrderCar"},
        {"the open order window, no D-pad", true, {}, false, "BtnTakeOrderCar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadShift();
        Frames(1);
        GameInput input(engine());
        game().BtnHoseInUI->SetActive(true);
        int contextPresses = 0;
        std::string ringPressed;
        game().BtnHoseInUI->GetComponent<UIButton>()->onClick.Add([&] { ++contextPresses; });
        if (c.orderWindow) game().windowTakeOrder->SetActive(true);
        for (const char* name : {"BtnEndShift", "BtnTakeOrderCar"})
            for (UIButton* button : engine().FindObjectsOfType<UIButton>())
                if (button->gameObject().name == name)
                    button->onClick.Add([&ringPressed, name] { ringPressed = name; });
        Frames(1);
        for (PadButton move : c.moves) Tap(input, move);
        Tap(input, PadButton::A);
        EXPECT_EQ(contextPresses, c.contextPressed ? 1 : 0);
        EXPECT_EQ(ringPressed, c.ringPressed ? c.ringPressed : "");
        EXPECT_TRUE(game().isStarted) << "no single A ends the shift";
        if (ringPressed == "BtnEndShift") {
            EXPECT_TRUE(PauseMenu::Instance->endShiftDialog->activeInHierarchy());
            EXPECT_EQ(Focused(), "BtnKeepPlaying") << "the ring moves to the harmless answer";
            Tap(input, PadButton::A);
            EXPECT_TRUE(game().isStarted);
            EXPECT_FALSE(PauseMenu::Instance->isOpen());
        }
    }
}

// The result screen's only way on is back to the map: the ring starts there, so Return or A
// leaves at once, with no Tab first; backing out (Escape, B) is the same way out, never a screen
// left with no ring and a dead A.
TEST_F(PadInputTest, TheResultScreenTakesReturnOrAAtOnceAndBacksOutToTheMap) {
    const struct {
        const char* way;
        bool pad;
        const char* key;
        PadButton button;
    } ways[] = {{"Return", false, "Return", {}}, {"A", true, nullptr, PadButton::A},
                {"Escape", false, "Escape", {}}, {"B", true, nullptr, PadButton::B}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        LoadShift();
        GameInput input(engine());
        game().GameOver();
        Frames(1);
        EXPECT_EQ(Focused(), "BtnBackToMap");
        int pressed = 0;
        UIHandlerList& back = Select3d::Instance->resultDefaultButton->onClick;
        back.Clear();  // counted here instead of loading the map
        back.Add([&] { ++pressed; });
        if (way.pad) {
            Tap(input, way.button);
        } else {
            Key(input, way.key);
        }
        EXPECT_EQ(pressed, 1);
        EXPECT_FALSE(PauseMenu::Instance->isOpen());
    }
}

// The context button opens the order window or the cash desk however it is pressed, and the ring
// is in it at once, on its main button (Take order; the ticket that waited longest), so the
// keyboard or the pad alone can go on: Return, the context key and A press it. The panel and the
// tutorial's hint under it say so for the device in hand; a settled ticket hands the ring to the
// next one.
TEST_F(PadInputTest, TheRingIsInAPanelTheContextButtonOpensAndTheKeysAndAPressItsMainButton) {
    enum class Way { Space, Return, PadA, Click };
    const struct {
        const char* name;
        bool desk;
        Way open;
        Way press;
        const char* keys;  // the panel's own line, and the tutorial's under it
    } cases[] = {
        {"order window: Space, then Return", false, Way::Space, Way::Return, "Return: Take order"},
        {"order window: A, then A", false, Way::PadA, Way::PadA, "A: Take order"},
        {"order window: a click, then Space", false, Way::Click, Way::Space, "Return: Take order"},
        {"cash desk: Space, then Space", true, Way::Space, Way::Space, "Press Return or tap a ticket to settle its order"},
        {"cash desk: A, then A", true, Way::PadA, Way::PadA, "Press A on a ticket to settle its order"},
        {"cash desk: a click, then Return", true, Way::Click, Way::Return, "Press Return or tap a ticket to settle its order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 1);
        LoadShift();
        GameInput input(engine());
        const auto use = [&](Way way, GameObject& button) {
            switch (way) {
                case Way::Space: Key(input, "Space"); break;
                case Way::Return: Key(input, "Return"); break;
                case Way::PadA: Tap(input, PadButton::A); break;
                case Way::Click: Click(input, button); break;
            }
        };
        if (c.desk) {
            // Pump 2's order is the older one, though pump 1's ticket reads first.
            PlayerUpToPayment(1);
            PlayerUpToPayment(0);
            StandAtDesk();
            ASSERT_TRUE(Shown(game().BtnKassaBtnUI));
            use(c.open, *game().BtnKassaBtnUI);
            Frames(2);
            ASSERT_TRUE(Shown(game().kassaUI));
            EXPECT_EQ(Text("ShiftScreen/KassaUI/Hint"), c.keys);
            ASSERT_TRUE(FocusRing::Instance->focused());
            const OrderInKassa* ticket = FocusRing::Instance->focused()->gameObject().GetComponent<OrderInKassa>();
            ASSERT_NE(ticket, nullptr);
            EXPECT_EQ(ticket->hoseFuel.get(), &pump(1)) << "the oldest ticket";
            use(c.press, FocusRing::Instance->focused()->gameObject());
            EXPECT_EQ(pump(1).state, StateHoseFuel::Filling);
            Frames(2);
            ASSERT_TRUE(Shown(game().kassaUI));
            ASSERT_TRUE(FocusRing::Instance->focused()) << "the ring goes on to the ticket left";
            EXPECT_EQ(Focused(), "OrderInKassa");
            use(c.press, FocusRing::Instance->focused()->gameObject());
            EXPECT_EQ(pump(0).state, StateHoseFuel::Filling);
            EXPECT_FALSE(Shown(game().kassaUI)) << "the last ticket closes the desk";
        } else {
            CarArrives(pump(0));
            StandAtPump(0);
            ASSERT_TRUE(Shown(game().BtnOpenWindowTakeOrderUI));
            use(c.open, *game().BtnOpenWindowTakeOrderUI);
            Frames(2);
            ASSERT_TRUE(Shown(game().windowTakeOrder));
            EXPECT_EQ(Focused(), "BtnTakeOrderCar");
            EXPECT_EQ(Text("ShiftScreen/WindowTakeOrder/Keys"), c.keys);
            EXPECT_EQ(Text("ShiftScreen/Tutorial/TutorialPanel/Keys"), c.keys) << "not the context key that opened it";
            use(c.press, TakeOrderButton());
            EXPECT_EQ(pump(0).state, StateHoseFuel::WaitHoseIn);
            EXPECT_FALSE(Shown(game().windowTakeOrder));
            Frames(1);
            EXPECT_NE(Text("ShiftScreen/Tutorial/TutorialPanel/Keys"), c.keys) << "the step's own keys again";
        }
    }
}

TEST_F(PadInputTest, WhileAKeyIsBeingBoundOnlyBDoesSomethingAndItGivesUp) {
    LoadShift();
    GameInput input(engine());
    Tap(input, PadButton::Start);
    OptionsScreen& options = *PauseMenu::Instance->options;
    options.Show();
    options.StartBinding(KeyAction::Run);
    Frames(1);
    Tap(input, PadButton::Start);
    Tap(input, PadButton::A);
    EXPECT_TRUE(PauseMenu::Instance->isOpen());
    EXPECT_TRUE(options.isListening());
    Tap(input, PadButton::B);
    EXPECT_FALSE(options.isListening());
    EXPECT_TRUE(options.isShown());
    EXPECT_EQ(game_options::BoundKey(engine().settings(), KeyAction::Run), "Shift");
}

}  // namespace
}  // namespace forecourt
