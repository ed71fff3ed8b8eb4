// The shift scene's screens around the game: the joystick, the result screen, the selection
// carousel, and the switcher (Select3d) that opens the shift. The control choice and the first
// shift's hints are in ShiftSceneControls.cpp.
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/BestScore.h"
#include "scenes/kit/FlowSceneParts.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/ParticleNoTimeScale.h"
#include "shell/Select3d.h"
#include "shell/TouchControls.h"
#include "shift/ShiftTags.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Label;
using shift_scene::ModalBackdrop;
using shift_scene::Panel;

namespace {

constexpr int kScreenDepth = 10;
constexpr int kCarouselItems = 7;
constexpr int kJoystickSize = 200;
const Color kStick{1.0f, 1.0f, 1.0f, 0.35f};

// The result screen's confetti: one emitter per colour along the top of the view, 1.5 m before
// the camera, each raining its dots down through the picture.
const Color kConfettiColours[] = {{0.98f, 0.33f, 0.30f}, {1.0f, 0.78f, 0.16f}, {0.30f, 0.85f, 0.45f},
                                  {0.25f, 0.65f, 1.0f},  {0.95f, 0.45f, 0.85f}};
constexpr float kConfettiTop = 0.95f;     // above the view's top edge at 1.5 m
constexpr float kConfettiSpread = 2.6f;   // from the leftmost emitter to the rightmost
constexpr float kConfettiSpeed = 0.45f;   // m/s
constexpr float kConfettiLifetime = 4.5f;
constexpr float kConfettiSize = 0.05f;
constexpr float kConfettiPerSecond = 12.0f;
constexpr float kConfettiCone = 40.0f;    // degrees around straight down

GameObject& Confetti() {
    GameObject& shower = GameObject::Create("ResultConfetti");
    constexpr int count = static_cast<int>(std::size(kConfettiColours));
    for (int i = 0; i < count; ++i) {
        GameObject& emitter = GameObject::Create("Confetti" + std::to_string(i), &shower.transform());
        const float across = kConfettiSpread * (static_cast<float>(i) / (count - 1) - 0.5f);
        emitter.transform().SetLocalPosition(Vector3(across, kConfettiTop, 0.0f));
        emitter.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));  // forward is down
        ParticleSystem& dots = emitter.AddComponent<ParticleSystem>();
        dots.startColor = kConfettiColours[i];
        dots.startSpeed = kConfettiSpeed;
        dots.startLifetime = kConfettiLifetime;
        dots.startSize = kConfettiSize;
        dots.emissionRate = kConfettiPerSecond;
        dots.coneAngle = kConfettiCone;
        dots.randomSeed = static_cast<std::uint32_t>(i + 1);
        emitter.AddComponent<ParticleSystemRenderer>();
        emitter.AddComponent<ParticleNoTimeScale>();
    }
    shower.SetActive(false);
    return shower;
}

GameObject& Screen(std::string name) {
    GameObject& screen = GameObject::Create(std::move(name));
    screen.AddComponent<UIRoot>().depth = kScreenDepth;
    return screen;
}

// The result screen's figure rows: caption on the left, amount on the right.
UILabel& ResultRow(Transform& panel, const char* name, const char* caption, float y, int size = 28) {
    Label(std::string(name) + "Caption", panel, caption, size, Vector2(-130.0f, y), 300, size + 12, kText, UITextAlignment::Left);
    UILabel& value = Label(name, panel, "0", size + 4, Vector2(140.0f, y), 260, size + 12, kMoney, UITextAlignment::Right);
    value.bold = true;
    return value;
}

}  // namespace

void ShiftSceneBuilder::BuildFlowScreens() {
    GameObject& switcher = GameObject::Create("Select3d");
    Select3d& screens = switcher.AddComponent<Select3d>();
    screens.gameContainer = hud_->gameObject();
    GameObject& sticks = GameObject::Create("TouchControls", hud_);
    touchControls_ = &sticks.transform();
    hud_->gameObject().AddComponent<TouchControls>().container = sticks;
    BuildJoystick(screens);
    BuildResultScreen(screens);
    BuildSelectScreen(screens);
    BuildControlScreen(screens);
    BuildHelpScreen();
    BuildTutorial();
    flow_scene::BuildLoadingScreen();
    flow_scene::BuildScreenFader();
    flow_scene::BuildSoundPlayer();
}

void ShiftSceneBuilder::BuildJoystick(Select3d& screens) {
    UISprite& pad = Panel("JoyStick", *touchControls_, kJoystickSize, kJoystickSize, Vector2(0.0f), kStick);
    pad.spriteName = "circle";
    pad.leftAnchor = UIAnchor::At(0.0f, kEdge);
    pad.bottomAnchor = UIAnchor::At(0.0f, kEdge);
    UISprite& knob = Panel("Knob", pad.transform(), kJoystickSize / 2, kJoystickSize / 2, Vector2(0.0f), kStick);
    knob.spriteName = "circle";
    pad.gameObject().AddComponent<OnScreenJoystick>();
    pad.gameObject().SetActive(false);
    screens.JoyStick = pad.gameObject();
}

void ShiftSceneBuilder::BuildResultScreen(Select3d& screens) {
    GameObject& screen = Screen("ResultScreen");
    ModalBackdrop("Dim", screen.transform());  // the shift below takes no taps any more
    UISprite& panel = Panel("ResultPanel", screen.transform(), 660, 640, Vector2(0.0f), kPanel);
    Transform& p = panel.transform();
    Label("Title", p, "Shift over", 44, Vector2(0.0f, 272.0f), 560, 60, kText).bold = true;
    screens.resultScoreLabel = ResultRow(p, "ResultScore", "Score", 212.0f);
    screens.resultBestLabel = ResultRow(p, "ResultBest", "Best shift", 170.0f, 24);
    // The cars: how many were served and by whom, how many still waited at the end.
    screens.resultServedLabel = ResultRow(p, "ResultServed", "Cars served", 120.0f, 24);
    screens.resultByPlayerLabel = ResultRow(p, "ResultByPlayer", "  by you", 84.0f, 22);
    Label("ResultAttendantsCaption", p, "  by attendants", 22, Vector2(-130.0f, 48.0f), 300, 34, kText, UITextAlignment::Left);
    UILabel& attendants = Label("ResultAttendants", p, "", 20, Vector2(140.0f, 48.0f), 260, 34, kMoney, UITextAlignment::Right);
    attendants.bold = true;
    screens.resultAttendantsLabel = attendants;
    screens.resultUnservedLabel = ResultRow(p, "ResultUnserved", "Left unserved", 12.0f, 24);
    screens.resultEarnedLabel = ResultRow(p, "ResultEarned", "Money earned", -38.0f, 24);
    screens.resultBalanceLabel = ResultRow(p, "ResultBalance", "Wallet", -76.0f, 24);
    // The running total of every shift and money box; its keeper must be awake while the shift
    // scores, so it sits on the switcher and not on this screen, which stays hidden until the end.
    BestScore& record = screens.gameObject().AddComponent<BestScore>();
    record.scoreType = ScoreType::TotalScore;
    record.bestScoreLabel = ResultRow(p, "ResultTotal", "Earned in all", -114.0f, 24);
    UIButton& back = Button("BtnBackToMap", p, "Back to map", Vector2(0.0f, -230.0f), 320, 70, kSuccess);
    back.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    // The screen's way out: Escape and a pad's B press it too.
    back.gameObject().tag = shift_tags::kCloseButton;
    flow_scene::MakeSceneLoadButton(back, LoadLevelOnClickAsync::kMapSceneName);
    screens.resultDefaultButton = back;
    screen.SetActive(false);
    screens.endGameContainer = screen;
    screens.resultSound = look_.shiftOver;
    screens.confetti = Confetti();
}

void ShiftSceneBuilder::BuildSelectScreen(Select3d& screens) {
    GameObject& screen = Screen("SelectScreen");
    UISprite& panel = Panel("SelectPanel", screen.transform(), 760, 420, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "Choose your cap", 36, Vector2(0.0f, 160.0f), 700, 50, kText).bold = true;
    // The carousel shows one cap at a time; the start leaves the seventh one, so it holds seven.
    const Color caps[kCarouselItems] = {kHat, kMoney, kSuccess, kAction, kDeny, kStation, kText};
    for (int i = 0; i < kCarouselItems; ++i) {
        UISprite& item = Panel("Item" + std::to_string(i), panel.transform(), 180, 180, Vector2(0.0f, 20.0f), caps[i]);
        item.spriteName = "circle";
        Label("Number", item.transform(), "Cap " + std::to_string(i + 1), 26, Vector2(0.0f, -120.0f), 200, 40, kText);
        item.gameObject().SetActive(false);
        screens.selectItems.emplace_back(item.gameObject());
    }
    Button("BtnSwitchLeft", panel.transform(), "<", Vector2(-250.0f, 20.0f), 80, 80, kAction)
        .onClick.Add(&screens, &Select3d::SwitchLeft);
    Button("BtnSwitchRight", panel.transform(), ">", Vector2(250.0f, 20.0f), 80, 80, kAction)
        .onClick.Add(&screens, &Select3d::SwitchRight);
    Button("BtnPlay", panel.transform(), "Play", Vector2(0.0f, -160.0f), 220, 64, kSuccess)
        .onClick.Add(&screens, &Select3d::ShowGame);
    screens.selectContainer = screen;
}

}  // namespace forecourt
