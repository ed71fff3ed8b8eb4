// The 3D resolution row of the options screen: its steps reach the renderer at once (the next
// frame is drawn at the new share of the window) and come back on the next start; a damaged
// stored value draws at the full resolution.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/RenderWorld.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftFixture.h"

namespace forecourt {
namespace {

constexpr const char* kRow = "OptionsScreen/Options/OptionsPanel/Settings/SceneResolution/";

class SceneResolutionOptionTest : public testing::ShiftFixture {
protected:
    void OpenOptions() {
        LoadShift();
        PauseMenu::Instance->Open();
        PauseMenu::Instance->ShowOptions();
    }
    static void Press(const char* button) {
        GameObject* found = GameObject::Find(std::string(kRow) + button);
        ASSERT_NE(found, nullptr) << button;
        found->GetComponent<UIButton>()->OnClick();
    }
    static std::string Shown() {
        GameObject* value = GameObject::Find(std::string(kRow) + "Value");
        return value ? value->GetComponent<UILabel>()->text : "(no row)";
    }
    float Drawn() { return engine().System<RenderWorld>().sceneResolution; }
};

TEST_F(SceneResolutionOptionTest, StepsReachTheRendererAtOnceAndComeBackOnTheNextStart) {
    OpenOptions();
    EXPECT_EQ(Shown(), "100%");
    EXPECT_EQ(Drawn(), 1.0f);
    const struct {
        const char* button;
        const char* shown;
        float drawn;
    } steps[] = {{"Minus", "75%", 0.75f}, {"Minus", "50%", 0.5f}, {"Minus", "50%", 0.5f}, {"Plus", "75%", 0.75f}};
    for (const auto& step : steps) {
        Press(step.button);
        EXPECT_EQ(Shown(), step.shown) << step.button;
        EXPECT_EQ(Drawn(), step.drawn) << step.button;
    }
    engine().settings().Save();
    RestartEngine();
    game_options::ApplyToEngine(engine());
    EXPECT_EQ(Drawn(), 0.75f) << "the next start draws at what was stored";
}

TEST_F(SceneResolutionOptionTest, ADamagedValueDrawsAtTheFullResolution) {
    engine().settings().SetInt("Options.SceneResolution", 7);
    EXPECT_EQ(game_options::CheckStored(engine().settings()), 1);
    game_options::ApplyToEngine(engine());
    EXPECT_EQ(Drawn(), 1.0f);
}

}  // namespace
}  // namespace forecourt
