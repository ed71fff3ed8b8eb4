/*
 * Checks once after start and once after each resume whether money boxes gained anything while the
 * player was away, and fills a panel with the result. OnApplicationPause only raises a flag; the
 * next Update clears it, gathers lines through TakeNewGains and passes them to Show if there are
 * any. The serials remembered per map position keep one box set-up from being told twice.
 */
#include "network/AwayReport.h"

#include <algorithm>

#include "network/MapGasStation.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "rewards/CurrencyArithmetic.h"

namespace forecourt {
namespace {

void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// Calls SetActive only on a real change, so an object already in the wanted state is left alone. A
// null reference is ignored.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// Keeps the two largest units and drops the rest: 183,600 s is 3,060 min, 51 h, 2 days, and 51 %
// 24 gives "2 d 3 h". Negative spans count as zero and give "0 min".
std::string AwayReport::AwayText(const TimeSpan& away) {
    const long long minutes = static_cast<long long>(std::max(0.0, away.TotalSeconds()) / 60.0);
    const long long hours = minutes / 60, days = hours / 24;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours % 24) + " h";
    if (hours > 0) return std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
    return std::to_string(minutes) + " min";
}

void AwayReport::Update() {
    // The boxes set themselves up before the map's first frame and again on a resume; by this
    // frame they have.
    if (!checkPending_) return;
    // Cleared before the check, so a check that finds nothing is not repeated every frame.
    checkPending_ = false;
    std::vector<Line> lines = TakeNewGains();
    if (!lines.empty()) Show(std::move(lines));
}

void AwayReport::OnApplicationPause(bool paused) {
    if (!paused) checkPending_ = true;
}

std::vector<AwayReport::Line> AwayReport::TakeNewGains() {
    std::vector<Line> lines;
    const MapGasStationsManagerSelection* markers = selection.get();
    if (markers == nullptr) return lines;
    const auto& onMap = markers->gasStationsOnMap;
    // Serials are matched to markers by index, so the order of gasStationsOnMap has to stay the
    // same between checks. New entries start at 0, which makes a box whose serial is still 0 count
    // as already reported.
    reportedSerials_.resize(onMap.size(), 0);
    for (std::size_t i = 0; i < onMap.size(); ++i) {
        const MapGasStation* marker = onMap[i].get();
        const MapMoneyBox* box = marker ? marker->moneyBoxComponent() : nullptr;
        const GasStation* station = marker ? marker->gasStation.get() : nullptr;
        if (box == nullptr || station == nullptr || box->setUpSerial() == reportedSerials_[i]) continue;
        // Recorded before the gain and time tests, so a set-up that fails them is used up too and
        // is not looked at again.
        reportedSerials_[i] = box->setUpSerial();
        if (box->gainedAtLastSetUp() <= 0 || box->elapsedAtLastSetUp().TotalSeconds() < minimumSeconds) continue;
        lines.push_back({station->name, box->elapsedAtLastSetUp(), box->gainedAtLastSetUp(), box->isFull()});
    }
    return lines;
}

void AwayReport::Show(std::vector<Line> lines) {
    shown_ = std::move(lines);
    int sum = 0;
    TimeSpan longest;
    for (const Line& line : shown_) {
        sum = SaturatingAdd(sum, line.gained);
        longest = std::max(longest, line.away);
    }
    Log::Info("Away " + AwayText(longest) + ": the money boxes gained " + std::to_string(sum));
    SetText(summaryLabel, "Your workers earned " + std::to_string(sum) + " coins. Tap each money box to collect it.");
    // Rows beyond the lines are hidden, as they may still show an earlier report. Lines beyond the
    // rows are not listed, but the sum above includes them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool used = i < shown_.size();
        SetShown(row.row, used);
        if (!used) continue;
        const Line& line = shown_[i];
        SetText(row.name, line.station);
        SetText(row.away, AwayText(line.away));
        SetText(row.gained, "+" + std::to_string(line.gained));
        SetShown(row.fullTag, line.full);
    }
    // With 5 lines and 3 rows the height is baseHeight + 3 * rowHeight. A baseHeight of 0 leaves
    // the background as it is.
    if (UIWidget* back = background.get(); back && baseHeight > 0)
        back->SetHeight(baseHeight + rowHeight * static_cast<int>(std::min(shown_.size(), rows.size())));
    SetShown(panel, true);
}

void AwayReport::BtnClose() { SetShown(panel, false); }

}  // namespace forecourt
