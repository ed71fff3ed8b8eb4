/*
 * Shows one refusal text at a time and hides it after a delay. Refuse is the static entry: it
 * logs, plays the deny sound and passes the text to the living notice, if there is one.
 */
#include "rewards/MapNotice.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

MapNotice* MapNotice::Instance = nullptr;

void MapNotice::Awake() {
    Instance = this;
    Hide();
}

void MapNotice::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MapNotice::Show(const std::string& text) {
    if (label) label->text = text;
    if (panel) panel->SetActive(true);
    // Drops the older text's pending hide, which would otherwise cut the new text short.
    CancelInvoke("Hide");
    Invoke("Hide", seconds, [this] { Hide(); });
}

void MapNotice::Hide() {
    if (panel) panel->SetActive(false);
}

const std::string& MapNotice::shownText() const {
    // Gives the returned reference a lasting empty string while nothing is shown.
    static const std::string none;
    return label && panel && panel->activeSelf() ? label->text : none;
}

void MapNotice::Refuse(const std::string& text) {
    Log::Info("Refused: " + text);
    if (RewardedVideoController::Instance) RewardedVideoController::Instance->PlayDeny();
    if (Instance) Instance->Show(text);
}

std::string MapNotice::WaitText(double seconds) {
    // Rounding up comes before the split, so 3599.5 becomes 3600 and reads "1h 0m". Zero, negative
    // and not-a-number waits give "0s".
    const long long total = seconds > 0.0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    const long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    if (hours > 0) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    if (minutes > 0) return std::to_string(minutes) + "m " + std::to_string(rest) + "s";
    return std::to_string(rest) + "s";
}

}  // namespace forecourt
