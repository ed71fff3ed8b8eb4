#pragma once
// The wheel's free-spin gate: the timing of the timed rewards (a stored moment under `prefName`)
// without a reward kind. A tap while available spins the wheel; the free spin is used up when that
// spin ends.
//
// Each free spin that is started holds exactly one subscription to the wheel's OnEnded. It stays
// while the gate is hidden (the casino panel closed mid-spin) and is dropped once it has run, so
// a spin started elsewhere later never touches the gate. A second tap during the same spin adds
// speed but is the same free spin.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/DateTime.h"

namespace forecourt {

class GameObject;
class UILabel;
class UISprite;

class WheelTimeBasedItem : public Component {
public:
    static constexpr const char* kDefaultPrefName = "WheelOfFortune_TimeBasedItem";
    static constexpr int kFreeSpinSpeed = 1000;

    float timeBetweenOperations = 3600.0f;
    bool available = false;
    Ref<UISprite> timeIndicator;
    Ref<GameObject> availableEffect;
    Ref<UILabel> timerLabel;
    DateTime currentDate;
    DateTime oldDate;
    TimeSpan difference;
    std::string prefName = kDefaultPrefName;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Bound to the free-spin button.
    void TryShowWheel();
    // On the wheel's OnEnded while a free spin is on.
    void DisableButton();

    bool freeSpinPending() const { return freeSpinPending_; }
    double secondsToWait() const;

private:
    void CheckLastTimeOnStart();
    void UpdateIndicator();
    void UpdateTimer();
    void ShowEffect();

    bool freeSpinPending_ = false;
};

}  // namespace forecourt
