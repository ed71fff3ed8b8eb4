// F11 and the options row are one fullscreen toggle with one stored option; the window's answer
// comes back, and a switch it could not make is said (the status line, or a notice while the
// screen is closed) and leaves the row and the stored option at the window's real state.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameInput.h"
#include "platform/core/WindowMode.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftFixture.h"

namespace forecourt {
namespace {

// Ends in a slash so that a child's name can be appended: "Toggle" is the button, "Toggle/Value"
// the label that reads On or Off.
constexpr const char* kRow = "OptionsScreen/Options/OptionsPanel/Settings/Fullscreen/";
constexpr const char* kReason = "Fullscreen failed: the desktop did not resize the window";

class FullscreenToggleTest : public testing::ShiftFixture {
protected:
    // The shift has to be loaded first, since PauseMenu::Instance is dereferenced right after it.
    // Every test therefore starts with the options screen showing.
    void SetUp() override {
        LoadShift();
        PauseMenu::Instance->Open();
        PauseMenu::Instance->ShowOptions();
    }
    WindowMode& mode() { return engine().System<WindowMode>(); }
    int stored() { return game_options::Get(engine().settings(), OptionId::Fullscreen); }
    // A missing row comes back as text, so a comparison with "On" or "Off" fails with a readable
    // value instead of dereferencing null.
    static std::string Shown() {
        GameObject* value = GameObject::Find(std::string(kRow) + "Toggle/Value");
        return value ? value->GetComponent<UILabel>()->text : "(no row)";
    }
    // Calls the button's handler directly, without pointer input. The assertion leaves only this
    // helper when the row is missing; the calling test runs on.
    static void PressRow() {
        GameObject* toggle = GameObject::Find(std::string(kRow) + "Toggle");
        ASSERT_NE(toggle, nullptr);
        toggle->GetComponent<UIButton>()->OnClick();
    }
    OptionsScreen& options() { return *PauseMenu::Instance->options; }
};

TEST_F(FullscreenToggleTest, F11AndTheRowFlipTheSameSetting) {
    GameInput input(engine());
    ASSERT_EQ(Shown(), "Off");
    const struct {
        const char* how;
        bool fullscreen;
    } presses[] = {{"F11", true}, {"row", false}, {"row", true}, {"F11", false}};
    // The table gives the state expected after each press. From Off it goes on, off, on, off, so
    // F11 and the row each switch once in both directions.
    for (const auto& press : presses) {
        if (std::string(press.how) == "F11") {
            input.KeyDown("F11");
            input.KeyUp("F11");
        } else {
            PressRow();
        }
        // The test plays the window: it takes the request, then answers with Settle. An empty
        // optional means nothing was asked, which fails here just as the wrong state does.
        EXPECT_EQ(mode().TakeRequest(), std::optional<bool>(press.fullscreen)) << press.how << ": the window is asked";
        mode().Settle(press.fullscreen);
        Frames(1);
        EXPECT_EQ(stored(), press.fullscreen ? 1 : 0) << press.how;
        EXPECT_EQ(Shown(), press.fullscreen ? "On" : "Off") << press.how;
        EXPECT_EQ(options().status->text, "") << press.how << ": it counts now, not from the next start";
    }
}

TEST_F(FullscreenToggleTest, AFailedSwitchIsSaidAndPutsTheOptionBack) {
    GameInput input(engine());
    input.KeyDown("F11");
    ASSERT_EQ(mode().TakeRequest(), std::optional<bool>(true));
    Frames(1);
    EXPECT_EQ(Shown(), "On") << "while the window switches";
    // The first argument is the state the window is really in, and the row and stored option must
    // return to it.
    mode().Fail(false, kReason);
    Frames(1);
    EXPECT_EQ(Shown(), "Off");
    EXPECT_EQ(stored(), 0) << "the next start does not try again what this one could not do";
    EXPECT_EQ(options().status->text, kReason);

    // With the screen closed, over the game instead.
    options().Hide();
    options().Step(OptionId::Fullscreen, +1);  // the row's own handler
    ASSERT_EQ(mode().TakeRequest(), std::optional<bool>(true));
    mode().Fail(false, kReason);
    Frames(1);
    ASSERT_TRUE(options().noticeBox);
    EXPECT_TRUE(options().noticeBox->activeInHierarchy());
    EXPECT_EQ(options().notice->text, kReason);
    // The cast drops a fraction of a frame, so two more frames carry the count past the end of the
    // notice.
    Frames(static_cast<int>(OptionsScreen::kNoticeSeconds / kFrame) + 2);
    EXPECT_FALSE(options().noticeBox->activeInHierarchy()) << "the notice goes after a while";
    EXPECT_EQ(mode().TakeFailure(), std::nullopt) << "said once";
}

// Settle(true) answers the first request only. The newer wish for false must survive it, so
// fullscreen() already reads false although the window has just reported true.
TEST_F(FullscreenToggleTest, AWishMadeDuringASwitchOutlivesItsAnswer) {
    mode().Request(true);
    ASSERT_EQ(mode().TakeRequest(), std::optional<bool>(true));
    mode().Request(false);  // pressed again before the window answered
    mode().Settle(true);
    EXPECT_FALSE(mode().fullscreen());
    EXPECT_EQ(mode().TakeRequest(), std::optional<bool>(false)) << "the window takes the newer wish up next";
}

}  // namespace
}  // namespace forecourt
