// Desktop input first: the on-screen sticks stay hidden with a mouse and keyboard and show after
// a touch; the hints and buttons name the key bound now, so a rebound key shows its new name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "app/GameInput.h"
#include "platform/movement/InputAxes.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"
#include "shell/GyroChecker.h"
#include "shell/HelpScreen.h"
#include "shell/KeyHint.h"
#include "shell/Select3d.h"
#include "shell/TouchControls.h"
#include "shift/PlayerFixture.h"

namespace forecourt {
namespace {

// Adds nothing to the player fixture; it only gives these tests a suite name of their own.
class DesktopInputTest : public testing::PlayerFixture {};

TEST_F(DesktopInputTest, TheSticksShowOnlyAfterATouch) {
    LoadShift();
    const Ref<GameObject> walk = Select3d::Instance->JoyStick;
    const Ref<GameObject> look = GyroChecker::Instance->joystick2;
    // The sticks are active in themselves but not in the hierarchy, so it is something above them
    // that hides them. The shift's own rules can go on switching each stick without knowing about
    // the input device.
    EXPECT_TRUE(walk->activeSelf() && look->activeSelf()) << "the shift's own rules show both";
    EXPECT_FALSE(walk->activeInHierarchy() || look->activeInHierarchy()) << "with a mouse they would only cover the view";
    // Hidden, a mouse drag over the ground walks nobody.
    GameInput input(engine());
    input.PointerDown(Vector2(116.0f, 604.0f), PointerButton::Left);
    // Only y changes, by 100, so the vertical axis is the one a visible walking stick would have
    // moved.
    input.PointerMove(Vector2(116.0f, 504.0f));
    EXPECT_EQ(engine().System<InputAxes>().Get(InputAxes::kVertical), 0.0f);
    input.PointerUp(Vector2(116.0f, 504.0f), PointerButton::Left);

    // The switch takes effect in a frame's update, hence the single frame before the check.
    TouchControls::NoteTouch();
    Frames(1);
    EXPECT_TRUE(walk->activeInHierarchy() && look->activeInHierarchy()) << "a touch screen shows them";
}

TEST(KeyHintTest, PlaceholdersNameTheBoundKeys) {
    SettingsStore settings;
    // One action is moved off its default key first, so the table can show that the keyboard text
    // follows the binding while the pad text does not.
    ASSERT_TRUE(game_options::Bind(settings, KeyAction::SpectatorCamera, "C").bound);
    struct Case {
        const char* pattern;
        const char* shown;
        const char* onPad;
    };
    // Each row gives the pattern, its keyboard text and its pad text. On a pad the four walking
    // keys fold into one stick, plain words about the mouse are replaced too, and the F1 part
    // becomes the help button. A name in braces that is no action, or a brace that never closes,
    // stays as written.
    const Case cases[] = {
        {"{ContextButton}: Order", "Space: Order", "A: Order"},
        {"{WalkForward} {WalkLeft} {WalkBack} {WalkRight}: walk", "W A S D: walk", "Left stick: walk"},
        {"{SpectatorCamera}: overview", "C: overview", "Y: overview"},  // rebound key; the pad's stays
        {"Hold the right mouse button to look  \u00b7  {Run}: run", "Hold the right mouse button to look  \u00b7  Shift: run",
         "Right stick: look  \u00b7  Left stick press: run"},
        {"walk; hold the right mouse button to look.", "walk; hold the right mouse button to look.", "walk; right stick: look."},
        {"{Jump} and {", "{Jump} and {", "{Jump} and {"},  // no such action; an unclosed brace
        {"no keys at all", "no keys at all", "no keys at all"},
        // The ringed button's key, and the help's keys, which a pad has not got.
        {"{Confirm}: Take order", "Return: Take order", "A: Take order"},
        {"Press {Confirm} or tap a ticket to settle its order", "Press Return or tap a ticket to settle its order",
         "Press A on a ticket to settle its order"},
        {"{SpectatorCamera}: overview  \u00b7  F1: this help", "C: overview  \u00b7  F1: this help",
         "Y: overview  \u00b7  B: close  \u00b7  the ? button: this help"},
        {"F1: help", "F1: help", "the ? button: help"},
    };
    for (const Case& c : cases) {
        // Called without a device the text is the keyboard's; the pad has to be asked for.
        EXPECT_EQ(KeyHint::Format(settings, c.pattern), c.shown) << c.pattern;
        EXPECT_EQ(KeyHint::Format(settings, c.pattern, HintDevice::Pad), c.onPad) << c.pattern;
    }
}

TEST_F(DesktopInputTest, TheContextButtonsAndTheHintsNameAReboundKey) {
    LoadShift();
    // Walks from the button to its badge afresh at each call, so the later check reads the label
    // that is there after the rebinding.
    const auto badge = [&] {
        return game().BtnOpenWindowTakeOrderUI->transform().Find("KeyBadge")->Find("Key")->gameObject().GetComponent<UILabel>();
    };
    UILabel* hintKeys = GameObject::Find("ShiftScreen/Tutorial/TutorialPanel/Keys")->GetComponent<UILabel>();
    // The order button shows only with a car at the pump and the player beside it, and the hint
    // names the order key in that same situation.
    CarArrives(pump(0));
    StandAtPump(0);
    ASSERT_TRUE(Shown(game().BtnOpenWindowTakeOrderUI));
    EXPECT_EQ(badge()->text, "Space");
    EXPECT_EQ(hintKeys->text, "W A S D: walk  \u00b7  Space: Order");
    // Rebound while the button is on screen: badge and hint must change in the next frame without
    // being closed and opened again.
    ASSERT_TRUE(game_options::Bind(engine().settings(), KeyAction::ContextButton, "G").bound);
    Frames(1);
    EXPECT_EQ(badge()->text, "G");
    EXPECT_EQ(hintKeys->text, "W A S D: walk  \u00b7  G: Order");
}

// The hints follow the hand on the controls: the pad's names once it is used, the keys again
// after a key or a click; a resting stick's drift changes nothing.
TEST_F(DesktopInputTest, TheBadgesAndTheHintsNameTheDeviceUsedLast) {
    LoadShift();
    UILabel* badge =
        game().BtnOpenWindowTakeOrderUI->transform().Find("KeyBadge")->Find("Key")->gameObject().GetComponent<UILabel>();
    UILabel* hintKeys = GameObject::Find("ShiftScreen/Tutorial/TutorialPanel/Keys")->GetComponent<UILabel>();
    CarArrives(pump(0));
    StandAtPump(0);
    ASSERT_TRUE(Shown(game().BtnOpenWindowTakeOrderUI));
    GameInput input(engine());
    // The rows run in this order on one input object, each starting from the device the row before
    // left. The drift of 0.1 comes first, while the keys are named, so a switch by mistake would
    // show; from then on every row must change both labels. The stick and the buttons are let go
    // within their step, so that nothing held carries over into the next one.
    const struct {
        const char* step;
        std::function<void()> use;
        const char* badge;
        const char* hint;
    } steps[] = {
        {"stick drift", [&] { input.pad().Axis(PadAxis::LeftX, 0.1f); }, "Space", "W A S D: walk  \u00b7  Space: Order"},
        {"stick pushed", [&] { input.pad().Axis(PadAxis::LeftX, 0.9f); input.pad().Axis(PadAxis::LeftX, 0.0f); }, "A",
         "Left stick: walk  \u00b7  A: Order"},
        {"a key", [&] { input.KeyDown("Shift"); input.KeyUp("Shift"); }, "Space", "W A S D: walk  \u00b7  Space: Order"},
        {"a pad button", [&] { input.pad().Button(PadButton::X, true); input.pad().Button(PadButton::X, false); }, "A",
         "Left stick: walk  \u00b7  A: Order"},
        {"a click", [&] { input.PointerDown(Vector2(640.0f, 300.0f), PointerButton::Right);
                          // The right button is used, so any click, not only one that presses
                          // something on screen, brings the key names back.
                          input.PointerUp(Vector2(640.0f, 300.0f), PointerButton::Right); }, "Space",
         "W A S D: walk  \u00b7  Space: Order"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.use();
        Frames(1);
        EXPECT_EQ(badge->text, step.badge);
        EXPECT_EQ(hintKeys->text, step.hint);
    }
}

// One key, one name: what the options list V as is what every hint and the help call it.
TEST_F(DesktopInputTest, TheViewKeyHasTheSameNameInTheOptionsAndEveryHint) {
    LoadShift();
    // The help is opened first, because its lines are the ones certain to name the view key.
    HelpScreen::Instance->Toggle();
    Frames(1);
    std::string name = game_options::Binding(KeyAction::SpectatorCamera).caption;
    // The options write the name as a caption and the hints in running text, so both are compared
    // in lower case. The unsigned char matters: `tolower` is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    int hints = 0;
    for (UILabel* label : engine().FindObjectsOfType<UILabel>()) {
        // Finds the key by its default letter. The name starts three characters on, past the
        // letter, the colon and the space, and only as many characters as the caption has are
        // compared, so more text may follow it.
        const std::size_t at = label->text.find("V: ");
        if (at == std::string::npos) continue;
        ++hints;
        EXPECT_EQ(label->text.substr(at + 3, name.size()), name) << label->text;
    }
    // Without this the loop would pass when no label mentions the key at all.
    EXPECT_GT(hints, 0) << "the help names the view key";
}

}  // namespace
}  // namespace forecourt
