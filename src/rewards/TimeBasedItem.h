#pragma once
// A timed reward button on the map: available again a fixed real-time interval after its last
// claim, also across restarts. While it waits it fills its indicator and counts down; when
// available it shows its effect, and a tap opens the wallet's reward dialog. A `Free` reward pays
// the wallet's free amount on accept, a `Video` one the video amount after a watched video.
//
// The claim is a stored moment under "timebaseditem_" + itemIndex. An item that starts waiting
// with nothing stored stores the start of its wait at once, as if claimed then: otherwise every
// launch would start the full wait again and a player with short sessions would never get it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/DateTime.h"
#include "rewards/TypeOfReward.h"

namespace forecourt {

class GameObject;
class RewardedVideoController;
class UILabel;
class UISprite;

class TimeBasedItem : public Component {
public:
    static constexpr const char* kKeyPrefix = "timebaseditem_";
    static constexpr const char* kFreeText = "FREE!";

    int itemIndex = 0;
    float timeBetweenOperations = 3600.0f;
    bool available = false;
    TypeOfReward rewardType = TypeOfReward::Video;
    Ref<UISprite> timeIndicator;
    Ref<GameObject> availableEffect;
    Ref<UILabel> timerLabel;
    // What a refused tap calls the reward: "Next " + waitName + " in 3h 59m".
    std::string waitName = "reward";
    DateTime currentDate;
    DateTime oldDate;
    TimeSpan difference;
    Ref<RewardedVideoController> vc;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Bound to the item's button.
    virtual void ShowUserDialog();
    // Pays the reward and restarts the wait; nothing while waiting (a second delivery pays nothing).
    virtual void OnVideoShown();

    void CheckLastTimeOnStart();
    void UpdateIndicator();
    void UpdateTimer();
    void UpdateEffect();
    void UpdateLastTime();
    std::string key() const { return kKeyPrefix + std::to_string(itemIndex); }
    double secondsToWait() const;

protected:
    // The wallet, or null after logging why the tap does nothing.
    RewardedVideoController* WalletForTap() const;
    void EndWait();
    // Deny sound and the notice of how long the wait still is.
    void RefuseWhileWaiting() const;
    void SetTimerText(const std::string& text);
};

}  // namespace forecourt
