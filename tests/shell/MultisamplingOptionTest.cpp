// The Multisampling row of the options screen: it shows the window's renderer's own choice until
// the player picks one, steps through Off, 2x and 4x, says the change counts from the next start,
// and what it stored comes back after a restart; a damaged value shows the renderer's choice.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Multisampling.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftFixture.h"

namespace forecourt {
namespace {

constexpr const char* kRow = "OptionsScreen/Options/OptionsPanel/Settings/Multisampling/";

class MultisamplingOptionTest : public testing::ShiftFixture {
protected:
    // The options screen over a shift whose window's renderer would choose `rendererDefault`.
    OptionsScreen& OpenOptions(int rendererDefault) {
        engine().System<RenderWorld>().defaultMultisampling = rendererDefault;
        LoadShift();
        PauseMenu::Instance->Open();
        PauseMenu::Instance->ShowOptions();
        return *PauseMenu::Instance->options;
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
    int Stored() { return engine().settings().GetInt(Multisampling::kSettingKey, -1); }
};

TEST_F(MultisamplingOptionTest, StepsThroughTheOfferedValuesAndComesBackOnTheNextStart) {
    OptionsScreen& options = OpenOptions(4);
    EXPECT_EQ(Shown(), "4\xC3\x97") << "a GPU's own choice while nothing is stored";
    EXPECT_FALSE(engine().settings().HasKey(Multisampling::kSettingKey));

    struct Case {
        const char* button;
        const char* shown;
        int stored;
    };
    const Case steps[] = {{"Minus", "2\xC3\x97", 2}, {"Minus", "Off", 0}, {"Minus", "Off", 0}, {"Plus", "2\xC3\x97", 2}};
    for (const Case& step : steps) {
        Press(step.button);
        EXPECT_EQ(Shown(), step.shown) << step.button;
        EXPECT_EQ(Stored(), step.stored) << step.button;
    }
    EXPECT_EQ(options.status->text, "Multisampling: from the next start");

    engine().settings().Save();
    RestartEngine();
    EXPECT_EQ(Multisampling::Chosen(engine().settings(), 0), 2) << "the window of the next start takes what was stored";
}

TEST_F(MultisamplingOptionTest, AValueThatIsNotOfferedShowsTheRenderersChoice) {
    engine().settings().SetInt(Multisampling::kSettingKey, 3);
    OpenOptions(0);
    EXPECT_EQ(Shown(), "Off") << "a software renderer's choice";
    Press("Plus");
    EXPECT_EQ(Shown(), "2\xC3\x97") << "one step up from what showed";
    EXPECT_EQ(Stored(), 2);
}

}  // namespace
}  // namespace forecourt
