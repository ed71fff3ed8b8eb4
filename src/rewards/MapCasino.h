#pragma once
// The casino of the map: its panel, the wheel of fortune's spin and the payout. A spin sets the
// wheel turning; it slows down by itself, and when it stands still one random amount from
// minReward to maxReward - 1 is drawn and paid for every reward that fed the spin (a free spin, a
// spin won through the custom timed reward), however many of them were merged into one turning.
// A spin never goes unpaid: a casino that is disabled, destroyed or quit while the wheel turns
// ends the spin at once and pays.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/OnDemandPart.h"
#include "platform/core/Ref.h"

namespace forecourt {

class CustomTimeBasedItem;
class GameObject;
class RotateAround;
class TimeBasedItem;
class UILabel;
class WheelTimeBasedItem;

class MapCasino : public Component {
public:
    static MapCasino* Instance;
    static Event OnEnded;

    bool isShown = false;
    Ref<GameObject> casinoInfo;
    Ref<GameObject> resultInfo;
    Ref<UILabel> resultRewardLabel;
    Ref<forecourt::WheelTimeBasedItem> WheelTimeBasedItem;
    Ref<CustomTimeBasedItem> customTBI;
    Ref<TimeBasedItem> free;
    Ref<TimeBasedItem> video;
    Ref<GameObject> availableCasino;
    Ref<GameObject> availableChip;
    Ref<GameObject> WheelContainer;
    bool isRotating = false;
    Ref<RotateAround> WheelRotate;
    // Builds the spinning wheel (WheelContainer, WheelRotate) for the first spin.
    OnDemandPart wheelPart;
    int RotationScatter = 0;
    int resultReward = 0;
    int minReward = 0;
    int maxReward = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void OpenCasinoInfo();
    void CloseCasinoInfo();
    void CloseResultInfo();
    // Starts or speeds up a spin; `rewardAmount` is added to the wheel's speed. `rewardsFed` is how
    // many prizes this adds to the spin's payout (0 for more speed on a spin already counted).
    void PlayWheelOfFortune(int rewardAmount, int rewardsFed = 1);
    void StopWheelOfFortune();
    // Draws one prize, adds it to the result shown and pays it.
    void GenerateResultReward();

    int rewardsInSpin() const { return rewardsInSpin_; }

private:
    void UpdateBadges();
    void FinishSpinNow();

    int rewardsInSpin_ = 0;
    int resultShownTotal_ = 0;
};

}  // namespace forecourt
