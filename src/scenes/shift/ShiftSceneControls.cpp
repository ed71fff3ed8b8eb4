// The shift screen's help for a new player and the choice of controls: the first shift's hint
// panel, the look stick (touch steering) with the tilt alternative on the player's eyes, the
// "Controls" button and the control-choice screen.
#include <array>
#include <initializer_list>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/movement/GyroscopeRotation.h"
#include "platform/movement/InputAxes.h"
#include "platform/movement/OnScreenJoystick.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/TrafficLayout.h"
#include "shell/GyroChecker.h"
#include "shell/HelpScreen.h"
#include "shell/KeyHint.h"
#include "shell/Select3d.h"
#include "shell/TouchControls.h"
#include "shell/TutorialHelpScript.h"
#include "shift/Game3d.h"
#include "shift/ShiftTags.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::Panel;

namespace {

// One hint per step of the first car: it stops, the order, the hose in, the cash desk, the
// filling, the hose out, and a farewell shown while the panel slides away.
const std::array<const char*, 7> kTutorialHints{
    "Cars pull up at your pumps. Wait for the first one to stop.",
    "Walk to the pump and tap the order button.",
    "Good. Now put the hose in the car.",
    "Go to the cash desk and settle the order.",
    "The tank is filling. Wait until it is full.",
    "Full! Take the hose out.",
    "Well done. Serve as many cars as you can before the shift ends.",
};
// The keys for each hint's step, shown under it as bound now.
const std::array<const char*, 7> kTutorialKeys{
    "Hold the right mouse button to look  \u00b7  {SpectatorCamera}: overview",
    "{WalkForward} {WalkLeft} {WalkBack} {WalkRight}: walk  \u00b7  {ContextButton}: Order",
    "{ContextButton}: Hose in",
    "Follow the arrow  \u00b7  {ContextButton}: Cash desk",
    "{SpectatorCamera}: overview  \u00b7  F1: help",
    "{ContextButton}: Hose out",
    "F1: help",
};
// The help screen's steps of serving a car, each with the pump state's own picture (by state
// number) and its keys as bound now.
struct HelpStep {
    int icon;
    const char* text;
};
const std::array<HelpStep, 6> kHelpSteps{{
    {0, "A car stops at a pump: its bay lights up and an arrow points to it."},
    {1, "Stand in the lit bay and press {ContextButton} (Order), then {Confirm} (Take order)."},
    {2, "Press {ContextButton} (Hose in): the nozzle goes into the car."},
    {3, "In the cash desk's bay press {ContextButton} (Cash desk), then {Confirm} on the ticket."},
    {4, "The tank fills by itself; the pump's slot shows how full it is."},
    {5, "Back in the bay, press {ContextButton} (Hose out): the car drives off, served."},
}};
constexpr int kHelpWidth = 900;
constexpr int kHelpHeight = 620;
constexpr int kHelpRowHeight = 70;
constexpr int kHelpIconSize = 56;
constexpr int kHelpButtonSize = 44;
constexpr int kHelpDepth = 12;  // over the control choice, under the pause menu

constexpr int kHintWidth = 860;
constexpr int kHintHeight = 92;
// Below the clock, clear of the "End shift" button on the right and of the order window below.
constexpr float kHintTop = 92.0f;
// How far above its place the panel waits off screen, and how long it takes to slide.
constexpr float kHintSlide = 200.0f;
constexpr float kHintSlideSeconds = 0.45f;
constexpr int kHintDepth = -1;
// The last hint is shown as the panel leaves: it waits this long first, so it can be read.
constexpr float kLastHintSeconds = 4.0f;

constexpr int kLookStickSize = 160;
// Just above the four context buttons on the right (10 apart), where a right thumb rests.
constexpr float kLookStickBottom = kEdge + 4 * kContextButtonHeight + 3 * 10 + 14.0f;
constexpr int kControlsButtonWidth = 180;
constexpr int kControlsButtonHeight = 44;
// Under "End shift" (its top is 76 below the edge, it is 52 high).
constexpr float kControlsButtonTop = kEdge + 64.0f + 12.0f + 52.0f + 10.0f;
const Color kLookStick{1.0f, 1.0f, 1.0f, 0.3f};
constexpr int kScreenDepth = 10;

TweenPosition& Slide(GameObject& panel, const Vector3& from, const Vector3& to) {
    TweenPosition& tween = panel.AddComponent<TweenPosition>();
    tween.from = from;
    tween.to = to;
    tween.duration = kHintSlideSeconds;
    tween.animationCurve = AnimationCurve::EaseInOut();
    // Played by the tutorial, not by the panel showing.
    tween.SetEnabled(false);
    return tween;
}

}  // namespace

void ShiftSceneBuilder::BuildTutorial() {
    UIWidget& place = Empty("Tutorial", hud_, Vector3(0.0f)).AddComponent<UIWidget>();
    place.SetSize(kHintWidth, kHintHeight);
    place.topAnchor = UIAnchor::At(1.0f, -kHintTop);
    // The panel slides inside its anchored place: anchors would pin its position.
    const Vector3 shown(0.0f), hidden(0.0f, kHintSlide, 0.0f);
    UISprite& panel = Panel("TutorialPanel", place.transform(), kHintWidth, kHintHeight, Vector2(hidden), kPanel);
    UILabel& tip = Label("TipCaption", panel.transform(), "TIP", 20, Vector2(-kHintWidth / 2.0f + 40.0f, 0.0f), 60, 40, kMoney);
    tip.bold = true;
    UILabel& hint = Label("Hint", panel.transform(), "", 24, Vector2(30.0f, 14.0f), kHintWidth - 90, 44, kText);
    UILabel& keys = Label("Keys", panel.transform(), "", 19, Vector2(30.0f, -24.0f), kHintWidth - 90, 30, kMoney);
    // Under the order window and the cash desk, which reach up to it: an open dialog is the thing
    // to read then.
    for (UIWidget* widget : std::initializer_list<UIWidget*>{&place, &panel, &tip, &hint, &keys}) widget->depth = kHintDepth;

    GameObject& owner = GameObject::Create("TutorialHelpScript");
    TutorialHelpScript& tutorial = owner.AddComponent<TutorialHelpScript>();
    tutorial.tutorialContainer = place.gameObject();
    tutorial.tween_Open = Slide(panel.gameObject(), hidden, shown);
    tutorial.tween_Close = Slide(panel.gameObject(), shown, hidden);
    tutorial.tween_Close->delay = kLastHintSeconds;
    tutorial.texts.assign(kTutorialHints.begin(), kTutorialHints.end());
    tutorial.label = hint;
    KeyHint& keyLine = keys.gameObject().AddComponent<KeyHint>();
    keyLine.label = keys;
    tutorial.keyLine = keyLine;
    tutorial.keyTexts.assign(kTutorialKeys.begin(), kTutorialKeys.end());
    tutorial.panelKeys = {{game_->windowTakeOrder, kOrderWindowKeys}, {game_->kassaUI, kKassaKeys}};
    for (const PumpPlace& pump : kPumps) {
        const float laneX = pump.islandX + pump.faceSide * kLaneFromIsland;
        tutorial.firstCarStarts.push_back({Vector3(laneX - traffic_layout::kDiagonalRun - traffic_layout::kFirstCarLead, 0.0f,
                                                   traffic_layout::kNearLaneZ),
                                           EulerDegrees(Vector3(0.0f, 90.0f, 0.0f))});
    }
    place.gameObject().SetActive(false);
}

void ShiftSceneBuilder::BuildHelpScreen() {
    GameObject& screen = GameObject::Create("HelpScreen");
    screen.AddComponent<UIRoot>().depth = kHelpDepth;
    HelpScreen& help = screen.AddComponent<HelpScreen>();
    GameObject& content = GameObject::Create("Help", &screen.transform());
    shift_scene::ModalBackdrop("Dim", content.transform());
    UISprite& panel = Panel("HelpPanel", content.transform(), kHelpWidth, kHelpHeight, Vector2(0.0f), kPanel);
    Transform& at = panel.transform();
    const float top = kHelpHeight / 2.0f;
    Label("Title", at, "Serving a car", 36, Vector2(0.0f, top - 42.0f), kHelpWidth - 40, 50, kText).bold = true;
    for (std::size_t i = 0; i < kHelpSteps.size(); ++i) {
        const float y = top - 110.0f - static_cast<float>(i) * kHelpRowHeight;
        GameObject& row = Empty("Step" + std::to_string(i + 1), &at, Vector3(0.0f, y, 0.0f));
        Label("Number", row.transform(), std::to_string(i + 1), 26, Vector2(-kHelpWidth / 2.0f + 40.0f, 0.0f), 40, 40, kMoney)
            .bold = true;
        UISprite& icon = Panel("Picture", row.transform(), kHelpIconSize, kHelpIconSize, Vector2(-kHelpWidth / 2.0f + 100.0f, 0.0f),
                               Color::White());
        icon.spriteName = look_.stateIcons.at(static_cast<std::size_t>(kHelpSteps[i].icon));
        UILabel& text = Label("Text", row.transform(), "", 21, Vector2(60.0f, 0.0f), kHelpWidth - 200, kHelpRowHeight - 6, kText,
                              UITextAlignment::Left);
        KeyHint& keys = text.gameObject().AddComponent<KeyHint>();
        keys.pattern = kHelpSteps[i].text;
        keys.label = text;
    }
    UILabel& moves = Label("Keys", at, "", 20, Vector2(0.0f, -top + 100.0f), kHelpWidth - 60, 30, kMoney);
    KeyHint& movesKeys = moves.gameObject().AddComponent<KeyHint>();
    movesKeys.pattern = "{WalkForward} {WalkLeft} {WalkBack} {WalkRight}: walk  \u00b7  hold the right mouse button to look  "
                        "\u00b7  {SpectatorCamera}: overview  \u00b7  F1: this help";
    movesKeys.label = moves;
    UIButton& close = Button("BtnCloseHelp", at, "Close", Vector2(0.0f, -top + 48.0f), 200, 56, kSuccess);
    close.gameObject().tag = shift_tags::kCloseButton;
    close.onClick.Add(&help, &HelpScreen::Hide);
    help.content = content;
    content.SetActive(false);

    UIButton& open = Button("BtnHelp", *hud_, "?", Vector2(0.0f), kHelpButtonSize, kControlsButtonHeight, kAction);
    open.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    UISprite& face = *open.gameObject().GetComponent<UISprite>();
    // Under "Controls", at the screen's edge: the hint panel reaches to the left of both.
    face.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    face.topAnchor = UIAnchor::At(1.0f, -(kControlsButtonTop + kControlsButtonHeight + 10.0f));
    open.onClick.Add(&help, &HelpScreen::Show);
}

void ShiftSceneBuilder::BuildControlScreen(Select3d& screens) {
    GameObject& owner = GameObject::Create("GyroChecker");
    GyroChecker& controls = owner.AddComponent<GyroChecker>();

    // Touch steering: a second stick that turns the view, as the mouse does.
    UISprite& pad = Panel("LookStick", *touchControls_, kLookStickSize, kLookStickSize, Vector2(0.0f), kLookStick);
    pad.spriteName = "circle";
    pad.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    pad.bottomAnchor = UIAnchor::At(0.0f, kLookStickBottom);
    Panel("Knob", pad.transform(), kLookStickSize / 2, kLookStickSize / 2, Vector2(0.0f), kLookStick).spriteName = "circle";
    OnScreenJoystick& look = pad.gameObject().AddComponent<OnScreenJoystick>();
    look.horizontalAxis = InputAxes::kLookX;
    look.verticalAxis = InputAxes::kLookY;
    look.movementRange = kLookStickSize / 2.0f;
    pad.gameObject().SetActive(false);
    controls.joystick2 = pad.gameObject();

    // Tilt steering turns the player's eyes with the device.
    if (Transform* eyes = game_->player ? game_->player->transform().Find("PlayerEyes") : nullptr) {
        GyroscopeRotation& tilt = eyes->gameObject().AddComponent<GyroscopeRotation>();
        tilt.SetEnabled(false);
        controls.gyroScript = tilt;
    }

    UIButton& open = Button("BtnControls", *hud_, "Controls", Vector2(0.0f), kControlsButtonWidth, kControlsButtonHeight, kAction);
    UISprite& face = *open.gameObject().GetComponent<UISprite>();
    face.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    face.topAnchor = UIAnchor::At(1.0f, -kControlsButtonTop);
    open.onClick.Add(&screens, &Select3d::ShowSelectControls);

    GameObject& screen = GameObject::Create("ControlScreen");
    screen.AddComponent<UIRoot>().depth = kScreenDepth;
    UISprite& panel = Panel("ControlPanel", screen.transform(), 680, 430, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "Controls", 36, Vector2(0.0f, 140.0f), 600, 50, kText).bold = true;
    UILabel& hint = Label("Hint", panel.transform(), "", 22, Vector2(0.0f, 80.0f), 640, 36, kText);
    KeyHint& keys = hint.gameObject().AddComponent<KeyHint>();
    keys.pattern = "{WalkForward} {WalkLeft} {WalkBack} {WalkRight} walk; hold the right mouse button to look.";
    keys.label = hint;
    Label("Choice", panel.transform(), "Turn the view with:", 24, Vector2(0.0f, 40.0f), 600, 36, kText);
    // Each choice is applied as the screen closes, so the player sees it at once.
    UIButton& touch = Button("BtnTouch", panel.transform(), "Joystick", Vector2(-140.0f, -40.0f), 240, 64, kSuccess);
    touch.onClick.Add(&controls, &GyroChecker::SelectTouch);
    if (auto* sticks = hud_->gameObject().GetComponent<TouchControls>()) touch.onClick.Add(sticks, &TouchControls::ChooseTouch);
    UIButton& tilt = Button("BtnTilt", panel.transform(), "Tilt", Vector2(140.0f, -40.0f), 240, 64, kAction);
    tilt.onClick.Add(&controls, &GyroChecker::SelectGyro);
    for (UIButton* choice : {&touch, &tilt}) {
        choice->onClick.Add(&controls, &GyroChecker::SetGyroChecker);
        choice->onClick.Add(&screens, &Select3d::ShowGame);
    }
    // Leaves the choice as it was; Escape and a pad's B press it.
    UIButton& close = Button("BtnCloseControls", panel.transform(), "Close", Vector2(0.0f, -160.0f), 200, 52, kDeny);
    close.gameObject().tag = shift_tags::kCloseButton;
    close.onClick.Add(&screens, &Select3d::ShowGame);
    UILabel& notice = Label("NoGyroscope", panel.transform(), "No tilt sensor on this device: the joystick turns the view.", 22,
                            Vector2(0.0f, -95.0f), 620, 36, kMoney);
    notice.gameObject().SetActive(false);
    controls.gyroObject = tilt.gameObject();
    controls.gyroLabel = notice.gameObject();
    screen.SetActive(false);
    screens.controlContainer = screen;
}

}  // namespace forecourt
