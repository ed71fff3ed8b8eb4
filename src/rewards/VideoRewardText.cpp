/*
 * Compares the label with the wallet's current amount every frame and writes only a difference, so
 * 50 shows as "+50"; with no wallet or label nothing changes.
 */
#include "rewards/VideoRewardText.h"

#include <string>

#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

void VideoRewardText::Update() {
    const RewardedVideoController* wallet = RewardedVideoController::Instance;
    UILabel* text = label.get();
    if (wallet == nullptr || text == nullptr) return;
    const std::string shown = "+" + std::to_string(wallet->videoRewardAmount);
    if (text->text != shown) text->text = shown;
}

}  // namespace forecourt
