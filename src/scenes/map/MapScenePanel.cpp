/*
 * Builds the station panel at the right edge of the screen and the two side windows to its left,
 * one for the next station level and one for a worker. BuildInfoPanel creates the shared
 * MapGasStationUpgradeInfo first; the three window builders then store their widgets in it and
 * connect their buttons to it or to transactions_. Stars and workplace icons are not built at once
 * but handed over as templates that make them on demand. hud_, pictures_ and transactions_ must be
 * set before, and each window ends up hidden.
 */
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationWorkPlace.h"
#include "network/MapGasStationWorkplaceUpgradeInfo.h"
#include "network/MapWorkplaceStar.h"
#include "network/StationFacts.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouchArea.h"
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
using shift_scene::Panel;

namespace {

// Fits the 720 units of screen height: below the top bar of 64 and an edge of 12 there are 644
// left, and 632 keeps another 12 free at the bottom.
constexpr int kPanelHeight = 632;
// Two side windows, the 40 units left free above the upper one and a gap of 12 make up the panel's
// height: 290 + 290 + 40 + 12 = 632. Changing one of these numbers moves the gap.
constexpr int kSideHeight = 290;
// The upper side window starts below the next-goal line, which it would otherwise cut short.
constexpr float kBelowGoalLine = 40.0f;

// A row that SetGrid fills: a widget of the row's height and a grid.
GameObject& Row(std::string name, Transform& parent, const Vector2& at, int height) {
    UIWidget& row = Empty(std::move(name), &parent, Vector3(at, 0.0f)).AddComponent<UIWidget>();
    // Only the height is meant. The width merely repeats it as a start value: the workplace row
    // begins as 100 by 100 in a panel 420 wide.
    row.SetSize(height, height);
    row.gameObject().AddComponent<UIGrid>();
    return row.gameObject();
}

// A row hung under an element whose width changes: its height follows the anchors, its width is
// the row's own.
GameObject& RowUnder(Transform& parent, float top, float bottom) {
    // The height of 16 does not last, because the two anchors below set it anew. Both are tied to
    // the parent's bottom edge, so negative offsets lie under it: -24 and -42 give a row 18 high
    // that starts 24 below the parent.
    GameObject& row = Row("Stars", parent, Vector2(0.0f), 16);
    auto* widget = row.GetComponent<UIWidget>();
    widget->topAnchor = UIAnchor::At(0.0f, top);
    widget->bottomAnchor = UIAnchor::At(0.0f, bottom);
    return row;
}

// The button comes back without a click handler; each caller adds the one that closes its own
// window.
UIButton& CloseButton(Transform& window, const Vector2& at) {
    UIButton& close = Button("BtnClose", window, "X", at, 44, 44, shift_layout::kDeny);
    close.gameObject().tag = "CloseButton";
    return close;
}

// Always centred and 300 wide. The label is returned so that a caller can change its size or move
// it away from a close button.
UILabel& Title(Transform& window, std::string text, float y) {
    UILabel& title = Label("Title", window, std::move(text), 28, Vector2(0.0f, y), 300, 40, shift_layout::kText);
    title.bold = true;
    return title;
}

}  // namespace

// A star is two layers: the unlit picture as the base and the lit one over it, hidden at first.
// The picture names are copied into the factory, which may run long after this call.
Template MapSceneBuilder::StarTemplate() const {
    const std::string off = pictures_.starOff, on = pictures_.starOn;
    return Template{"Star", [off, on](Transform* parent) -> GameObject& {
                        UISprite& star = Panel("Star", *parent, 40, 40, Vector2(0.0f), Color::White());
                        star.spriteName = off;
                        UISprite& lit = Panel("Lit", star.transform(), 40, 40, Vector2(0.0f), Color::White());
                        lit.spriteName = on;
                        // Ties the lit layer to the base, so it follows when the star is given
                        // another size than 40, as in the low rows under the icons.
                        Fill(lit);
                        auto& alpha = lit.gameObject().AddComponent<TweenAlpha>();
                        alpha.from = 0.0f;
                        alpha.to = 1.0f;
                        alpha.duration = 0.35f;
                        // Both tweens are left disabled, so they do not play until something
                        // enables them. They last equally long, so the star is fully opaque just
                        // as it has shrunk from 1.8 to its normal size.
                        alpha.SetEnabled(false);
                        auto& scale = lit.gameObject().AddComponent<TweenScale>();
                        scale.from = Vector3(1.8f, 1.8f, 1.0f);
                        scale.to = Vector3(1.0f);
                        scale.duration = 0.35f;
                        scale.SetEnabled(false);
                        lit.gameObject().SetActive(false);
                        // Goes on the base and not on the lit layer, which has just been switched
                        // off; the component reaches that layer through enableStar.
                        auto& component = star.gameObject().AddComponent<MapWorkplaceStar>();
                        component.enableStar = lit.gameObject();
                        return star.gameObject();
                    }};
}

Template MapSceneBuilder::WorkplaceIconTemplate() const {
    // Made once and copied into the factory, so every icon gets the same star template without
    // needing the builder again.
    const Template star = StarTemplate();
    const std::string locked = pictures_.workplaceLocked;
    return Template{"Workplace", [star, locked](Transform* parent) -> GameObject& {
                        UISprite& face = Panel("Workplace", *parent, 80, 80, Vector2(0.0f), Color::White());
                        face.spriteName = locked;
                        GameObject& object = face.gameObject();
                        auto& icon = object.AddComponent<MapGasStationWorkPlace>();
                        object.AddComponent<UITouchArea>();
                        // The icon's whole face is the button, and the click goes to the component
                        // on the same object, so each icon answers for its own workplace.
                        object.AddComponent<UIButton>().onClick.Add(&icon, &MapGasStationWorkPlace::OpenUpgradeWorkplaceDialogWindow);
                        icon.workPlaceSpriteUI = face;
                        UISprite& worker = Panel("Worker", face.transform(), 80, 80, Vector2(0.0f), Color::White());
                        worker.spriteName.clear();
                        Fill(worker);
                        icon.workerSpriteUI = worker;
                        UISprite& brand = Panel("Brand", face.transform(), 20, 20, Vector2(0.0f), Color::White());
                        brand.spriteName.clear();
                        // Only the right and top edges are tied, each 6 units outside the face, so
                        // the small picture juts out over the upper right corner wherever that
                        // corner moves.
                        brand.rightAnchor = UIAnchor::At(1.0f, 6.0f);
                        brand.topAnchor = UIAnchor::At(1.0f, 6.0f);
                        icon.brandSpriteUI = brand;
                        UILabel& name = Label("Name", face.transform(), "", 16, Vector2(0.0f), 90, 20, shift_layout::kText);
                        // The name is tied to the face's width plus 24 on either side, 128 units
                        // for a face of 80, which gives long names room. It hangs from 2 to 22
                        // below the face, and the stars start at 24, so the two do not meet.
                        name.leftAnchor = UIAnchor::At(0.0f, -24.0f);
                        name.rightAnchor = UIAnchor::At(1.0f, 24.0f);
                        name.topAnchor = UIAnchor::At(0.0f, -2.0f);
                        name.bottomAnchor = UIAnchor::At(0.0f, -22.0f);
                        icon.workerNameLabel = name;
                        icon.parentStars = RowUnder(face.transform(), -24.0f, -42.0f);
                        icon.prefabStar = star;
                        return object;
                    }};
}

// A plain picture of a workplace for the before and after rows: unlike the workplace icon it has
// no button, brand or name. With no name in between, its stars start 4 units below the face
// instead of 24.
Template MapSceneBuilder::UpgradeItemTemplate() const {
    const Template star = StarTemplate();
    const std::string locked = pictures_.workplaceLocked;
    return Template{"UpgradeItem", [star, locked](Transform* parent) -> GameObject& {
                        UISprite& face = Panel("UpgradeItem", *parent, 70, 70, Vector2(0.0f), Color::White());
                        face.spriteName = locked;
                        auto& item = face.gameObject().AddComponent<MapGasStationWorkplaceUpgradeInfo>();
                        item.workplaceSpriteUI = face;
                        UISprite& worker = Panel("Worker", face.transform(), 70, 70, Vector2(0.0f), Color::White());
                        worker.spriteName.clear();
                        Fill(worker);
                        item.workerSpriteUI = worker;
                        item.parentStars = RowUnder(face.transform(), -4.0f, -18.0f);
                        item.prefabStar = star;
                        return face.gameObject();
                    }};
}

void MapSceneBuilder::BuildInfoPanel() {
    // This parent has no picture of its own and is not switched off here. The component lives on
    // it rather than on a window, so it stays active while all three windows are hidden.
    UIWidget& panel = GameObject::Create("InfoPanel", hud_).AddComponent<UIWidget>();
    panel.SetSize(kPanelWidth, kPanelHeight);
    // Only the right and top edges are tied, which keeps the panel in its corner at its own size;
    // its top lies 64 + 12 = 76 below the screen's.
    panel.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    panel.topAnchor = UIAnchor::At(1.0f, -static_cast<float>(kTopBarHeight) - kEdge);
    // Must come before the three builders at the end, since each of them dereferences upgradeInfo_
    // in its first line.
    upgradeInfo_ = &panel.gameObject().AddComponent<MapGasStationUpgradeInfo>();
    upgradeInfo_->Locked = pictures_.workplaceLocked;
    upgradeInfo_->Free = pictures_.workplaceFree;
    upgradeInfo_->Busy = pictures_.workplaceBusy;
    upgradeInfo_->starEnable = pictures_.starOn;
    // One template serves for both looks of a star, as the unlit base carries the lit layer inside
    // it.
    upgradeInfo_->prefabStarDisable = StarTemplate();
    BuildStationInfo(panel.transform());
    BuildStationUpgrade(panel.transform());
    BuildWorkerUpgrade(panel.transform());
}

void MapSceneBuilder::BuildStationInfo(Transform& panel) {
    MapGasStationUpgradeInfo& info = *upgradeInfo_;
    UISprite& window = Panel("StationInfo", panel, kPanelWidth, kPanelHeight, Vector2(0.0f), shift_layout::kPanel);
    Transform& w = window.transform();
    info.gasStationMainInfo = window.gameObject();
    UILabel& name = Title(w, "", 272.0f);
    name.fontSize = 32;
    info.gasStationNameLabel = name;
    // The title's box ends 150 right of the middle and this button begins at 178 - 22 = 156, so a
    // long station name does not run under it.
    CloseButton(w, Vector2(178.0f, 284.0f)).onClick.Add(&info, &MapGasStationUpgradeInfo::CloseGasStationInfo);
    info.gsStarsParent = Row("LevelStars", w, Vector2(0.0f, 222.0f), 36);

    // One line in three parts: the caption from -180 to 0, the price from 0 to 140 and the coin
    // from 147 to 173. The price is aligned right, so its last digit stays next to the coin
    // however long it is.
    info.nextLevelCaption = Label("NextLevelCaption", w, "Next level", 22, Vector2(-90.0f, 170.0f), 180, 32, shift_layout::kText,
                                  UITextAlignment::Left);
    UILabel& price = Label("UpgradePrice", w, "", 26, Vector2(70.0f, 170.0f), 140, 32, shift_layout::kMoney, UITextAlignment::Right);
    price.bold = true;
    info.upgradePriceLabel = price;
    UISprite& coin = Panel("Coin", w, 26, 26, Vector2(160.0f, 170.0f), Color::White());
    coin.spriteName = pictures_.coin;

    UIButton& upgrade = Button("BtnUpgrade", w, "Upgrade station", Vector2(0.0f, 115.0f), 300, 52, shift_layout::kAction);
    upgrade.onClick.Add(&info, &MapGasStationUpgradeInfo::OpenGasStationUpgradeWindow);
    info.upgradeButton = upgrade.gameObject();
    // The brand screen binds this button when it arrives.
    UIButton& brand = Button("BtnMakeBrand", w, "Create brand", Vector2(0.0f, 115.0f), 300, 52, shift_layout::kMoney);
    // It has the same place and size as the upgrade button, so only one of the two should show;
    // this one starts hidden.
    brand.gameObject().SetActive(false);
    info.makeBrandButton = brand.gameObject();

    Label("WorkplacesCaption", w, "Workplaces", 22, Vector2(0.0f, 60.0f), 380, 30, shift_layout::kText);
    // The row is only a container: the component receives it together with the template and can
    // fill it for whichever station is shown.
    info.workplaceParent = Row("Workplaces", w, Vector2(0.0f, -10.0f), 100);
    info.workplacePrefab = WorkplaceIconTemplate();
    Label("Hint", w, "Tap a workplace to hire or train its worker", 17, Vector2(0.0f, -120.0f), 390, 26,
          Color{0.75f, 0.78f, 0.82f});
    // What helps decide, under the workplaces; for a station for sale too.
    auto& facts = window.gameObject().AddComponent<StationFacts>();
    const Color factColour{0.86f, 0.88f, 0.92f};
    facts.locationLabel = Label("Location", w, "", 17, Vector2(0.0f, -150.0f), 390, 24, factColour);
    facts.incomeLabel = Label("Income", w, "", 17, Vector2(0.0f, -174.0f), 390, 24, factColour);
    facts.nextIncomeLabel = Label("NextIncome", w, "", 17, Vector2(0.0f, -198.0f), 390, 24, factColour);
    facts.boxLabel = Label("MoneyBox", w, "", 17, Vector2(0.0f, -222.0f), 390, 24, factColour);
    BuildShiftStart(w);
    // Hidden only after its contents are in place, the shift start included; info keeps the
    // reference that can show it again.
    window.gameObject().SetActive(false);
}

void MapSceneBuilder::BuildStationUpgrade(Transform& panel) {
    MapGasStationUpgradeInfo& info = *upgradeInfo_;
    // Positions count from the panel's middle: -(420 + 400) / 2 - 12 = -422. The window's right
    // edge is then at -222, 12 units left of the panel's edge at -210.
    const float x = -(kPanelWidth + kSideWindowWidth) / 2.0f - kEdge;
    // Vertically the middle is (632 - 290) / 2 - 40 = 131, so the window spans 276 down to -14.
    // The worker window begins at -26, which lets both be open at once.
    UISprite& window = Panel("StationUpgrade", panel, kSideWindowWidth, kSideHeight,
                             Vector2(x, (kPanelHeight - kSideHeight) / 2.0f - kBelowGoalLine), shift_layout::kPanel);
    Transform& w = window.transform();
    info.gasStationUpgradeInfo = window.gameObject();
    // Left of the close button, with room to spare.
    UILabel& title = Title(w, "Next station level", 112.0f);
    // Moved 24 to the left, the title's box ends at 126 while the close button begins at 146.
    // Centred, it would end at 150 and reach under the button.
    title.transform().SetLocalPosition(Vector3(-24.0f, 112.0f, 0.0f));
    title.fontSize = 26;
    CloseButton(w, Vector2(168.0f, 117.0f)).onClick.Add(&info, &MapGasStationUpgradeInfo::CloseGasStationUpgradeWindow);
    Label("NowCaption", w, "Now", 20, Vector2(-160.0f, 60.0f), 70, 28, shift_layout::kText, UITextAlignment::Left);
    info.gsCurrentLevelParent = Row("NowRow", w, Vector2(30.0f, 60.0f), 70);
    Label("AfterCaption", w, "After", 20, Vector2(-160.0f, -40.0f), 70, 28, shift_layout::kText, UITextAlignment::Left);
    info.gsNextLevelParent = Row("AfterRow", w, Vector2(30.0f, -40.0f), 70);
    // Both rows draw on this one template, so the levels now and after are shown alike and can be
    // compared.
    info.gsUpgradeWorkplacePrefab = UpgradeItemTemplate();
    UIButton& buy = Button("BtnBuyUpgrade", w, "Upgrade", Vector2(0.0f, -112.0f), 240, 48, shift_layout::kSuccess);
    // Buying goes to transactions_, while opening and closing windows goes to info. The pointer is
    // bound at this moment, so it must already be set.
    buy.onClick.Add(transactions_, &MapGasStationTransactions::OpenUpgradeGasStationDialogWindow);
    window.gameObject().SetActive(false);
}

void MapSceneBuilder::BuildWorkerUpgrade(Transform& panel) {
    MapGasStationUpgradeInfo& info = *upgradeInfo_;
    const float x = -(kPanelWidth + kSideWindowWidth) / 2.0f - kEdge;
    UISprite& window = Panel("WorkerUpgrade", panel, kSideWindowWidth, kSideHeight,
                             Vector2(x, -(kPanelHeight - kSideHeight) / 2.0f), shift_layout::kPanel);
    Transform& w = window.transform();
    info.workplaceUpgradeInfo = window.gameObject();
    Title(w, "Worker", 112.0f);
    CloseButton(w, Vector2(168.0f, 117.0f)).onClick.Add(&info, &MapGasStationUpgradeInfo::CloseWorkplaceUpgradeInfo);
    Label("PriceCaption", w, "Price", 22, Vector2(-70.0f, 72.0f), 100, 30, shift_layout::kText);
    UILabel& price = Label("WorkerPrice", w, "", 26, Vector2(50.0f, 72.0f), 140, 30, shift_layout::kMoney);
    price.bold = true;
    info.workerUpgradePriceLabel = price;
    // Describes one column of the comparison. The pointers to members say which fields of
    // MapGasStationUpgradeInfo receive the widgets, so a single loop builds both columns and they
    // cannot drift apart in layout.
    struct Column {
        const char* name;
        float x;
        Ref<UISprite> MapGasStationUpgradeInfo::*picture;
        Ref<UILabel> MapGasStationUpgradeInfo::*efficiency;
        Ref<GameObject> MapGasStationUpgradeInfo::*stars;
        Ref<UILabel> MapGasStationUpgradeInfo::*income;
    };
    const Column columns[] = {
        {"Now", -100.0f, &MapGasStationUpgradeInfo::workerCurrentLevel, &MapGasStationUpgradeInfo::efficiencyCurrentLevel,
         &MapGasStationUpgradeInfo::workerStarsParentCurrentLevel, &MapGasStationUpgradeInfo::incomeCurrentLevel},
        {"After", 100.0f, &MapGasStationUpgradeInfo::workerNextLevel, &MapGasStationUpgradeInfo::efficiencyNextLevel,
         &MapGasStationUpgradeInfo::workerStarsParentNextLevel, &MapGasStationUpgradeInfo::incomeNextLevel},
    };
    for (const Column& column : columns) {
        // A std::string is needed for the names below, because a plain const char* cannot be
        // joined to a literal with +.
        const std::string name = column.name;
        UISprite& picture = Panel(name + "Worker", w, 80, 80, Vector2(column.x, 12.0f), Color::White());
        picture.spriteName.clear();
        // The dot binds tighter than .*, so this reads info.*(column.picture): for "Now" it sets
        // info.workerCurrentLevel, for "After" info.workerNextLevel.
        info.*column.picture = picture;
        info.*column.efficiency = Label(name + "Efficiency", w, "", 22, Vector2(column.x, -42.0f), 150, 28, shift_layout::kText);
        info.*column.stars = Row(name + "Stars", w, Vector2(column.x, -68.0f), 20);
        info.*column.income = Label(name + "Income", w, "", 16, Vector2(column.x, -92.0f), 150, 22, shift_layout::kMoney);
    }
    Label("Arrow", w, ">", 40, Vector2(0.0f, 12.0f), 40, 50, shift_layout::kMoney).bold = true;
    // Between the two columns, what their figures are.
    const Color caption{0.75f, 0.78f, 0.82f};
    // These captions share the heights of the efficiency and income labels, -42 and -92; if a row
    // in the loop moves, its caption has to move with it.
    Label("SkillCaption", w, "skill", 16, Vector2(0.0f, -42.0f), 60, 22, caption);
    Label("IncomeCaption", w, "income", 16, Vector2(0.0f, -92.0f), 60, 22, caption);
    // A tight fit: the button spans -104 to -144, between the income labels, which end at -103,
    // and the window's bottom edge at -145. A taller button would overlap one of them.
    UIButton& hire = Button("BtnHire", w, "Hire / train", Vector2(0.0f, -124.0f), 240, 40, shift_layout::kSuccess);
    hire.onClick.Add(transactions_, &MapGasStationTransactions::OpenUpgradeWorkPlaceDialogWindow);
    window.gameObject().SetActive(false);
}

}  // namespace forecourt
