/*
 * Runs the options screen: button presses become writes to the engine's settings store, and the
 * rows are then filled again by reading that store, so the labels keep no values of their own.
 * Most changes pass through Changed, which applies the settings to the engine and the cameras
 * before it refreshes the rows. Binding a key takes two calls, StartBinding and later TakeKey,
 * joined by the action remembered in between. A new game seals the store, moves the old files
 * aside, empties the store and then loads the map if it can.
 */
#include "shell/OptionsScreen.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "network/PlayStatistics.h"
#include "shell/NewGame.h"
#include "shell/TutorialHelpScript.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/WindowMode.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/Camera.h"
#include "platform/render/Multisampling.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/SettingsStore.h"

namespace forecourt {

namespace {

// Set by StartBinding and cleared when the key arrives, the screen hides or the component is
// destroyed. Each place that clears it first checks that it still points to this screen, so one
// screen can't cancel another's wait.
OptionsScreen* listeningScreen = nullptr;

}  // namespace

OptionsScreen* OptionsScreen::Listening() { return listeningScreen; }

// The stored field of view is applied here because the cameras come with the scene; without this
// they would keep their own value until an option changes.
void OptionsScreen::Awake() {
    Hide();
    Refresh();
    ApplyFieldOfView(gameObject().engine());
}

void OptionsScreen::Update() {
    Engine& engine = gameObject().engine();
    // The status line can be read only while the content is active, so a failure that arrives with
    // the screen closed goes to the notice instead.
    game_options::TakeFullscreenFailure(engine, [this](const std::string& failure) {
        if (isShown()) {
            SetStatus(failure);
        } else {
            ShowNotice(failure);
        }
    });
    // F11, or the window's own answer to a switch, changes the row while the screen shows.
    if (engine.System<WindowMode>().fullscreen() != shownFullscreen_) Refresh();
    if (noticeLeft_ > 0.0f) {
        // Counted in unscaled time, as the pause menu sets the time scale to 0 and the notice
        // would otherwise stay up for the whole pause.
        noticeLeft_ -= Time::unscaledDeltaTime();
        if (noticeLeft_ <= 0.0f && noticeBox) noticeBox->SetActive(false);
    }
}

// A second message replaces the first and starts the full kNoticeSeconds again.
void OptionsScreen::ShowNotice(const std::string& text) {
    noticePart.Build();
    if (!notice || !noticeBox) return;
    notice->text = text;
    noticeBox->SetActive(true);
    noticeLeft_ = kNoticeSeconds;
}

void OptionsScreen::OnDestroy() {
    if (listeningScreen == this) listeningScreen = nullptr;
}

void OptionsScreen::Show() {
    // Must come before Refresh: the first build fills in the rows and labels that Refresh writes
    // to.
    contentPart.Build();
    if (content) content->SetActive(true);
    SetStatus("");
    Refresh();
}

void OptionsScreen::Hide() {
    if (listeningScreen == this) listeningScreen = nullptr;
    // Hiding gives up a pending binding, so a key pressed later isn't taken by a screen nobody
    // sees.
    listening_.reset();
    if (newGameDialog) newGameDialog->SetActive(false);
    if (content) content->SetActive(false);
}

// Fullscreen leaves early because its row follows the window's state, not the stored value that
// the arithmetic below starts from.
void OptionsScreen::Step(OptionId id, int direction) {
    SettingsStore& store = gameObject().engine().settings();
    const NumberOption& option = game_options::Number(id);
    if (id == OptionId::Fullscreen) {
        game_options::ToggleFullscreen(gameObject().engine());
        SetStatus("");
        Changed();
        return;
    }
    const int now = game_options::Get(store, id);
    // A switch ignores the direction: 1 becomes 0 and 0 becomes 1. A number at 70 with a step of 5
    // goes to 65 for direction -1. The row then shows what the store gives back, not `next`
    // itself.
    const int next = option.isSwitch() ? 1 - now : now + direction * option.step;
    game_options::Set(store, id, next);
    if (id == OptionId::Vsync) SetStatus(std::string(option.caption) + ": from the next start");
    Changed();
}

namespace {

int ShownMultisampling(Engine& engine) {
    return Multisampling::Chosen(engine.settings(), engine.System<RenderWorld>().defaultMultisampling);
}

}  // namespace

void OptionsScreen::StepMultisampling(int direction) {
    Engine& engine = gameObject().engine();
    // Steps from the value on show, so the first press moves on from the renderer's default when
    // nothing has been picked yet.
    engine.settings().SetInt(Multisampling::kSettingKey, Multisampling::Stepped(ShownMultisampling(engine), direction));
    SetStatus("Multisampling: from the next start");
    Refresh();
}

std::string OptionsScreen::MultisamplingText(int samples) {
    return samples > 0 ? std::to_string(samples) + "\xC3\x97" : "Off";
}

// One action waits at a time; starting another replaces it, and Refresh moves the waiting text to
// the new row.
void OptionsScreen::StartBinding(KeyAction action) {
    listening_ = action;
    listeningScreen = this;
    SetStatus(std::string(game_options::Binding(action).caption) + ": press a key (Escape gives up)");
    Refresh();
}

// Every outcome ends the wait, a refused key included, so the player has to press the row's button
// again for another try.
void OptionsScreen::TakeKey(std::string_view key) {
    if (!listening_) return;
    const KeyAction action = *listening_;
    const std::string caption = game_options::Binding(action).caption;
    if (key == "Escape") {
        SetStatus(caption + ": unchanged");
    } else if (!game_options::IsBindableKey(key)) {
        SetStatus("'" + std::string(key) + "' cannot be bound; " + caption + " unchanged");
    } else {
        const game_options::BindResult result = game_options::Bind(gameObject().engine().settings(), action, key);
        if (result.conflict) {
            SetStatus("'" + std::string(key) + "' is already bound to " + game_options::Binding(*result.conflict).caption +
                      "; " + caption + " unchanged");
        } else {
            SetStatus(caption + ": " + std::string(key));
        }
    }
    // Cleared before Refresh, or the row would go on showing the waiting text instead of its key.
    listening_.reset();
    if (listeningScreen == this) listeningScreen = nullptr;
    Refresh();
}

void OptionsScreen::Refresh() {
    const SettingsStore& store = gameObject().engine().settings();
    // Update compares the window with this copy; recording it here keeps one change from causing a
    // refresh every frame.
    shownFullscreen_ = gameObject().engine().System<WindowMode>().fullscreen();
    for (const NumberRow& row : numberRows) {
        if (!row.value) continue;
        // The window's state: --fullscreen may make it so for one run without storing it.
        const int value = row.id == OptionId::Fullscreen ? int{shownFullscreen_} : game_options::Get(store, row.id);
        row.value->text = ValueText(game_options::Number(row.id), value);
    }
    if (multisamplingValue) multisamplingValue->text = MultisamplingText(ShownMultisampling(gameObject().engine()));
    for (const BindingRow& row : bindingRows) {
        if (!row.key) continue;
        // An empty `listening_` equals no action, so with no binding pending every row shows its
        // bound key.
        row.key->text = listening_ == row.action ? kWaitingForKey : game_options::BoundKey(store, row.action);
    }
}

void OptionsScreen::Changed() {
    Engine& engine = gameObject().engine();
    game_options::ApplyToEngine(engine);
    ApplyFieldOfView(engine);
    Refresh();
}

void OptionsScreen::ShowTutorialAgain() {
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 1);
    // Written now, as the tutorial writes its 0, so the choice outlives a quit straight after.
    Settings::Save();
    SetStatus(kTutorialAgain);
}

void OptionsScreen::SetStatus(std::string text) {
    if (status) status->text = std::move(text);
}

std::string OptionsScreen::ValueText(const NumberOption& option, int value) {
    if (option.isSwitch()) return value ? "On" : "Off";
    return std::to_string(value) + option.unit;
}

void OptionsScreen::AskNewGame() {
    if (newGameDialog) newGameDialog->SetActive(true);
}

void OptionsScreen::CancelNewGame() {
    if (newGameDialog) newGameDialog->SetActive(false);
}

// The order matters: seal, save, move the files, then empty the store. Emptying it before the move
// would put a blank settings file aside in place of the player's own.
void OptionsScreen::StartNewGame() {
    CancelNewGame();
    const std::string folder = Application::persistentDataPath();
    if (folder.empty()) {
        SetStatus("No data folder: there is no saved game to start over from");
        return;
    }
    Engine& engine = gameObject().engine();
    // Decided up front because it also settles who lifts the seal: with no map to load, this
    // method does so as soon as the emptied store is saved.
    const bool reloadMap = mapLoader && SceneManager::IsRegistered(LoadLevelOnClickAsync::kMapSceneName);
    // The map's money boxes, wallet and wheel write every frame until their scene is gone; from
    // here on nothing they write may land in the store the new game starts with.
    engine.settings().Seal();
    // What goes aside must be the game as it stands, the last second of option changes included.
    engine.settings().Save();
    const new_game::MoveResult moved = new_game::MoveAside(folder);
    if (!moved.ok) {
        // The old game goes on in memory, so its writes must be let through again. If a file would
        // not move, the journal stays and the next start tries once more.
        engine.settings().Unseal();
        Log::Error("New game: " + moved.error);
        SetStatus("New game failed: " + moved.error);
        return;
    }
    // The store and the loaded statistics still hold what went aside; from here both start as
    // empty as on the first start.
    PlayStatistics::Unload();
    engine.settings().DeleteAll();
    engine.settings().Save();
    if (!reloadMap) engine.settings().Unseal();
    // The engine still runs on the old volumes and other options; applying the emptied store
    // brings it to the values a first start would have.
    game_options::ApplyToEngine(engine);
    ApplyFieldOfView(engine);
    Refresh();
    SetStatus("New game started; the old files are kept beside the new ones");
    if (reloadMap) {
        Hide();
        mapLoader->OnClick();
        // A load refused (one already under way) ends no scene: nothing would ever unseal.
        if (!SceneManager::isLoading()) engine.settings().Unseal();
    }
}

// Needed again whenever the option or the set of cameras changes, since the value is copied into
// each camera.
void ApplyFieldOfView(Engine& engine) {
    const float degrees = static_cast<float>(game_options::Get(engine.settings(), OptionId::FieldOfView));
    // The overview keeps the framing it was made with; only the player's own eyes follow.
    for (Camera* camera : engine.FindObjectsOfType<Camera>(true))
        if (camera->gameObject().GetComponentInParent<FirstPersonController>()) camera->fieldOfView = degrees;
}

}  // namespace forecourt
