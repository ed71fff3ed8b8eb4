// Help that can be found again: F1 and the shift screen's "?" open the steps of serving a car
// (each with its picture and the keys bound now) while the clock stands still, Escape closes it;
// "Show the tutorial again" on the options screen brings the tutorial back for the next shift.
#include <gtest/gtest.h>

#include <string>

#include "app/GameInput.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/GameOptions.h"
#include "shell/HelpScreen.h"
#include "shell/KeyHint.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shell/TutorialHelpScript.h"
#include "shift/PlayerFixture.h"

namespace forecourt {
namespace {

class HelpScreenTest : public testing::PlayerFixture {
protected:
    GameObject& Find(const std::string& path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool helpShown() { return HelpScreen::Instance->isShown(); }
};

TEST_F(HelpScreenTest, F1AndTheQuestionMarkOpenTheStepsWhileTheClockStandsStill) {
    LoadShift();
    GameInput input(engine());
    input.KeyDown("F1");
    input.KeyUp("F1");
    Frames(1);
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (int step = 1; step <= 6; ++step) {
        const std::string row = "HelpScreen/Help/HelpPanel/Step" + std::to_string(step);
        EXPECT_FALSE(Find(row + "/Picture").GetComponent<UISprite>()->spriteName.empty()) << "step " << step << " has a picture";
    }
    EXPECT_EQ(Find("HelpScreen/Help/HelpPanel/Step2/Text").GetComponent<UILabel>()->text,
              "Stand in the lit bay and press Space (Order), then Return (Take order).");
    ASSERT_TRUE(game_options::Bind(engine().settings(), KeyAction::ContextButton, "G").bound);
    Frames(1);
    EXPECT_EQ(Find("HelpScreen/Help/HelpPanel/Step2/Text").GetComponent<UILabel>()->text,
              "Stand in the lit bay and press G (Order), then Return (Take order).")
        << "a rebound key shows its new name";
    // A pad has no F1: its last line names the pad's way to close the help and to open it again.
    const auto lastLine = [&] { return Find("HelpScreen/Help/HelpPanel/Keys").GetComponent<UILabel>()->text; };
    EXPECT_NE(lastLine().find("F1: this help"), std::string::npos);
    KeyHint::Use(HintDevice::Pad);
    Frames(1);
    EXPECT_EQ(lastLine(),
              "Left stick: walk  \u00b7  right stick: look  \u00b7  Y: overview  \u00b7  B: close  \u00b7  the ? button: this help");
    KeyHint::Use(HintDevice::Keys);

    input.KeyDown("Escape");
    Frames(1);
    EXPECT_FALSE(helpShown());
    EXPECT_FALSE(PauseMenu::Instance->isOpen()) << "Escape closed the help, not more";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    ASSERT_TRUE(Tap(Ref<GameObject>(Find("ShiftScreen/BtnHelp"))));
    EXPECT_TRUE(helpShown());
    input.KeyDown("F1");
    EXPECT_FALSE(helpShown()) << "F1 again closes it";
}

TEST_F(HelpScreenTest, ShowTheTutorialAgainRunsItInTheNextShift) {
    LoadShift();
    ASSERT_GE(TutorialHelpScript::Instance->runningHint(), 0) << "a first start";
    LoadShift();
    ASSERT_EQ(TutorialHelpScript::Instance->runningHint(), -1) << "shown once";

    OptionsScreen& options = *Find("OptionsScreen").GetComponent<OptionsScreen>();
    options.Show();
    ASSERT_TRUE(Tap(Ref<GameObject>(Find("OptionsScreen/Options/OptionsPanel/BtnTutorialAgain"))));
    EXPECT_EQ(Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 0), 1);
    EXPECT_EQ(Find("OptionsScreen/Options/OptionsPanel/Status").GetComponent<UILabel>()->text, OptionsScreen::kTutorialAgain);
    EXPECT_EQ(TutorialHelpScript::Instance->runningHint(), -1) << "this shift goes on without it";

    LoadShift();
    EXPECT_EQ(TutorialHelpScript::Instance->runningHint(), 0) << "the next shift runs it";
    EXPECT_EQ(Settings::GetInt(TutorialHelpScript::kNeedTutorialKey, 1), 0) << "and stores it shown";
}

}  // namespace
}  // namespace forecourt
