#include "brand_save/SaveLoadXML.h"
#include "network/AwayReport.h"
#include "network/CollectEffect.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapPanZoom.h"
#include "network/NextGoalLine.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Application.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/BestScore.h"
#include "rewards/MapNotice.h"
#include "rewards/RewardedVideoController.h"
#include "shell/OpenUrl.h"
#include "shell/PauseMenu.h"
#include "shell/WebLinks.h"
#include "scenes/kit/ComfortScreens.h"
#include "scenes/map/FirstStartCallout.h"
#include "scenes/map/MapRewards.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapSceneKit.h"
#include "scenes/map/MapSceneLayout.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {

using namespace map_layout;
using map_scene::Fill;
using map_scene::Picture;
using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::ModalBackdrop;
using shift_scene::Panel;

namespace {

constexpr int kSlotHeight = 52;
constexpr int kNoticeDepth = 70;
const Color kNextGoalBack{0.12f, 0.14f, 0.19f};
// The next-goal line under the top bar; the map's notice takes its place while it shows.
constexpr int kNextGoalWidth = 640;
constexpr int kNextGoalHeight = 36;
constexpr float kNextGoalBelowBar = 8.0f;
// As wide as the brand badge, which fills it.
constexpr int kBrandSlotWidth = 260;
// The statistics button stands between the brand slot and the total.
constexpr int kStatsWidth = 72;
constexpr float kStatsGap = 6.0f;
// The total fits the gap between the statistics button and the centred wallet (from x 520 of 1280).
constexpr int kTotalWidth = 152;
constexpr float kTotalGap = 8.0f;
const Color kTotalBack{0.17f, 0.20f, 0.26f};

AudioClipPtr Sound(const char* name) { return shift_scene::LoadSound(name, "Map"); }

// An empty, named place of the top bar that another part of the game fills with its button.
void Slot(const char* name, Transform& bar, int width, UIAnchor left, UIAnchor right) {
    UIWidget& slot = Empty(name, &bar, Vector3(0.0f)).AddComponent<UIWidget>();
    slot.SetSize(width, kSlotHeight);
    slot.leftAnchor = left;
    slot.rightAnchor = right;
}

// Dims the screen and keeps taps off whatever lies below: a dialog on it is modal. The dim layer is
// the dialog's first child, not its parent: alpha passes down the tree, and a dialog drawn at the
// dim's alpha lets the map show through its text and buttons.
GameObject& Backdrop(std::string name, Transform& parent) {
    GameObject& dialog = Empty(std::move(name), &parent, Vector3(0.0f));
    ModalBackdrop("Dim", dialog.transform(), kDim);
    return dialog;
}

UILabel& Bold(UILabel& label) {
    label.bold = true;
    return label;
}

void ScaleIn(GameObject& panel) {
    auto& tween = panel.AddComponent<TweenScale>();
    tween.from = Vector3(0.6f, 0.6f, 1.0f);
    tween.to = Vector3(1.0f);
    tween.duration = 0.3f;
    tween.SetEnabled(false);
}

}  // namespace

void MapSceneBuilder::BuildTopBar() {
    UISprite& bar = Panel("TopBar", *hud_, 100, kTopBarHeight, Vector2(0.0f), shift_layout::kPanel);
    bar.leftAnchor = UIAnchor::At(0.0f);
    bar.rightAnchor = UIAnchor::At(1.0f);
    bar.topAnchor = UIAnchor::At(1.0f);
    Transform& b = bar.transform();
    Slot("BrandSlot", b, kBrandSlotWidth, UIAnchor::At(0.0f, kEdge), UIAnchor());
    Slot("StatisticsSlot", b, kStatsWidth, UIAnchor::At(0.0f, kEdge + kBrandSlotWidth + kStatsGap), UIAnchor());

    UISprite& wallet = Panel("Wallet", b, 240, kSlotHeight, Vector2(0.0f), Color{0.20f, 0.24f, 0.31f});
    Picture("Coin", wallet.transform(), pictures_.coin, 40, Vector2(-90.0f, 0.0f));
    UILabel& amount = Bold(Label("CurrencyLabel", wallet.transform(), "0", 34, Vector2(20.0f, 0.0f), 170, 48,
                                 shift_layout::kMoney, UITextAlignment::Right));
    wallet_ = &wallet.gameObject().AddComponent<RewardedVideoController>();
    wallet_->useCustomCurrency = true;
    wallet_->currency = walletData_.startBalance;
    wallet_->currencyLabel = amount;
    // After a money box is collected the number counts up to the new balance.
    wallet.gameObject().AddComponent<WalletCountUp>().label = amount;
    wallet_->successSound = Sound("coin");
    wallet_->denySound = Sound("deny");
    BuildTotalEarned(b);

    UIButton& options = Button("BtnOptions", b, "Options", Vector2(0.0f), 130, kSlotHeight, shift_layout::kAction);
    options.gameObject().GetComponent<UIWidget>()->rightAnchor = UIAnchor::At(1.0f, -kEdge);
    options.onClick.Add(&comfort_screens::Build(/*inShift=*/false), &PauseMenu::ShowOptions);
    const float right = kEdge + 130.0f + 10.0f;
    // Three reward buttons between the centred wallet (up to x 760 of 1280) and the options.
    constexpr int kRewardSlotWidth = 112;
    constexpr float kRewardSlotStep = kRewardSlotWidth + 6.0f;
    Slot("WheelSlot", b, kRewardSlotWidth, UIAnchor(), UIAnchor::At(1.0f, -right));
    Slot("VideoRewardSlot", b, kRewardSlotWidth, UIAnchor(), UIAnchor::At(1.0f, -(right + kRewardSlotStep)));
    Slot("FreeRewardSlot", b, kRewardSlotWidth, UIAnchor(), UIAnchor::At(1.0f, -(right + 2.0f * kRewardSlotStep)));

    // The rewards, the wheel of fortune and their dialogs fill those slots; the ads facade pays the videos.
    BuildAdsFacade();
    MapRewardSlots rewards;
    rewards.wallet = wallet_;
    rewards.freeRewardSlot = b.Find("FreeRewardSlot");
    rewards.videoRewardSlot = b.Find("VideoRewardSlot");
    rewards.wheelSlot = b.Find("WheelSlot");
    rewards.dialogs = dialogs_;
    BuildMapRewards(rewards);
}

// The next goal, in a line under the top bar on the left (the info panel takes the right); a tap
// opens its station.
void MapSceneBuilder::BuildNextGoal() {
    // Narrow enough to leave the markers under the bar in the open at the start zoom.
    UIButton& line = Button("NextGoal", *hud_, "", Vector2(0.0f), kNextGoalWidth, kNextGoalHeight, kNextGoalBack);
    UIWidget& place = *line.gameObject().GetComponent<UIWidget>();
    place.leftAnchor = UIAnchor::At(0.0f, kEdge);
    place.topAnchor = UIAnchor::At(1.0f, -static_cast<float>(kTopBarHeight) - kNextGoalBelowBar);
    UILabel& text = *line.gameObject().GetComponentInChildren<UILabel>();
    text.fontSize = 18;
    text.color = shift_layout::kMoney;
    // It hides the line when there is no goal, so it lives on the always-active layer above it.
    auto& goal = hud_->gameObject().AddComponent<NextGoalLine>();
    goal.line = line.gameObject();
    goal.label = text;
    goal.firstShiftAhead = &FirstStartCallout::FirstShiftStillAhead;
    line.onClick.Add(&goal, &NextGoalLine::BtnOpen);
}

// Everything the player has earned, every shift and money box together, between the brand and
// the wallet; its keeper reports nothing itself, the shift and the money boxes report to it.
void MapSceneBuilder::BuildTotalEarned(Transform& bar) {
    UISprite& total = Panel("TotalEarned", bar, kTotalWidth, kSlotHeight, Vector2(0.0f), kTotalBack);
    total.leftAnchor = UIAnchor::At(0.0f, kEdge + kBrandSlotWidth + kStatsGap + kStatsWidth + kTotalGap);
    Label("Caption", total.transform(), "Earned in all", 16, Vector2(0.0f, 12.0f), kTotalWidth - 12, 22, shift_layout::kText);
    UILabel& amount = Bold(Label("TotalLabel", total.transform(), "0", 22, Vector2(0.0f, -10.0f), kTotalWidth - 12, 28,
                                 shift_layout::kMoney));
    BestScore& keeper = total.gameObject().AddComponent<BestScore>();
    keeper.scoreType = ScoreType::TotalScore;
    keeper.bestScoreLabel = amount;
}

void MapSceneBuilder::BuildZoomButtons() {
    auto* panZoom = view_->GetComponent<MapPanZoom>();
    UIWidget& column = Empty("Zoom", hud_, Vector3(0.0f)).AddComponent<UIWidget>();
    column.SetSize(56, 122);
    column.leftAnchor = UIAnchor::At(0.0f, kEdge);
    column.bottomAnchor = UIAnchor::At(0.0f, kEdge);
    Bold(*Button("BtnZoomIn", column.transform(), "+", Vector2(0.0f, 33.0f), 56, 56, shift_layout::kPanel)
              .gameObject().GetComponentInChildren<UILabel>())
        .fontSize = 34;
    Bold(*Button("BtnZoomOut", column.transform(), "-", Vector2(0.0f, -33.0f), 56, 56, shift_layout::kPanel)
              .gameObject().GetComponentInChildren<UILabel>())
        .fontSize = 34;
    column.transform().Find("BtnZoomIn")->gameObject().GetComponent<UIButton>()->onClick.Add(panZoom, &MapPanZoom::BtnZoomIn);
    column.transform().Find("BtnZoomOut")->gameObject().GetComponent<UIButton>()->onClick.Add(panZoom, &MapPanZoom::BtnZoomOut);
}

// A link to the publisher's other games in the free bottom-right corner; its address is data.
void MapSceneBuilder::BuildMoreGamesLink() {
    UIButton& button = Button("BtnMoreGames", *hud_, "More games", Vector2(0.0f), 150, 44, shift_layout::kPanel);
    UIWidget& place = *button.gameObject().GetComponent<UIWidget>();
    place.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    place.bottomAnchor = UIAnchor::At(0.0f, kEdge);
    OpenUrl& link = button.gameObject().AddComponent<OpenUrl>();
    std::string errors;
    if (const auto links = WebLinks::Load(std::filesystem::path(Application::dataPath()) / WebLinks::kFileName, errors)) {
        link.andoidURL = links->moreGamesURL;
    } else {
        Log::Warning("The \"More games\" link is left out: " + errors);
        link.android = false;
    }
}

void MapSceneBuilder::BuildTransactionDialog() {
    MapGasStationTransactions& t = *transactions_;
    GameObject& dialog = Backdrop("TransactionDialog", *dialogs_);
    t.transactionDialogUI = dialog;
    // Wide enough for the longest title: "Upgrade Airport Link to level 5", "Hire a worker for Workplace 4".
    UISprite& panel = Panel("Panel", dialog.transform(), 640, 360, Vector2(0.0f), shift_layout::kPanel);
    Transform& p = panel.transform();
    t.buyTitle = Bold(Label("BuyTitle", p, "Buy this station?", 28, Vector2(0.0f, 135.0f), 610, 44, shift_layout::kText)).gameObject();
    t.upgradeTitle = Bold(Label("UpgradeTitle", p, "Confirm the upgrade", 28, Vector2(0.0f, 135.0f), 610, 44, shift_layout::kText)).gameObject();
    t.gasStationIcon = Picture("GasStationIcon", p, pictures_.stationIcon, 110, Vector2(0.0f, 50.0f)).gameObject();
    t.workplaceIcon = Picture("WorkplaceIcon", p, pictures_.workers[0], 110, Vector2(0.0f, 50.0f)).gameObject();
    Picture("Coin", p, pictures_.coin, 36, Vector2(-80.0f, -42.0f));
    t.transactionAmountLabel = Bold(Label("Amount", p, "", 38, Vector2(30.0f, -42.0f), 200, 48, shift_layout::kDeny));
    // Between the price and the buttons, after a payment the wallet could not make.
    UILabel& shortOfCoins = Label("ShortOfCoins", p, "", 20, Vector2(0.0f, -87.0f), 600, 26, shift_layout::kDeny);
    shortOfCoins.gameObject().SetActive(false);
    t.shortOfCoinsLabel = shortOfCoins;
    UIButton& yes = Button("BtnYes", p, "Pay", Vector2(-125.0f, -135.0f), 220, 60, shift_layout::kSuccess);
    yes.onClick.Add(&t, &MapGasStationTransactions::TransactionDialogYes);
    UIButton& no = Button("BtnNo", p, "Cancel", Vector2(125.0f, -135.0f), 220, 60, shift_layout::kDeny);
    no.gameObject().tag = "CloseButton";
    no.onClick.Add(&t, &MapGasStationTransactions::CloseTransactionDialog);
}

void MapSceneBuilder::BuildResultPanels() {
    MapGasStationTransactions& t = *transactions_;
    GameObject& results = Backdrop("EndOfTransaction", *dialogs_);
    t.EndOfTransaction = results;
    struct Result {
        const char* name;
        const char* title;
        const char* text;
        Ref<GameObject> MapGasStationTransactions::*field;
    };
    const Result panels[] = {
        {"LevelUp", "Level up!", "A new workplace is open and every worker can grow.", &MapGasStationTransactions::levelUp},
        {"Congratulations", "Congratulations!", "The station is yours.",
         &MapGasStationTransactions::congratulations},
    };
    for (const Result& result : panels) {
        // Tall enough to hold the OK button below, which both panels share.
        UISprite& panel = Panel(result.name, results.transform(), 720, 340, Vector2(0.0f), shift_layout::kPanel);
        Bold(Label("Title", panel.transform(), result.title, 40, Vector2(0.0f, 115.0f), 680, 56, shift_layout::kMoney));
        UILabel& text = Label("Text", panel.transform(), result.text, 21, Vector2(0.0f, 45.0f), 690, 32, shift_layout::kText);
        // After a purchase of a station the words name its true next step and price.
        if (result.field == &MapGasStationTransactions::congratulations)
            panel.gameObject().AddComponent<StationBoughtText>().label = text;
        Picture("Star", panel.transform(), pictures_.starOn, 48, Vector2(0.0f, -25.0f));
        ScaleIn(panel.gameObject());
        panel.gameObject().SetActive(false);
        t.*result.field = panel.gameObject();
    }
    UIButton& close = Button("BtnCloseResult", results.transform(), "OK", Vector2(0.0f, -115.0f), 220, 60, shift_layout::kSuccess);
    close.gameObject().tag = "CloseButton";
    close.onClick.Add(&t, &MapGasStationTransactions::CloseEndOfTransaction);
    results.SetActive(false);
}

void MapSceneBuilder::BuildNotices() {
    // Over the next-goal line, in its place and size: the bottom of the screen holds the buttons a
    // refusal sends the player to (Hire / train, Start shift), and the goal line can wait a moment.
    UISprite& notice = Panel("Notice", *dialogs_, kNextGoalWidth, kNextGoalHeight, Vector2(0.0f), Color{0.12f, 0.14f, 0.19f, 0.97f});
    notice.leftAnchor = UIAnchor::At(0.0f, kEdge);
    notice.topAnchor = UIAnchor::At(1.0f, -static_cast<float>(kTopBarHeight) - kNextGoalBelowBar);
    UILabel& text = Label("Text", notice.transform(), "", 20, Vector2(0.0f), kNextGoalWidth - 20, kNextGoalHeight - 4,
                          shift_layout::kText);
    transactions_->transactionNoticeLabel = text;
    notice.gameObject().SetActive(false);
    transactions_->transactionNotice = notice.gameObject();
    // Over every dialog and the casino, under the focus ring: a refusal made in a dialog shows on it.
    for (UIWidget* widget : notice.gameObject().GetComponentsInChildren<UIWidget>(true)) widget->depth = kNoticeDepth;
    // Every refusal of the map speaks here, the purchases' too.
    auto& refusals = dialogs_->gameObject().AddComponent<MapNotice>();
    refusals.panel = notice.gameObject();
    refusals.label = text;

    GameObject& failure = Backdrop("SaveFailure", *dialogs_);
    UISprite& panel = Panel("Panel", failure.transform(), 760, 230, Vector2(0.0f), shift_layout::kPanel);
    Bold(Label("Title", panel.transform(), "The game could not be saved", 32, Vector2(0.0f, 70.0f), 720, 44, shift_layout::kDeny));
    saveLoad_->saveFailureLabel = Label("Text", panel.transform(), "", 22, Vector2(0.0f, 10.0f), 720, 32, shift_layout::kText);
    UIButton& ok = Button("BtnOk", panel.transform(), "OK", Vector2(0.0f, -70.0f), 200, 56, shift_layout::kAction);
    ok.gameObject().tag = "CloseButton";
    GameObject& failureObject = failure;
    ok.onClick.Add(failureObject, [&failureObject] { failureObject.SetActive(false); });
    failureObject.SetActive(false);
    saveLoad_->saveFailureNotice = failureObject;
}

// What the money boxes gained while the player was away, shown once per return over the map. The
// panel grows with its rows: the heading hangs from its top edge, the summary and OK from its bottom.
void MapSceneBuilder::BuildAwayPanel() {
    constexpr int kWidth = 680;
    constexpr float kRowStep = 34.0f;
    GameObject& dialog = Backdrop("AwayPanel", *dialogs_);
    UISprite& panel = Panel("Panel", dialog.transform(), kWidth, 300, Vector2(0.0f), shift_layout::kPanel);
    Transform& p = panel.transform();
    const auto fromTop = [](UIWidget& widget, float below) -> UIWidget& {
        widget.topAnchor = UIAnchor::At(1.0f, -below);
        return widget;
    };
    const auto fromBottom = [](UIWidget& widget, float above) -> UIWidget& {
        widget.bottomAnchor = UIAnchor::At(0.0f, above);
        return widget;
    };
    fromTop(Bold(Label("Title", p, "While you were away", 32, Vector2(0.0f), kWidth - 40, 44, shift_layout::kText)), 22.0f);
    const Color caption{0.75f, 0.78f, 0.82f};
    fromTop(Label("StationCaption", p, "Station", 18, Vector2(-170.0f, 0.0f), 280, 26, caption, UITextAlignment::Left), 72.0f);
    fromTop(Label("AwayCaption", p, "Away", 18, Vector2(40.0f, 0.0f), 140, 26, caption), 72.0f);
    fromTop(Label("GainedCaption", p, "Gained", 18, Vector2(170.0f, 0.0f), 110, 26, caption), 72.0f);
    auto& report = dialogs_->gameObject().AddComponent<AwayReport>();  // on the layer that is always active
    report.panel = dialog;
    report.background = panel;
    report.selection = selection_;
    // A row for each station.
    for (std::size_t i = 0; i < sites_.size(); ++i) {
        GameObject& row = Empty("Row" + std::to_string(i), &p, Vector3(0.0f));
        UIWidget& place = row.AddComponent<UIWidget>();
        place.SetSize(kWidth - 20, 30);
        fromTop(place, 104.0f + kRowStep * static_cast<float>(i));
        AwayReport::Row parts;
        parts.row = row;
        parts.name = Label("Name", row.transform(), "", 22, Vector2(-170.0f, 0.0f), 280, 30, shift_layout::kText,
                           UITextAlignment::Left);
        parts.away = Label("Away", row.transform(), "", 22, Vector2(40.0f, 0.0f), 140, 30, shift_layout::kText);
        parts.gained = &Bold(Label("Gained", row.transform(), "", 22, Vector2(170.0f, 0.0f), 110, 30, shift_layout::kMoney));
        UISprite& full = Panel("FullTag", row.transform(), 64, 24, Vector2(280.0f, 0.0f), shift_layout::kDeny);
        Bold(Label("Text", full.transform(), "FULL", 16, Vector2(0.0f), 60, 20, Color::White()));
        parts.fullTag = full.gameObject();
        row.SetActive(false);
        report.rows.push_back(parts);
    }
    report.baseHeight = 104 + 120;
    report.rowHeight = static_cast<int>(kRowStep);
    UILabel& summary = Label("Summary", p, "", 20, Vector2(0.0f), kWidth - 40, 28, shift_layout::kText);
    fromBottom(summary, 82.0f);
    report.summaryLabel = summary;
    UIButton& ok = Button("BtnClose", p, "OK", Vector2(0.0f), 200, 50, shift_layout::kSuccess);
    fromBottom(*ok.gameObject().GetComponent<UIWidget>(), 20.0f);
    ok.gameObject().tag = "CloseButton";
    ok.onClick.Add(&report, &AwayReport::BtnClose);
    dialog.SetActive(false);
}

}  // namespace forecourt
