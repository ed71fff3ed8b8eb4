#pragma once
// The map's statistics screen (the "Stats" button of the top bar): the last 20 shifts, the money
// each station's box gave on each of the last 30 days as a row of bars, and the wallet at the end
// of each recorded day as a line chart, all read from `PlayStatistics` when it opens.
#include <string>
#include <vector>

#include "network/PlayStatistics.h"
#include "platform/core/OnDemandPart.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UILabel;
class UISprite;

class StatisticsScreen : public Component {
public:
    static constexpr int kShiftRows = 20;
    static constexpr int kDays = 30;
    // Days on the wallet chart, and the dots its line is drawn with.
    static constexpr std::size_t kChartDays = 60;
    static constexpr int kChartDots = 720;

    // The panel with its rows and chart is built when first shown: most visits never open it.
    OnDemandPart panelPart;
    Ref<GameObject> panel;
    std::vector<Ref<UILabel>> shiftRows;
    Ref<UILabel> shiftsEmpty;
    struct StationRow {
        Ref<GameObject> row;
        Ref<UILabel> name;
        Ref<UILabel> total;
        std::vector<Ref<UISprite>> bars;  // kDays, oldest first
    };
    std::vector<StationRow> stationRows;
    int barMaxHeight = 24;
    Ref<UILabel> daysCaption;  // "2027-01-04 to 2027-02-02"
    // The wallet chart: dots along the line, placed in a box of chartWidth x chartHeight centred on
    // the chart object.
    Ref<GameObject> chart;
    int chartWidth = 480;
    int chartHeight = 150;
    std::vector<Ref<UISprite>> dots;
    Ref<UILabel> chartHigh;
    Ref<UILabel> chartLow;
    Ref<UILabel> chartFirst;
    Ref<UILabel> chartLast;
    Ref<UILabel> chartEmpty;

    void Show();
    void BtnClose();
    bool isShown() const;

    // "01-04 Harbour Road (City): 991, 18 served, 3 left; Zofia 6, Marek 7".
    static std::string ShiftLine(const ShiftStatistic& shift);
    // The kDays days ending at `lastDay` ("YYYY-MM-DD"), oldest first.
    static std::vector<std::string> DaysEndingAt(const std::string& lastDay);

private:
    void FillShifts(const PlayStatistics& stats);
    void FillStations(const PlayStatistics& stats);
    void FillWallet(const PlayStatistics& stats);
};

}  // namespace forecourt
