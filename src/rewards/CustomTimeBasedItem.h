#pragma once
// A timed reward whose prize is a spin of the wheel of fortune, with its own dialog. A `Video` one
// subscribes to the earned-reward event only when its accept asks for the video, and drops the
// subscription when its dialog closes, so no other video spins the wheel for it.
#include "rewards/TimeBasedItem.h"

namespace forecourt {

class CustomTimeBasedItem : public TimeBasedItem {
public:
    static constexpr int kFreeSpinSpeed = 1000;
    static constexpr int kVideoSpinSpeed = 300;

    Ref<GameObject> customLockDialogUI;

    void OnDisable() override;

    void ShowUserDialog() override;
    void OnVideoShown() override;

    // The own dialog's buttons.
    void CustomLockDialogYes();
    void ShowCustomLockDialog();
    void CloseCustomLockDialog();

    // The earned-reward subscription, held only between the accept and the dialog's close.
    void SubscribeToVideo();
    void UnsubscribeFromVideo();
};

}  // namespace forecourt
