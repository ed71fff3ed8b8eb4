/*
 * Assembles the UI objects for pausing, options, frame time and keyboard focus, and hands their
 * parts to the components that run them. Build makes the pause root first, stores the options
 * screen in the pause menu, then adds the label and the ring. The builders place objects, wire
 * clicks to PauseMenu and OptionsScreen methods and record labels, dialogs and loaders in those
 * components' fields; what a click does is decided there. In a shift the options content is built
 * at once. On the map its builder is only stored, so the fields it fills stay unset until it runs.
 */
#include "scenes/kit/ComfortScreens.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/kit/FlowSceneParts.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shell/FocusRing.h"
#include "shell/FrameTimeLabel.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shift/ShiftTags.h"

namespace forecourt::comfort_screens {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Label;
using shift_scene::ModalBackdrop;
using shift_scene::Panel;

namespace {

const Color kStepButton{0.28f, 0.32f, 0.40f};
constexpr int kMenuButtonWidth = 340;
// The pause panel's height and the spacing of its buttons are both worked out from this, so
// changing it here moves them together.
constexpr int kMenuButtonHeight = 64;
constexpr float kRowHeight = 42.0f;
// The numbers' column is a little tighter, so all its rows fit above the status line.
constexpr float kNumberRowHeight = 40.0f;
// Below the top bar and the goal line of the map, and the shift's hints.
constexpr float kNoticeTop = 190.0f;

// Each screen is a root object without a parent and carries its own UIRoot, so its depth alone
// sets its place among the others.
GameObject& Screen(const char* name, int depth) {
    GameObject& screen = GameObject::Create(name);
    screen.AddComponent<UIRoot>().depth = depth;
    return screen;
}

// On an object that stays active: the load runs as a coroutine of it, and the menus hide first.
LoadLevelOnClickAsync& MapLoader(GameObject& screenRoot) {
    // Only the level name is set and no click is wired: the buttons call PauseMenu or
    // OptionsScreen, which get the loader through their mapLoader field and can do their own work
    // before the load.
    LoadLevelOnClickAsync& loader = screenRoot.AddComponent<LoadLevelOnClickAsync>();
    loader.levelName = LoadLevelOnClickAsync::kMapSceneName;
    return loader;
}

// One full-width button of the pause menu, centred at `y` in the panel. It relies on Button
// creating a label below the button's object; without one the bold setting would go through a null
// pointer.
UIButton& MenuButton(const char* name, Transform& panel, const char* caption, float y, const Color& color) {
    UIButton& button = Button(name, panel, caption, Vector2(0.0f, y), kMenuButtonWidth, kMenuButtonHeight, color);
    button.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    return button;
}

// Builds the question asked before a shift is ended early. It hangs under the menu object but
// beside the menu's panel, so the panel can be hidden by itself while the question stays up. The
// backdrop is created before the panel, as in the other dialogs here.
void BuildEndShiftDialog(PauseMenu& pause, Transform& parent) {
    GameObject& dialog = GameObject::Create("EndShiftDialog", &parent);
    ModalBackdrop("Dim", dialog.transform());
    UISprite& panel = Panel("ConfirmPanel", dialog.transform(), 620, 280, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "End the shift now?", 34, Vector2(0.0f, 90.0f), 580, 50, kText).bold = true;
    Label("Lost", panel.transform(), "Cars still waiting leave unserved.", 24, Vector2(0.0f, 30.0f), 580, 40, kText);
    UIButton& end = Button("BtnConfirmEndShift", panel.transform(), "End shift", Vector2(-150.0f, -70.0f), 260, 64, kDeny);
    end.onClick.Add(&pause, &PauseMenu::EndShift);
    UIButton& keep = Button("BtnKeepPlaying", panel.transform(), "Keep playing", Vector2(150.0f, -70.0f), 260, 64, kSuccess);
    // The tag goes on the button that backs out without giving anything up: here Keep playing,
    // elsewhere Resume, Back and Keep my game.
    keep.gameObject().tag = shift_tags::kCloseButton;
    // However the question was reached, the ring lands on the harmless answer: a second Return or
    // A out of habit keeps the shift going.
    keep.gameObject().AddComponent<FocusFirst>();
    keep.onClick.Add(&pause, &PauseMenu::CancelEndShift);
    // These two fields are filled in a shift only. On the map this builder never runs, so code
    // that uses them has to allow for that.
    pause.endShiftDialog = dialog;
    pause.keepPlaying = keep;
}

// Lays the menu out from the top down, with `y` as the centre of the next item. It reads
// `pause.inShift`, which must be set before the call.
void BuildPauseMenu(PauseMenu& pause, Transform& root) {
    GameObject& menu = GameObject::Create("Pause", &root);
    ModalBackdrop("Dim", menu.transform());
    const bool inShift = pause.inShift;
    const int buttons = inShift ? 4 : 3;
    const float gap = 16.0f;
    // 110 covers the title and the margins, and each button adds its height and a gap. With four
    // buttons that is 110 + 4 * 80 = 430, and the centres fall at 75, -5, -85 and -165. The last
    // button ends at -197, 18 above the panel's lower edge at -215. With three buttons the height
    // is 350 and the same 18 remain, so `buttons` must match the number really created below.
    const float height = 110.0f + buttons * (kMenuButtonHeight + gap);
    UISprite& panel = Panel("PausePanel", menu.transform(), 440, static_cast<int>(height), Vector2(0.0f), kPanel);
    float y = height / 2.0f - 50.0f;
    Label("Title", panel.transform(), "Paused", 40, Vector2(0.0f, y), 400, 56, kText).bold = true;
    // Steps from the title's centre to the first button's: 50 down, then half a button with its
    // gap, 90 in all. Later steps are a full 80.
    y -= 50.0f + (kMenuButtonHeight + gap) / 2.0f;
    UIButton& resume = MenuButton("BtnResume", panel.transform(), "Resume", y, kSuccess);
    resume.gameObject().tag = shift_tags::kCloseButton;
    resume.onClick.Add(&pause, &PauseMenu::Resume);
    y -= kMenuButtonHeight + gap;
    MenuButton("BtnOptions", panel.transform(), "Options", y, kAction).onClick.Add(&pause, &PauseMenu::ShowOptions);
    if (inShift) {
        y -= kMenuButtonHeight + gap;
        MenuButton("BtnEndShift", panel.transform(), "End shift", y, kDeny).onClick.Add(&pause, &PauseMenu::AskEndShift);
    }
    y -= kMenuButtonHeight + gap;
    if (inShift) {
        UIButton& quit = MenuButton("BtnQuitToMap", panel.transform(), "Quit to map", y, kAction);
        // The loader sits on the screen's root and not on the button, because the button goes
        // inactive with the menu and would take the running load with it.
        pause.mapLoader = MapLoader(root.gameObject());
        quit.onClick.Add(&pause, &PauseMenu::QuitToMap);
    } else {
        // On the map the way out is the game's own end; the quit saves as closing the window does.
        MenuButton("BtnQuitGame", panel.transform(), "Quit game", y, kAction).onClick.Add(pause, [] { Application::Quit(); });
    }
    if (inShift) BuildEndShiftDialog(pause, menu.transform());
    // The whole menu, with its backdrop and the question, and the panel alone are kept separately,
    // so either can be switched without the other.
    pause.menu = menu;
    pause.menuPanel = panel.gameObject();
}

// At 38 high, two of these in neighbouring rows keep 2 units between them in the numbers' column
// (rows of 40) and 4 in the keys' column (rows of 42).
UIButton& SmallButton(const char* name, Transform& row, const char* caption, float x, int width) {
    return Button(name, row, caption, Vector2(x, 0.0f), width, 38, kStepButton);
}

// - value +: each button steps the row's value one way.
template <class StepBy>
UILabel& Stepper(OptionsScreen& screen, Transform& row, StepBy step) {
    // Each button keeps its own copy of `step`, which runs long after this function has returned.
    // A caller's lambda must therefore hold what it needs by value. The two buttons leave 66 units
    // between them, from 197 to 263, for the 62-wide value.
    SmallButton("Minus", row, "-", 175.0f, 44).onClick.Add(screen, [step] { step(-1); });
    UILabel& value = Label("Value", row, "", 22, Vector2(230.0f, 0.0f), 62, 40, kMoney);
    value.bold = true;
    SmallButton("Plus", row, "+", 285.0f, 44).onClick.Add(screen, [step] { step(+1); });
    return value;
}

// Builds one option's row and registers its value label in `numberRows` under the option's id. The
// label starts empty; the text is left to the screen. A switch gets a single button in the place
// of the stepper, a number gets - and +.
void NumberRowOf(OptionsScreen& screen, Transform& column, OptionId id, float y) {
    const NumberOption& option = game_options::Number(id);
    // Names the row after the key without its prefix, so "Options.Example" gives "Example". The
    // prefix is cut by length and not compared: a key shorter than its eight characters would make
    // substr throw.
    const std::string name = std::string(option.key).substr(std::string("Options.").size());
    GameObject& row = GameObject::Create(name, &column);
    row.transform().SetLocalPosition(Vector3(0.0f, y, 0.0f));
    Label("Caption", row.transform(), option.caption, 20, Vector2(-35.0f, 0.0f), 370, 40, kText, UITextAlignment::Left);
    OptionsScreen* target = &screen;
    if (option.isSwitch()) {
        UIButton& toggle = SmallButton("Toggle", row.transform(), "", 230.0f, 150);
        UILabel& value = *toggle.gameObject().GetComponentInChildren<UILabel>();
        // The button's own caption doubles as the value display, and takes the name that a
        // stepper's label has.
        value.gameObject().name = "Value";
        // A switch sends +1 on each click and has no minus, so coming back to its first state is
        // up to Step.
        toggle.onClick.Add(screen, [target, id] { target->Step(id, +1); });
        screen.numberRows.push_back({id, value});
        return;
    }
    UILabel& value = Stepper(screen, row.transform(), [target, id](int direction) { target->Step(id, direction); });
    screen.numberRows.push_back({id, value});
}

// The renderer's setting is kept under a key of its own, outside the numbered options.
void MultisamplingRowOf(OptionsScreen& screen, Transform& column, float y) {
    GameObject& row = GameObject::Create("Multisampling", &column);
    row.transform().SetLocalPosition(Vector3(0.0f, y, 0.0f));
    Label("Caption", row.transform(), "Multisampling", 20, Vector2(-35.0f, 0.0f), 370, 40, kText, UITextAlignment::Left);
    OptionsScreen* target = &screen;
    // The label goes into a field of its own, since `numberRows` is keyed by OptionId and this
    // setting has none.
    screen.multisamplingValue = Stepper(screen, row.transform(), [target](int direction) { target->StepMultisampling(direction); });
}

// One key's row: the button shows the bound key in its caption, and a click asks the screen to
// start binding that action. The label is registered with its action in `bindingRows`. As with the
// options, the name is the key with its prefix, "Keys.", cut off by length.
void BindingRowOf(OptionsScreen& screen, Transform& column, KeyAction action, float y) {
    const KeyBindingOption& binding = game_options::Binding(action);
    const std::string name = std::string(binding.key).substr(std::string("Keys.").size());
    GameObject& row = GameObject::Create(name, &column);
    row.transform().SetLocalPosition(Vector3(0.0f, y, 0.0f));
    Label("Caption", row.transform(), binding.caption, 20, Vector2(-70.0f, 0.0f), 220, 40, kText, UITextAlignment::Left);
    UIButton& key = SmallButton("Key", row.transform(), "", 130.0f, 170);
    OptionsScreen* target = &screen;
    key.onClick.Add(screen, [target, action] { target->StartBinding(action); });
    screen.bindingRows.push_back({action, *key.gameObject().GetComponentInChildren<UILabel>()});
}

// Under the keys: the shift's guidance markers, in the keys' own row layout.
void HelpRowsOf(OptionsScreen& screen, Transform& column, float y) {
    const NumberOption& option = game_options::Number(OptionId::GuidanceMarkers);
    GameObject& row = GameObject::Create("GuidanceMarkers", &column);
    row.transform().SetLocalPosition(Vector3(0.0f, y + 4.0f, 0.0f));
    Label("Caption", row.transform(), option.caption, 20, Vector2(-70.0f, 0.0f), 220, 40, kText, UITextAlignment::Left);
    UIButton& toggle = SmallButton("Toggle", row.transform(), "", 130.0f, 170);
    UILabel& value = *toggle.gameObject().GetComponentInChildren<UILabel>();
    value.gameObject().name = "Value";
    OptionsScreen* target = &screen;
    toggle.onClick.Add(screen, [target] { target->Step(OptionId::GuidanceMarkers, +1); });
    // Registered with the other numbered options, so the screen can treat it like them although it
    // stands in the other column.
    screen.numberRows.push_back({OptionId::GuidanceMarkers, value});
}

// Builds the question asked before everything is given up. It is a child of the options content,
// created after the panel, and fills `mapLoader` and `newGameDialog`.
void BuildNewGameDialog(OptionsScreen& screen, Transform& parent) {
    GameObject& dialog = GameObject::Create("NewGameDialog", &parent);
    ModalBackdrop("Dim", dialog.transform());
    UISprite& panel = Panel("ConfirmPanel", dialog.transform(), 760, 320, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "Start a new game?", 34, Vector2(0.0f, 110.0f), 700, 50, kText).bold = true;
    Label("Lost", panel.transform(), "Your stations, workers, brand, money and options are lost:", 22,
          Vector2(0.0f, 50.0f), 720, 36, kText);
    Label("Kept", panel.transform(), "the game starts as on its first day. The old files are kept as .old files.", 20,
          Vector2(0.0f, 12.0f), 720, 34, kText);
    UIButton& start = Button("BtnConfirmNewGame", panel.transform(), "Start over", Vector2(-170.0f, -90.0f), 280, 64, kDeny);
    // Put on the options root, which stays active when the content is hidden, so the load can run
    // on.
    screen.mapLoader = MapLoader(screen.gameObject());
    start.onClick.Add(&screen, &OptionsScreen::StartNewGame);
    UIButton& cancel = Button("BtnCancelNewGame", panel.transform(), "Keep my game", Vector2(170.0f, -90.0f), 280, 64, kSuccess);
    cancel.gameObject().tag = shift_tags::kCloseButton;
    cancel.onClick.Add(&screen, &OptionsScreen::CancelNewGame);
    screen.newGameDialog = dialog;
}

// Everything the options screen shows, built when it is first opened.
void BuildOptionsContent(OptionsScreen& screen) {
    // Meant to run once for each screen: the row builders append to `numberRows` and
    // `bindingRows`, and a second run would list each row twice.
    GameObject& content = GameObject::Create("Options", screen.gameObject());
    ModalBackdrop("Dim", content.transform());
    UISprite& panel = Panel("OptionsPanel", content.transform(), 1060, 660, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "Options", 36, Vector2(0.0f, 290.0f), 600, 50, kText).bold = true;

    GameObject& numbers = GameObject::Create("Settings", &panel.transform());
    numbers.transform().SetLocalPosition(Vector3(-280.0f, 0.0f, 0.0f));
    float y = 230.0f;
    // The index is cast to an OptionId, so the order of `kNumbers` must match the enum's. A
    // skipped option leaves `y` alone and so leaves no gap.
    for (std::size_t i = 0; i < game_options::kNumbers.size(); ++i) {
        // The shift's help has its rows under the keys.
        if (static_cast<OptionId>(i) == OptionId::GuidanceMarkers) continue;
        NumberRowOf(screen, numbers.transform(), static_cast<OptionId>(i), y);
        y -= kNumberRowHeight;
    }
    MultisamplingRowOf(screen, numbers.transform(), y);

    GameObject& keys = GameObject::Create("Keys", &panel.transform());
    keys.transform().SetLocalPosition(Vector3(270.0f, 0.0f, 0.0f));
    Label("KeysTitle", keys.transform(), "Keys", 24, Vector2(0.0f, 230.0f), 400, 40, kText).bold = true;
    y = 230.0f - kRowHeight;
    // The rows start at 188 and go down by 42, while the buttons at the bottom stay put. With
    // seven bindings the help row lands at -144 and its toggle ends at -163, above the New game
    // button's top edge at -200. Check this room when adding a key.
    for (const KeyBindingOption& binding : game_options::kBindings) {
        BindingRowOf(screen, keys.transform(), binding.action, y);
        y -= kRowHeight;
    }
    Label("KeysNote", keys.transform(), "The arrow keys walk as well.", 18, Vector2(0.0f, y), 400, 30, kText);
    HelpRowsOf(screen, keys.transform(), y - kRowHeight);

    screen.status = Label("Status", panel.transform(), "", 20, Vector2(-120.0f, -290.0f), 760, 40, kMoney, UITextAlignment::Left);
    UIButton& back = Button("BtnBack", panel.transform(), "Back", Vector2(400.0f, -288.0f), 200, 60, kSuccess);
    back.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    back.gameObject().tag = shift_tags::kCloseButton;
    back.onClick.Add(&screen, &OptionsScreen::Hide);
    UIButton& newGame = Button("BtnNewGame", panel.transform(), "New game", Vector2(400.0f, -225.0f), 200, 50, kDeny);
    newGame.onClick.Add(&screen, &OptionsScreen::AskNewGame);
    // Ends at x = 295, five units short of the New game button, which begins at 300.
    Button("BtnTutorialAgain", panel.transform(), "Show the tutorial again", Vector2(185.0f, -192.0f), 220, 44, kStepButton)
        .onClick.Add(&screen, &OptionsScreen::ShowTutorialAgain);
    // Must come before the dialog is switched off below, as this call sets `newGameDialog`. The
    // dialog needs its own switch: hidden only through the content, it would appear together with
    // the options.
    BuildNewGameDialog(screen, content.transform());
    screen.content = content;
    // Shown by the Show that built it; until then nothing in it wakes, as on a screen built hidden.
    screen.newGameDialog->SetActive(false);
    content.SetActive(false);
}

// What the window could not do (a fullscreen switch), over whatever scene is showing.
void BuildNotice(OptionsScreen& screen) {
    // Hung on the screen's root and not in the options content, so it can show while the options
    // are closed or not yet built.
    UISprite& box = Panel("WindowNotice", screen.gameObject().transform(), 980, 56, Vector2(0.0f), kPanel);
    box.topAnchor = UIAnchor::At(1.0f, -kNoticeTop);
    screen.notice = Label("Text", box.transform(), "", 22, Vector2(0.0f), 950, 48, kMoney);
    screen.noticeBox = box.gameObject();
    box.gameObject().SetActive(false);
}

OptionsScreen& BuildOptions(bool inShift) {
    GameObject& root = Screen("OptionsScreen", kOptionsDepth);
    OptionsScreen& screen = root.AddComponent<OptionsScreen>();
    OptionsScreen* target = &screen;
    // Stores the builders without running them. They capture a pointer to the component, which
    // must outlive both parts.
    screen.contentPart.Set([target] { BuildOptionsContent(*target); });
    screen.noticePart.Set([target] { BuildNotice(*target); });
    // The shift's state hash, which tells a change of its behaviour, counts every object of the
    // shift: its screen is built with it, as it always was. The map's waits for its first opening.
    if (inShift) screen.contentPart.Build();
    return screen;
}

// Lives on the pause root, outside the menu object, so hiding the menu leaves it showing. It is
// anchored to the lower left corner and starts empty.
void BuildFrameTime(Transform& root) {
    UILabel& label = Label("FrameTime", root, "", 18, Vector2(0.0f), 160, 28, kText, UITextAlignment::Left);
    label.leftAnchor = UIAnchor::At(0.0f, kEdge);
    label.bottomAnchor = UIAnchor::At(0.0f, 4.0f);
    root.gameObject().AddComponent<FrameTimeLabel>().label = label;
}

void BuildFocusRing() {
    GameObject& root = Screen("FocusRingScreen", kFocusRingDepth);
    FocusRing& ring = root.AddComponent<FocusRing>();
    // Four thin panels make up the ring. They enter `sides` in this order, so code that picks a
    // side by index depends on it.
    for (const char* name : {"Top", "Bottom", "Left", "Right"})
        ring.sides.emplace_back(Panel(name, root.transform(), 4, 4, Vector2(0.0f), kMoney));
}

}  // namespace

PauseMenu& Build(bool inShift) {
    GameObject& root = Screen("PauseScreen", kPauseDepth);
    PauseMenu& pause = root.AddComponent<PauseMenu>();
    // Has to be set before BuildPauseMenu, which reads it from the component to choose the
    // buttons.
    pause.inShift = inShift;
    BuildPauseMenu(pause, root.transform());
    pause.options = BuildOptions(inShift);
    BuildFrameTime(root.transform());
    BuildFocusRing();
    return pause;
}

}  // namespace forecourt::comfort_screens
