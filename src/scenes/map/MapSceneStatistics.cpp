// The map's statistics screen: its "Stats" button in the top bar and the panel it opens over the
// map, with the last shifts on the left, the bars of each station's collected money and the
// wallet's line on the right.
#include "network/StatisticsScreen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapSceneLayout.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {

using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::ModalBackdrop;
using shift_scene::Panel;

namespace {

constexpr int kWidth = 1180;
constexpr int kHeight = 600;
constexpr float kRowStep = 22.0f;
constexpr int kBarWidth = 9;
// Two more than the bar's width, which leaves a gap of 2 between days.
constexpr float kBarStep = 11.0f;
const Color kCaption{0.75f, 0.78f, 0.82f};
const Color kBar{0.95f, 0.70f, 0.20f};
const Color kLine{0.35f, 0.80f, 0.45f};
const Color kChartBack{0.12f, 0.14f, 0.19f};

// Hands back the label it was given, so it can wrap a Label call in the middle of an assignment.
UILabel& Left(UILabel& label) {
    label.alignment = UITextAlignment::Left;
    return label;
}

// The panel of `screen` under `dialogs`, with a row for each of `stations`.
void BuildStatisticsPanel(StatisticsScreen& screen, Transform& dialogs, std::size_t stations) {
    GameObject& dialog = Empty("StatisticsScreen", &dialogs, Vector3(0.0f));
    ModalBackdrop("Dim", dialog.transform(), map_layout::kDim);
    UISprite& back = Panel("Panel", dialog.transform(), kWidth, kHeight, Vector2(0.0f, -20.0f), shift_layout::kPanel);
    Transform& p = back.transform();
    screen.panel = dialog;
    // Positions are measured from the panel's centre with y upward, so the top edge is at 300 and
    // the bottom one at -300.
    const float top = kHeight / 2.0f;
    Label("Title", p, "Statistics", 30, Vector2(0.0f, top - 30.0f), 400, 40, shift_layout::kText).bold = true;

    // The last shifts, newest first.
    const float leftX = -kWidth / 4.0f;
    // Each column is centred in its half of the panel: 550 wide around x -295 runs from -570 to
    // -20, a margin of 20 at both ends.
    const int leftWidth = kWidth / 2 - 40;
    Label("ShiftsCaption", p, "Last 20 shifts: score, cars served and left, each attendant's cars", 17,
          Vector2(leftX, top - 70.0f), leftWidth, 24, kCaption);
    for (int i = 0; i < StatisticsScreen::kShiftRows; ++i) {
        UILabel& row = Left(Label("Shift" + std::to_string(i), p, "", 14, Vector2(leftX, top - 100.0f - kRowStep * i), leftWidth,
                                  20, shift_layout::kText));
        // Kept in order from the top, so shiftRows[0] is the uppermost line, at y 200, and the
        // next is 22 lower.
        screen.shiftRows.push_back(row);
    }
    screen.shiftsEmpty = Label("ShiftsEmpty", p, "No shift played yet", 18, Vector2(leftX, top - 100.0f), leftWidth, 24, kCaption);

    // Each station's money box, day by day.
    const float rightX = kWidth / 4.0f;
    screen.daysCaption = Label("DaysCaption", p, "Collected per station, last 30 days", 17, Vector2(rightX, top - 70.0f),
                               kWidth / 2 - 40, 24, kCaption);
    // A row's parts are children of its own object, so their x values count from the column's
    // centre and the whole row can be handled as one.
    for (std::size_t s = 0; s < stations; ++s) {
        GameObject& row = Empty("Station" + std::to_string(s), &p, Vector3(rightX, top - 104.0f - 28.0f * static_cast<float>(s), 0.0f));
        StatisticsScreen::StationRow parts;
        parts.row = row;
        parts.name = Left(Label("Name", row.transform(), "", 14, Vector2(-205.0f, 0.0f), 130, 24, shift_layout::kText));
        // Bars are created 1 high, as nothing here knows the sums yet. With the caption's 30 days
        // they span x -134.5 to 193.5, between the name, which ends at -140, and the total, which
        // begins at 205.
        for (int d = 0; d < StatisticsScreen::kDays; ++d)
            parts.bars.push_back(Panel("Day" + std::to_string(d), row.transform(), kBarWidth, 1,
                                       Vector2(-130.0f + kBarStep * static_cast<float>(d), 0.0f), kBar));
        parts.total = Left(Label("Total", row.transform(), "", 14, Vector2(245.0f, 0.0f), 80, 24, shift_layout::kMoney));
        // Added after its fields are filled, since push_back stores a copy and later changes to
        // `parts` would not reach it.
        screen.stationRows.push_back(parts);
    }

    // The wallet at the end of each day.
    const float chartY = top - 104.0f - 28.0f * static_cast<float>(stations) - 110.0f;
    Label("WalletCaption", p, "Wallet over the days", 17, Vector2(rightX, chartY + 100.0f), 400, 24, kCaption);
    // The extra 20 gives the plot a margin of 10 on every side.
    UISprite& chart = Panel("WalletChart", p, screen.chartWidth + 20, screen.chartHeight + 20, Vector2(rightX, chartY), kChartBack);
    screen.chart = chart.gameObject();
    // The dots wait at the chart's centre. As its children they are placed relative to that
    // centre, unlike the labels below, which belong to the panel and add rightX and chartY.
    for (int i = 0; i < StatisticsScreen::kChartDots; ++i)
        screen.dots.push_back(Panel("Dot" + std::to_string(i), chart.transform(), 3, 3, Vector2(0.0f), kLine));
    const float half = screen.chartWidth / 2.0f;
    // Centred 50 left of the plot and 80 wide, the label ends just where the chart's margin
    // begins.
    screen.chartHigh = Label("High", p, "", 13, Vector2(rightX - half - 50.0f, chartY + screen.chartHeight / 2.0f), 80, 18, shift_layout::kMoney);
    screen.chartLow = Label("Low", p, "", 13, Vector2(rightX - half - 50.0f, chartY - screen.chartHeight / 2.0f), 80, 18, shift_layout::kMoney);
    screen.chartFirst = Left(Label("First", p, "", 13, Vector2(rightX - half + 50.0f, chartY - screen.chartHeight / 2.0f - 22.0f), 120, 18, kCaption));
    screen.chartLast = Label("Last", p, "", 13, Vector2(rightX + half - 50.0f, chartY - screen.chartHeight / 2.0f - 22.0f), 120, 18, kCaption);
    screen.chartEmpty = Label("ChartEmpty", chart.transform(), "No day recorded yet", 18, Vector2(0.0f), 300, 24, kCaption);

    UIButton& close = Button("BtnClose", p, "Close", Vector2(0.0f, -top + 36.0f), 180, 48, shift_layout::kSuccess);
    close.gameObject().tag = "CloseButton";
    close.onClick.Add(&screen, &StatisticsScreen::BtnClose);
    // Hidden once everything is built; it takes a later activation to bring it up.
    dialog.SetActive(false);
}

}  // namespace

// Needs dialogs_, hud_ and sites_ to be filled beforehand. The panel itself is not built directly
// here: its construction is handed to panelPart as a function.
void MapSceneBuilder::BuildStatisticsScreen() {
    auto& screen = dialogs_->gameObject().AddComponent<StatisticsScreen>();  // on the layer that is always active
    // A local copy lets the lambda capture the pointer rather than the builder, so it does not
    // depend on the builder still existing when it runs. The station count is likewise fixed at
    // this moment.
    Transform* dialogs = dialogs_;
    const std::size_t stations = sites_.size();
    screen.panelPart.Set([&screen, dialogs, stations] { BuildStatisticsPanel(screen, *dialogs, stations); });
    // Its button in the top bar.
    if (Transform* slot = hud_->Find("TopBar/StatisticsSlot")) {
        UIButton& open = Button("BtnStatistics", *slot, "Stats", Vector2(0.0f), 72, 52, shift_layout::kAction);
        // Bound to the component on the layer, not to the panel, which starts out hidden. If the
        // slot is not found, the screen exists without this button.
        open.onClick.Add(&screen, &StatisticsScreen::Show);
    }
}

}  // namespace forecourt
