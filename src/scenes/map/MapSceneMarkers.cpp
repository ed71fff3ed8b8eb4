/*
 * Fills the city with one marker for each entry of sites_ and lists them in selection_.
 * BuildMarker makes the pin with its MapGasStation, then three helpers hang labels, an information
 * window and a money box on that pin and store references to them in the components. Positions and
 * money figures come from sites_ and names from stations_, both read with the same index. city_,
 * selection_, dialogs_ and pictures_ must be ready before BuildMarkers runs, and the callout comes
 * last because it needs a finished first marker.
 */
#include "network/CollectEffect.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIRoot.h"
#include "scenes/map/FirstStartCallout.h"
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

// Gives all widgets of the tree one depth, which wipes out differences set earlier inside it.
// Widgets added after the call are not reached, so callers run it once the subtree is complete.
void SetDepthOfTree(GameObject& object, int depth) {
    for (UIWidget* widget : object.GetComponentsInChildren<UIWidget>(true)) widget->depth = depth;
}

// Grows and shrinks for ever: the coins of a box that still fills.
void Pulse(GameObject& object) {
    auto& tween = object.AddComponent<TweenScale>();
    tween.from = Vector3(1.0f);
    tween.to = Vector3(1.18f, 1.18f, 1.0f);
    tween.duration = 0.6f;
    // Each end starts the way back: after a forward run playingForward() is true, so Play(false)
    // follows, then Play(true). One full beat takes 1.2 seconds, and a coin of 30 units swells to
    // 35.4.
    tween.onFinished.Add(tween, [&tween] { tween.Play(!tween.playingForward()); });
}

}  // namespace

// Markers are appended in index order, so, as long as the list was empty before, place i in
// gasStationsOnMap belongs to sites_[i] and front() is station 0.
void MapSceneBuilder::BuildMarkers() {
    // One marker for each station, where the station data puts it: the two lists cannot differ.
    for (int i = 0; i < static_cast<int>(sites_.size()); ++i) selection_->gasStationsOnMap.emplace_back(BuildMarker(i, *city_));
    // front() on an empty list is undefined, so station data without entries simply gets no
    // callout.
    if (!selection_->gasStationsOnMap.empty()) BuildFirstStartCallout(*selection_->gasStationsOnMap.front());
}

// Over the station every new game owns (station 0), so it pans and zooms with it.
void MapSceneBuilder::BuildFirstStartCallout(MapGasStation& marker) {
    Transform& pin = marker.transform();
    // Drawn at 104 units, the glow swings between about 83 and 146 as the tween scales it from 0.8
    // to 1.4.
    UISprite& pulse = Picture("FirstStartPulse", pin, pictures_.glow, kPinSize + 40, Vector2(0.0f, 4.0f));
    pulse.color = kGlow;
    auto& grow = pulse.gameObject().AddComponent<TweenScale>();
    grow.from = Vector3(0.8f, 0.8f, 1.0f);
    grow.to = Vector3(1.4f, 1.4f, 1.0f);
    grow.duration = 0.7f;
    grow.onFinished.Add(grow, [&grow] { grow.Play(!grow.playingForward()); });
    UISprite& callout = Panel("FirstStartCallout", pin, 440, 44, Vector2(0.0f, 140.0f), shift_layout::kMoney);
    Label("Text", callout.transform(), FirstStartCallout::kText, 20, Vector2(0.0f), 430, 36, kMarkerText).bold = true;
    // The arrow's middle is 104 above the pin (140 - 36), so its box reaches down to 88, just over
    // the money bubble, whose top edge is at 64 + 23 = 87.
    Label("Arrow", callout.transform(), "v", 28, Vector2(0.0f, -36.0f), 40, 32, shift_layout::kMoney).bold = true;
    // Over the neighbouring markers' labels, under an open information window.
    SetDepthOfTree(callout.gameObject(), 9);
    // The component gets the callout and the pulse as separate objects because the pulse hangs on
    // the pin, not inside the callout.
    auto& guide = marker.gameObject().AddComponent<FirstStartCallout>();
    guide.callout = callout.gameObject();
    guide.pulse = pulse.gameObject();
    guide.map = city_->gameObject();
}

// The factory can run long after this call, so it holds its own copy of the picture name and does
// not depend on the builder still being there.
Template MapSceneBuilder::MarkerWorkplaceTemplate() const {
    const std::string free = pictures_.workplaceFree;
    return Template{"MarkerWorkplace", [free](Transform* parent) -> GameObject& {
                        UISprite& icon = Panel("MarkerWorkplace", *parent, 36, 36, Vector2(0.0f), Color::White());
                        icon.spriteName = free;
                        icon.SetKeepAspectRatio(AspectRatioSource::BasedOnWidth);
                        return icon.gameObject();
                    }};
}

// The index must be valid for sites_ and stations_ alike, since operator[] does not check it. The
// returned reference is to a component of the new object under the city.
MapGasStation& MapSceneBuilder::BuildMarker(int index, Transform& city) {
    UISprite& pin = Picture("Station " + std::to_string(index), city, pictures_.pinForSale, kPinSize,
                            sites_[static_cast<std::size_t>(index)].marker);
    GameObject& object = pin.gameObject();
    auto& marker = object.AddComponent<MapGasStation>();
    object.AddComponent<UIButton>().onClick.Add(&marker, &MapGasStation::SelectThisGasStation);
    // The pin begins as a station for sale: its first picture is the same one that iconLock holds.
    marker.stateIcon = pin;
    marker.iconLock = pictures_.pinForSale;
    marker.iconOpen = pictures_.pinOpen;
    marker.workplaceFree = pictures_.workplaceFree;
    marker.workplaceBusy = pictures_.workplaceBusy;
    marker.prefabWorkplace = MarkerWorkplaceTemplate();

    // Same size and place as the pin and one depth higher, so when shown it lies right over the
    // state icon.
    UISprite& brandPin = Picture("BrandPin", pin.transform(), pictures_.pinBrand, kPinSize, Vector2(0.0f));
    brandPin.depth = pin.depth + 1;
    brandPin.gameObject().SetActive(false);
    marker.brandPin = brandPin;

    UISprite& glow = Picture("Backlight", pin.transform(), pictures_.glow, kPinSize + 40, Vector2(0.0f, 4.0f));
    glow.color = kGlow;
    glow.gameObject().SetActive(false);
    marker.backlight = glow.gameObject();

    BuildMarkerLabels(marker, index);
    BuildInformationWindow(marker);
    BuildMoneyBox(marker, index);
    return marker;
}

void MapSceneBuilder::BuildMarkerLabels(MapGasStation& marker, int index) {
    Transform& pin = marker.transform();
    const std::string& name = stations_[static_cast<std::size_t>(index)].name;
    // The plate is 190 wide and the label 182, which leaves 4 units free on either side of the
    // name.
    UISprite& plate = Panel("NamePlate", pin, kMarkerLabelWidth - 40, 34, Vector2(0.0f, -50.0f), Color{1.0f, 1.0f, 1.0f, 0.85f});
    UILabel& label = Label("Name", plate.transform(), name, 24, Vector2(0.0f), kMarkerLabelWidth - 48, 32, kMarkerText);
    label.bold = true;
    marker.nameLabel = label;

    // Under the name: the buy price while for sale, the workplace row once owned.
    UISprite& tag = Panel("ForSale", pin, 150, 32, Vector2(0.0f, -86.0f), Color{0.12f, 0.14f, 0.19f, 0.85f});
    // In the tag's 150 units the coin covers -68 to -44 and the price box -43 to 67, so even a
    // price that fills its box does not touch the coin.
    Picture("Coin", tag.transform(), pictures_.coin, 24, Vector2(-56.0f, 0.0f));
    UILabel& price = Label("Price", tag.transform(), "", 22, Vector2(12.0f, 0.0f), 110, 30, shift_layout::kMoney);
    price.bold = true;
    marker.priceLabel = price;
    marker.forSaleTag = tag.gameObject();

    // Exactly on the price tag's spot, so showing both at once would put one over the other. Five
    // cells of 40 fill the 200 units.
    UIWidget& row = Empty("Workplaces", &pin, Vector3(0.0f, -86.0f, 0.0f)).AddComponent<UIWidget>();
    row.SetSize(kWorkplaceRowWidth, 40);
    marker.gridWorkplaces = row.gameObject().AddComponent<UIGrid>();
}

void MapSceneBuilder::BuildInformationWindow(MapGasStation& marker) {
    // The offset of 245 puts the window's left edge at 245 - 115 = 130, clear of the name plate,
    // which ends 95 to the right of the pin's middle.
    UISprite& window = Panel("InformationWindow", marker.transform(), 230, 120, kInfoWindowOffset, shift_layout::kPanel);
    marker.informationWindow = window.gameObject();

    // A station for sale can be looked at before it is bought: what it would earn, where it stands.
    GameObject& forSale = Empty("LockStateInfo", &window.transform(), Vector3(0.0f));
    Label("Caption", forSale.transform(), "For sale", 22, Vector2(0.0f, 34.0f), 210, 30, shift_layout::kText);
    UIButton& buy = Button("BtnBuy", forSale.transform(), "Buy", Vector2(-45.0f, -20.0f), 100, 52, shift_layout::kSuccess);
    buy.onClick.Add(&marker, &MapGasStation::OpenBuyGasStationDialogWindow);
    UIButton& look = Button("BtnInfo", forSale.transform(), "Info", Vector2(55.0f, -20.0f), 90, 52, shift_layout::kAction);
    look.onClick.Add(&marker, &MapGasStation::OpenGasStationInfo);
    // Both state groups are built in the same place in the window, and the marker gets a reference
    // to each so that one can be shown while the other is hidden.
    marker.lockStateInfo = forSale;

    GameObject& owned = Empty("OpenStateInfo", &window.transform(), Vector3(0.0f));
    Label("Caption", owned.transform(), "Your station", 22, Vector2(0.0f, 34.0f), 210, 30, shift_layout::kText);
    UIButton& info = Button("BtnInfo", owned.transform(), "Station info", Vector2(0.0f, -20.0f), 190, 52,
                            shift_layout::kAction);
    info.onClick.Add(&marker, &MapGasStation::OpenGasStationInfo);
    marker.openStateInfo = owned;
    // Without it the window had no way to close but a second tap on its pin, and Escape, which
    // closes by the close buttons, could neither close it nor reach the pause menu past it.
    UIButton& close = Button("BtnClose", window.transform(), "X", Vector2(100.0f, 45.0f), 30, 30, shift_layout::kDeny);
    // The tag sets a close button apart from other buttons. The CloseButton helper of the panel
    // windows uses the same text, so the two must change together.
    close.gameObject().tag = "CloseButton";
    close.onClick.Add(&marker, &MapGasStation::CloseInformationWindow);
    // The window opens over its neighbours.
    SetDepthOfTree(window.gameObject(), 10);
}

void MapSceneBuilder::BuildMoneyBox(MapGasStation& marker, int index) {
    // The component sits on the marker and not on the bubble, so switching the bubble off at the
    // end leaves the money box itself active.
    auto& box = marker.gameObject().AddComponent<MapMoneyBox>();
    box.avgFuelPrice = sites_[static_cast<std::size_t>(index)].avgFuelPrice;
    box.maxMoney = sites_[static_cast<std::size_t>(index)].maxMoney;

    UISprite& bubble = Panel("MoneyBox", marker.transform(), 130, 46, Vector2(0.0f, 64.0f), Color{1.0f, 1.0f, 1.0f, 0.95f});
    // The effect first: it reads the amount the box is about to pay.
    auto& effect = bubble.gameObject().AddComponent<CollectEffect>();
    effect.box = box;
    effect.source = bubble;
    // Taken from the dialogs' object, so dialogs_ has to exist before the markers are built.
    effect.layer = dialogs_->gameObject().GetComponent<UIRoot>();
    effect.coinPicture = pictures_.coin;
    UIButton& collect = bubble.gameObject().AddComponent<UIButton>();
    // Play must stay ahead of CollectMoney in this list, or it would find the box already paid
    // out.
    collect.onClick.Add(&effect, &CollectEffect::Play);
    collect.onClick.Add(&box, &MapMoneyBox::CollectMoney);
    box.moneyBox = bubble.gameObject();

    // Shares its place and size with the Full picture: they are two states of one icon, and the
    // box gets a reference to each.
    UISprite& coin = Picture("Coins", bubble.transform(), pictures_.coin, 30, Vector2(-44.0f, 3.0f));
    Pulse(coin.gameObject());
    box.coinAnimations = coin.gameObject();
    UISprite& full = Picture("Full", bubble.transform(), pictures_.fullIcon, 30, Vector2(-44.0f, 3.0f));
    // A tag on the bubble's corner says it in words, not only by the red mark.
    UISprite& tag = Panel("FullTag", full.transform(), 64, 22, Vector2(84.0f, 30.0f), shift_layout::kDeny);
    Label("Text", tag.transform(), "FULL", 16, Vector2(0.0f), 60, 20, Color::White()).bold = true;
    // Hides the FULL tag too, since that is a child of this picture.
    full.gameObject().SetActive(false);
    box.moneyMaxIndicator = full.gameObject();

    UILabel& amount = Label("Amount", bubble.transform(), "0", 24, Vector2(16.0f, 4.0f), 90, 30, kMarkerText,
                            UITextAlignment::Right);
    amount.bold = true;
    box.moneyLabel = amount;
    Panel("BarBack", bubble.transform(), 116, 6, Vector2(0.0f, -16.0f), Color{0.80f, 0.82f, 0.85f});
    // Same rectangle as the grey bar behind it, so a full bar hides the grey completely.
    UISprite& bar = Panel("Bar", bubble.transform(), 116, 6, Vector2(0.0f, -16.0f), shift_layout::kMoney);
    box.fillBar = bar;
    // Starts hidden; the box keeps its own reference in moneyBox and can bring it back.
    bubble.gameObject().SetActive(false);
}

}  // namespace forecourt
