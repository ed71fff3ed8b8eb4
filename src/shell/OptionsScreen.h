#pragma once
// The options screen: every option of GameOptions with its value, - and + (or one On/Off button
// for a switch), the key bindings, and a status line saying what just happened. A change goes to
// the settings store at once and takes effect at once where it can (the volumes, the field of
// view, the UI scale, the mouse, the frame time); the window's fullscreen, vsync and
// multisampling follow on the next start.
//
// New game moves the saved game and the settings aside (NewGame) and loads the map afresh.
//
// Binding a key: its button waits for the next key press, which the game's input hands over
// (TakeKey) before anything else sees it. A key held by another action is refused and the status
// names that action; Escape gives up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/OnDemandPart.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "shell/GameOptions.h"

namespace forecourt {

class LoadLevelOnClickAsync;

class OptionsScreen : public Component {
public:
    struct NumberRow {
        OptionId id;
        Ref<UILabel> value;
    };
    struct BindingRow {
        KeyAction action;
        Ref<UILabel> key;
    };

    Ref<GameObject> content;  // everything shown
    // Builds the content and the fields below on the first Show.
    OnDemandPart contentPart;
    std::vector<NumberRow> numberRows;
    std::vector<BindingRow> bindingRows;
    Ref<UILabel> multisamplingValue;
    Ref<UILabel> status;
    // The notice over any scene, built the first time there is something to say.
    OnDemandPart noticePart;
    Ref<GameObject> noticeBox;
    Ref<UILabel> notice;
    static constexpr float kNoticeSeconds = 6.0f;
    Ref<GameObject> newGameDialog;
    Ref<LoadLevelOnClickAsync> mapLoader;  // the first start's scene after a new game

    static constexpr const char* kWaitingForKey = "Press a key...";

    // The screen that waits for a key to bind, if any.
    static OptionsScreen* Listening();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool isShown() const { return content && content->activeSelf(); }
    void Show();
    void Hide();

    // One press of - (direction -1) or + (+1); a switch flips either way.
    void Step(OptionId id, int direction);
    // Off, 2x, 4x; until the player picks one, the window's renderer's own choice shows.
    void StepMultisampling(int direction);
    static std::string MultisamplingText(int samples);
    void StartBinding(KeyAction action);
    bool isListening() const { return listening_.has_value(); }
    // The key pressed while waiting for one.
    void TakeKey(std::string_view key);

    void Refresh();

    // The first shift's tutorial runs again in the next shift.
    void ShowTutorialAgain();
    static constexpr const char* kTutorialAgain = "The tutorial runs again in your next shift.";

    // New game, behind a confirmation that names what goes (see NewGame.h).
    void AskNewGame();
    void CancelNewGame();
    void StartNewGame();

private:
    void Changed();
    void SetStatus(std::string text);
    void ShowNotice(const std::string& text);
    static std::string ValueText(const NumberOption& option, int value);

    std::optional<KeyAction> listening_;
    bool shownFullscreen_ = false;
    float noticeLeft_ = 0.0f;
};

// Sets the player's field of view on the first-person cameras of the scene.
void ApplyFieldOfView(Engine& engine);

}  // namespace forecourt
