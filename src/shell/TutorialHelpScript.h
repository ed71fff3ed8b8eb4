#pragma once
// The first shift's tutorial: a panel of hints that slides in at the top of the shift screen and
// moves on one hint each time a pump the player works passes a step (a car stops, the order is
// taken, the hose goes in, the order is settled, the tank is full, the hose comes out). While it
// runs the main road brings one car at a time, so the player meets one car and one pump; after
// the last hint the road's own limit comes back and the panel slides out.
//
// "IsNeedTutorial" (default 1) is set to 0 the moment the tutorial starts, so it shows once even
// if that shift is left early. Without the need the component switches itself off at the start
// and the pumps' steps change nothing.
//
// The hints follow a pump the player works, so the tutorial's car must go to a pump without an
// attendant, and a newcomer should not stand idle waiting for it: as soon as the shift is open
// the tutorial sends one car straight in, already on the way into a free pump of its filler side
// (`firstCarStarts`, one per pump in workplace order: on the road just before that pump's turn
// in). With every pump staffed there is nothing for the hints to follow and the tutorial ends at
// once.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "shift/ShiftTutorial.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

class Game3d;
class GameObject;
class TweenPosition;
class UILabel;
class KeyHint;

class TutorialHelpScript : public ShiftTutorial {
public:
    static constexpr const char* kNeedTutorialKey = "IsNeedTutorial";
    // Game seconds the panel stays after its slide out begins, before it is deleted.
    static constexpr float kContainerLifetime = 10.0f;
    // Cars drawn for the first car before giving up on one that fits a free pump (two of the four
    // templates of a location fit each side).
    static constexpr int kFirstCarDraws = 12;

    static inline TutorialHelpScript* Instance = nullptr;

    Ref<GameObject> tutorialContainer;
    Ref<TweenPosition> tween_Open;
    Ref<TweenPosition> tween_Close;
    std::vector<std::string> texts;
    Ref<UILabel> label;
    // Under each hint, the keys for its step as bound now (patterns of KeyHint, by hint).
    Ref<KeyHint> keyLine;
    std::vector<std::string> keyTexts;
    // While one of these panels is open, its own keys stand under the hint instead of the step's
    // (the order window's, not the context key that opened it).
    struct PanelKeys {
        Ref<GameObject> panel;
        std::string keys;
    };
    std::vector<PanelKeys> panelKeys;
    int currentTextNum = 0;
    int _tempCountPerRoute = 0;
    std::vector<WaypointRoute::SpawnPoint> firstCarStarts;

    void NextFrame() override;
    int runningHint() const override { return enabled() ? currentTextNum : -1; }
    void TutorialStart();
    void TutorialEnd();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowText();
    void ShowKeys();
    void SendFirstCar(const Game3d& shift);
    bool PlaceFirstCar(GameObject& car);

    bool firstCarDue_ = false;
};

}  // namespace forecourt
