#pragma once
// The pause menu of a shift and of the map. Opening it stops game time (time scale 0: cars,
// filling, the clock and the money boxes all run on game time) and remembers the scale that was
// in force, so Resume gives back exactly that: the shift's 1, or the 0 of a screen that had
// already stopped it. Quit to map hands over to the scene load, which starts the map at time
// scale 1. Losing the window's focus opens the menu as well, while the option for it is on.
//
// Escape reaches the menu through the close-button rule of the game's input: Resume, the
// confirmation's No and the options' Back carry the close tag, so Escape always backs out of the
// topmost of them, and opens the menu only when no dialog is left to close.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIButton.h"

namespace forecourt {

class LoadLevelOnClickAsync;
class OptionsScreen;

class PauseMenu : public Component {
public:
    static PauseMenu* Instance;

    Ref<GameObject> menu;            // the dimmed backdrop and the menu panel
    Ref<GameObject> endShiftDialog;  // the confirmation; none on the map
    Ref<GameObject> menuPanel;       // the menu's own buttons, hidden while asked from play
    Ref<UIButton> keepPlaying;       // the ring's stop on the confirmation
    Ref<OptionsScreen> options;
    Ref<LoadLevelOnClickAsync> mapLoader;  // loads the map for Quit to map
    // The shift's menu offers End shift and opens only while the shift runs.
    bool inShift = true;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool isOpen() const;
    bool CanOpen() const;
    void Open();
    void Resume();
    // Escape or the gamepad's Start with no dialog in the way.
    void Toggle();

    void ShowOptions();
    void AskEndShift();
    // The HUD's End shift: the menu opens straight at its confirmation, and Keep playing (or
    // Escape, B) goes back to play rather than to the menu.
    void ConfirmEndShift();
    void CancelEndShift();
    void EndShift();
    // Nothing happens while there is no map to go to (the shift played on its own).
    bool CanQuitToMap() const;
    void QuitToMap();

    float resumeTimeScale() const { return resumeTimeScale_; }

private:
    void Hide();

    float resumeTimeScale_ = 1.0f;
    bool askedFromPlay_ = false;
};

}  // namespace forecourt
