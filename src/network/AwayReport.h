#pragma once
// "While you were away": when the map opens (or the game comes back from the background) and the
// money boxes of the owned stations gained money over at least a minute away, a panel lists each
// such station with its time away, what its box gained and whether it is full, and the log says
// `Away 1 h 2 min: the money boxes gained 864`.
//
// The figures are the boxes' own: each box tells what its last set-up added for the time away,
// counted in whole coins as its label shows them. Nothing is paid here, the boxes still wait to be
// collected. Each box's set-up is reported at most once (a purchase that sets a box up again adds
// nothing for time away, and is below the minute anyway).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/TimeSpan.h"

namespace forecourt {

class GameObject;
class MapGasStationsManagerSelection;
class UILabel;
class UIWidget;

class AwayReport : public Component {
public:
    struct Line {
        std::string station;
        TimeSpan away;
        int gained = 0;
        bool full = false;
    };

    // Shorter absences are not worth a panel.
    double minimumSeconds = 60.0;
    Ref<MapGasStationsManagerSelection> selection;
    Ref<GameObject> panel;
    Ref<UILabel> summaryLabel;
    // The panel's background, as tall as its rows need: baseHeight plus rowHeight a row.
    Ref<UIWidget> background;
    int baseHeight = 0;
    int rowHeight = 0;
    // One row per station the panel can list, each with its name, time, gain and full tag.
    struct Row {
        Ref<GameObject> row;
        Ref<UILabel> name;
        Ref<UILabel> away;
        Ref<UILabel> gained;
        Ref<GameObject> fullTag;
    };
    std::vector<Row> rows;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void BtnClose();

    // The boxes' set-ups not yet reported, taken as reported; empty when there is nothing to tell.
    std::vector<Line> TakeNewGains();
    // "1 h 2 min", "5 min", "2 d 3 h".
    static std::string AwayText(const TimeSpan& away);
    const std::vector<Line>& shownLines() const { return shown_; }

private:
    void Show(std::vector<Line> lines);

    bool checkPending_ = true;
    std::vector<long> reportedSerials_;
    std::vector<Line> shown_;
};

}  // namespace forecourt
