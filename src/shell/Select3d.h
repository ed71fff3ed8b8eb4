#pragma once
// The screen switcher of the shift scene. Before the first frame it opens the shift at once with
// the game screen and the joystick shown, on touch steering whatever was chosen before (the
// selection screen is passed over); the shift's end shows the result screen with the shift's
// score and what it earned. The other screens (control choice, selection carousel) are reached by
// their buttons.
//
// The carousel keeps its index inside the list whatever its length: the start sets the index to
// 6, which only a carousel of seven or more items holds.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIButton.h"
#include "shift/ShiftScreens.h"

namespace forecourt {

class GameObject;
class UILabel;
struct ShiftResult;

class Select3d : public ShiftScreens {
public:
    static constexpr int kStartItemIndex = 6;

    static Select3d* Instance;

    Ref<GameObject> selectContainer;
    Ref<GameObject> gameContainer;
    Ref<GameObject> endGameContainer;
    Ref<GameObject> controlContainer;
    std::vector<Ref<GameObject>> selectItems;
    int itemIndex = 0;

    // The result screen's figures, filled when it is shown.
    Ref<UILabel> resultScoreLabel;
    Ref<UILabel> resultEarnedLabel;
    Ref<UILabel> resultBalanceLabel;
    Ref<UILabel> resultServedLabel;
    Ref<UILabel> resultUnservedLabel;
    Ref<UILabel> resultByPlayerLabel;
    Ref<UILabel> resultAttendantsLabel;
    Ref<UILabel> resultBestLabel;
    // The best score of one shift, kept beside the running total that "BestScore" holds.
    static constexpr const char* kBestShiftScoreKey = "BestShiftScore";
    // A new best throws this many times the confetti.
    float newBestConfetti = 3.0f;
    // Played through the scene's sound player as the result shows (game time stands still then).
    AudioClipPtr resultSound;
    // Shown with the result screen, placed at `confettiOffset` before the camera in use, facing
    // the way it looks: the particle effects under it keep moving while the game is paused.
    Ref<GameObject> confetti;
    // The result's way on (back to the map): the ring starts on it, so Return or A works at once.
    Ref<UIButton> resultDefaultButton;
    Vector3 confettiOffset{0.0f, 0.0f, 1.5f};

    bool newBest() const { return newBest_; }
    int maxIndex() const { return maxIndex_; }
    int prevIndex() const { return prevIndex_; }

    void ShowSelect();
    void ShowSelectControls();
    void ShowGame();
    void ShowGameOver() override;
    void LoadGame();
    void SwitchLeft();
    void SwitchRight();
    void JoyStickOff();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveTo(int index);
    void FillResult();
    // Each shift that ends goes into the statistics screen's list.
    void RecordShift(const ShiftResult& counts, int score);
    void Celebrate();

    int maxIndex_ = -1;
    int prevIndex_ = 0;
    bool newBest_ = false;
};

}  // namespace forecourt
