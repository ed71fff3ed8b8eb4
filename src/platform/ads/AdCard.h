#pragma once
// The full-screen card of a shown interstitial or rewarded ad: a dimmed backdrop over the whole
// window, the ad in the middle, a countdown and a close button (tagged "CloseButton", so Escape
// closes it too). It sits on its own UI root above every screen and survives scene loads. The SDK
// drives it: it ticks the countdown and reads what the viewer did.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UILabel;
enum class AdFormat;

class AdCard : public Component {
public:
    static constexpr int kRootDepth = 1000;

    // A new card on screen, counting down from `seconds`.
    static AdCard& Create(AdFormat format, float seconds);

    AdFormat format() const { return format_; }
    float secondsLeft() const { return secondsLeft_; }
    bool countdownEnded() const { return countdownEnded_; }
    GameObject* closeButton() const { return closeButton_.get(); }
    GameObject* adArea() const { return adArea_.get(); }

    // Advances the countdown; true in the call in which it reaches zero.
    bool Tick(float seconds);
    // What the viewer did since the last look; reading clears it.
    bool TakeCloseRequest();
    bool TakeClick();

private:
    void Build();
    void ShowCountdown();

    AdFormat format_{};
    float secondsLeft_ = 0.0f;
    int shownWholeSeconds_ = -1;
    bool countdownEnded_ = false;
    bool closeRequested_ = false;
    bool clicked_ = false;
    Ref<UILabel> countdownLabel_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> adArea_;
};

}  // namespace forecourt
