/*
 * Builds the map's reward buttons, the wallet's dialogs and the ads object in code, and wires
 * their fields and clicks to the components that run them. MapRewardsBuilder::Build() goes step by
 * step, and its members carry pointers from one step to the next, so the order counts: the casino
 * takes over the timed rewards, and the wheel button needs the casino. Small makers create sprites
 * and labels with depths counted from the bottom of their own panel. RaiseDepth then lifts a
 * finished panel into its layer, so it has to follow the panel's last widget. BuildAdsFacade
 * stands apart from the builder and takes its settings from two files.
 */
#include "scenes/map/MapRewards.h"

#include <filesystem>

#include "ads/AdUnitSettings.h"
#include "ads/AdsManager.h"
#include "ads/MediationAdsProvider.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"
#include "rewards/VideoRewardText.h"
#include "shell/HoverHint.h"
#include "scenes/map/MapRewardsBuilder.h"
#include "scenes/map/MapRewardsLayout.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {

using namespace map_rewards;

namespace map_rewards {

// Makes a child object with one sprite and returns the sprite, so a caller can set the depth right
// on the call. Depth is not set here: a caller that leaves it out gets the widget's own default.
UISprite& SpriteOf(std::string name, Transform& parent, const std::string& picture, int width, int height, const Vector2& at,
                 const Color& color) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.transform().SetLocalPosition(Vector3(at, 0.0f));
    UISprite& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = picture;
    sprite.SetSize(width, height);
    sprite.color = color;
    return sprite;
}

UILabel& Text(std::string name, Transform& parent, std::string text, int fontSize, const Vector2& at, int width,
              const Color& color, bool bold, UITextAlignment alignment) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.transform().SetLocalPosition(Vector3(at, 0.0f));
    UILabel& label = object.AddComponent<UILabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    // The box is 14 higher than the font size, so an 18-point label is 32 high; the width comes
    // from the caller.
    label.SetSize(width, fontSize + 14);
    label.color = color;
    label.bold = bold;
    label.alignment = alignment;
    return label;
}

GameObject& Overlay(std::string name, Transform& parent) {
    GameObject& root = GameObject::Create(std::move(name), &parent);
    // The dim layer is a sibling of what it lies under, not its parent: alpha passes down the tree.
    shift_scene::ModalBackdrop("Dim", root.transform(), kDim);
    return root;
}

// Adds to the depths instead of setting them, so the order inside a panel stays as it was built:
// with base 40, a panel at 1, its title at 2 and a caption at 3 become 41, 42 and 43. A second
// call on the same tree lifts it twice, and a widget made after the call keeps its low depth.
void RaiseDepth(GameObject& root, int base) {
    for (UIWidget* widget : root.GetComponentsInChildren<UIWidget>(true)) widget->depth += base;
}

}  // namespace map_rewards

// What a top-bar chip is, under it, while the pointer or the focus ring is on it.
void AddHint(UIButton& button, const std::string& text) {
    constexpr int kHintDepth = 60;  // over the map and its markers, under the dialogs' notice
    UISprite& hint = SpriteOf("Hint", button.transform(), UISprite::kPlainPicture, 330, 34, Vector2(0.0f, -48.0f),
                              shift_layout::kPanel);
    // A final depth, since no RaiseDepth runs over the top-bar buttons here. The text needs its
    // own, one higher, because depth is not counted from the parent.
    hint.depth = kHintDepth;
    Text("Text", hint.transform(), text, 16, Vector2(0.0f), 320, shift_layout::kText).depth = kHintDepth + 1;
    hint.gameObject().SetActive(false);
    auto& hover = button.gameObject().AddComponent<HoverHint>();
    hover.target = button;
    hover.hint = hint.gameObject();
}

// The builder lives only for this call. The pointers returned lead to components in the scene, and
// whatever has to run later, such as the making of the spinning wheel, must hold its own copies
// and not point back into the builder.
MapRewards BuildMapRewards(const MapRewardSlots& slots) { return MapRewardsBuilder(slots).Build(); }

// Keep this order. BuildCasino copies result_.freeReward and result_.videoReward, which
// BuildTimedRewards fills, and BuildWheelButton uses result_.casino, spinChip_ and
// freeSpinButton_, which BuildCasino leaves behind. The wallet and the dialogs layer must be set,
// as they are used without a check; the three button slots may be null.
MapRewards MapRewardsBuilder::Build() {
    RewardedVideoController& wallet = *slots_.wallet;
    // The same constants go into the top bar's texts, so the amounts shown and those given to the
    // wallet change together.
    wallet.freeRewardAmount = kFreeRewardAmount;
    wallet.videoRewardAmount = kVideoRewardAmount;
    BuildRewardDialogs();
    BuildLockDialogs();
    BuildTimedRewards();
    BuildCasino();
    BuildWheelButton();
    return result_;
}

// ---------------------------------------------------------------- top bar

MapRewardsBuilder::TopButton MapRewardsBuilder::BuildTopButton(Transform& slot, const std::string& name,
                                                               const std::string& picture, const Color& iconColor,
                                                               const std::string& readyText) {
    // As wide as the slot the bar leaves.
    const UIWidget* room = slot.gameObject().GetComponent<UIWidget>();
    // A slot without a widget has no width to read, so the button falls back to a fixed one.
    const int width = room ? room->width() : kTopButtonWidth;
    const float half = width / 2.0f;
    UISprite& face = SpriteOf(name, slot, "button", width, kTopButtonHeight, Vector2(0.0f), kButton);
    UIButton& button = face.gameObject().AddComponent<UIButton>();
    Transform& f = face.transform();
    SpriteOf("Icon", f, picture, 26, 26, Vector2(-half + 20.0f, 3.0f), iconColor).depth = 1;
    const Vector2 textAt{13.0f, 3.0f};
    // The text is narrower than the button and sits right of its middle to leave room for the
    // icon: at width 130 the icon is centred at -45 and the text, 94 wide, at 13.
    const int textWidth = width - 36;
    UILabel& timer = Text("Timer", f, "", 18, textAt, textWidth, shift_layout::kText, true);
    timer.depth = 1;
    UISprite& track = SpriteOf("Track", f, UISprite::kPlainPicture, width - 20, 5, Vector2(0.0f, -19.0f), Color{1, 1, 1, 0.15f});
    track.depth = 1;
    // Same place and size as the track but one depth higher, so the track shows wherever the fill
    // does not reach. It starts empty.
    UISprite& fill = SpriteOf("Fill", f, UISprite::kPlainPicture, width - 20, 5, Vector2(0.0f, -19.0f), kWaiting);
    fill.depth = 2;
    fill.SetFillAmount(0.0f);
    // Shown while the reward can be claimed: an amber dot, and for a video the amount to win.
    GameObject& effect = GameObject::Create("Ready", &f);
    SpriteOf("Dot", effect.transform(), "circle", 16, 16, Vector2(half - 7.0f, 20.0f), shift_layout::kMoney).depth = 3;
    // Takes the timer's place and size at a higher depth. An empty readyText makes no label at
    // all, so code that looks for this child by name has to expect null.
    if (!readyText.empty()) Text("Text", effect.transform(), readyText, 18, textAt, textWidth, shift_layout::kMoney, true).depth = 3;
    return {&button, &fill, &timer, &effect};
}

void MapRewardsBuilder::BuildTimedRewards() {
    struct Reward {
        Transform* slot;
        const char* name;
        int index;
        TypeOfReward type;
        const char* picture;
        Color iconColor;
        std::string readyText;
        // Address of the result_ field that receives the finished item, which lets one loop serve
        // both rewards.
        TimeBasedItem** made;
    };
    const Reward rewards[] = {
        {slots_.freeRewardSlot, "BtnFreeReward", kFreeRewardIndex, TypeOfReward::Free, "icon_coin", shift_layout::kMoney, "",
         &result_.freeReward},
        {slots_.videoRewardSlot, "BtnVideoReward", kVideoRewardIndex, TypeOfReward::Video, "icon_plus", shift_layout::kAction,
         "+" + std::to_string(kVideoRewardAmount), &result_.videoReward},
    };
    for (const Reward& r : rewards) {
        // A missing slot skips the reward and leaves its result_ field null, and that null is what
        // BuildCasino later passes on.
        if (!r.slot) continue;
        TopButton top = BuildTopButton(*r.slot, r.name, r.picture, r.iconColor, r.readyText);
        TimeBasedItem& item = top.button->gameObject().AddComponent<TimeBasedItem>();
        item.itemIndex = r.index;
        item.timeBetweenOperations = kRewardInterval;
        item.rewardType = r.type;
        // A new player finds every reward ready; after the first claim the wait is stored.
        item.available = true;
        item.timeIndicator = top.indicator;
        item.availableEffect = top.effect;
        item.timerLabel = top.timer;
        item.waitName = r.type == TypeOfReward::Free ? "free reward" : "video reward";
        // Only the video reward has a ready text whose label another component looks after. It is
        // found by the name BuildTopButton gives it.
        if (r.type == TypeOfReward::Video)
            if (Transform* text = top.effect->transform().Find("Text"))
                top.button->gameObject().AddComponent<VideoRewardText>().label = text->gameObject().GetComponent<UILabel>();
        top.button->onClick.Add(&item, &TimeBasedItem::ShowUserDialog);
        // The words "every hour" are fixed text and not worked out from kRewardInterval, so a
        // change to the interval needs a change here as well.
        AddHint(*top.button, r.type == TypeOfReward::Free
                                 ? "Free coins: " + std::to_string(kFreeRewardAmount) + " every hour"
                                 : "Video reward: watch a short video for coins");
        *r.made = &item;
    }
}

// ---------------------------------------------------------------- wallet dialogs

MapRewardsBuilder::Dialog MapRewardsBuilder::BuildDialog(const std::string& name, const std::string& title, int height) {
    constexpr int kWidth = 520;
    GameObject& root = Overlay(name, *slots_.dialogs);
    UISprite& panel = SpriteOf("Panel", root.transform(), "panel", kWidth, height, Vector2(0.0f), shift_layout::kPanel);
    panel.depth = 1;
    // Placed from the top edge, so dialogs of different heights look alike: at height 300 the
    // title is at 106, at height 320 at 116.
    Text("Title", panel.transform(), title, 32, Vector2(0.0f, height / 2.0f - 44.0f), kWidth - 100, shift_layout::kText, true).depth = 2;
    UIButton& close = CloseButton(panel.transform(), kWidth, height);
    // These pointers serve to fill and wire the dialog while it is being built; what has to be
    // opened later is the root, which callers store in a component's field.
    return {&root, &panel.transform(), &close};
}

UIButton& MapRewardsBuilder::DialogButton(Transform& panel, const std::string& name, const std::string& caption,
                                          const Color& color, const Vector2& at) {
    UISprite& face = SpriteOf(name, panel, "button", 240, 60, at, color);
    face.depth = 2;
    Text("Caption", face.transform(), caption, 26, Vector2(0.0f), 230, shift_layout::kText, true).depth = 3;
    return face.gameObject().AddComponent<UIButton>();
}

UIButton& MapRewardsBuilder::CloseButton(Transform& panel, int panelWidth, int panelHeight) {
    // The centre lies 34 in from the right and top edges, which leaves 12 around the circle of 44.
    // On a panel of 520 by 300 that is (226, 116).
    UISprite& close = SpriteOf("BtnClose", panel, "circle", 44, 44,
                             Vector2(panelWidth / 2.0f - 34.0f, panelHeight / 2.0f - 34.0f), shift_layout::kDeny);
    close.depth = 2;
    SpriteOf("Cross", close.transform(), "icon_cross", 24, 24, Vector2(0.0f), shift_layout::kText).depth = 3;
    close.gameObject().tag = "CloseButton";
    return close.gameObject().AddComponent<UIButton>();
}

UILabel& MapRewardsBuilder::AmountRow(Transform& panel, const Vector2& at) {
    SpriteOf("Coin", panel, "icon_coin", 44, 44, at + Vector2(-70.0f, 0.0f), shift_layout::kMoney).depth = 2;
    // Left-aligned, so the number starts at the same distance from the coin however many digits it
    // has. It is empty until the component that gets the label fills it.
    UILabel& amount = Text("Amount", panel, "", 40, at + Vector2(30.0f, 0.0f), 180, shift_layout::kMoney, true,
                           UITextAlignment::Left);
    amount.depth = 2;
    return amount;
}

void MapRewardsBuilder::BuildRewardDialogs() {
    RewardedVideoController& wallet = *slots_.wallet;
    const Dialog free = BuildDialog("FreeRewardDialog", "Free reward", 300);
    wallet.rewardDialogUIFree = free.root;
    wallet.rewardAmountLabelFree = AmountRow(*free.panel, Vector2(0.0f, 10.0f));
    // Both reward dialogs call the same two wallet methods, and the click passes nothing that
    // tells which dialog was answered.
    Answers(free, "BtnClaim", "Claim", shift_layout::kSuccess, -95.0f, &wallet, &RewardedVideoController::RewardDialogYes, &RewardedVideoController::CloseRewardDialog);
    // Comes after Answers, since the accept button and its caption must exist to be lifted with
    // the rest.
    Finish(free);

    const Dialog video = BuildDialog("VideoRewardDialog", "Watch a video", 320);
    wallet.rewardDialogUI = video.root;
    Text("Line", *video.panel, "Watch the whole video to get", 22, Vector2(0.0f, 60.0f), 460, kWaiting).depth = 2;
    wallet.rewardAmountLabel = AmountRow(*video.panel, Vector2(0.0f, 5.0f));
    Answers(video, "BtnWatch", "Watch", shift_layout::kAction, -100.0f, &wallet, &RewardedVideoController::RewardDialogYes, &RewardedVideoController::CloseRewardDialog);
    Finish(video);
}

void MapRewardsBuilder::BuildLockDialogs() {
    RewardedVideoController& wallet = *slots_.wallet;
    const Dialog simple = BuildDialog("SimpleLockDialog", "Unlock with a video", 300);
    wallet.simpleLockDialogUI = simple.root;
    Text("Line", *simple.panel, "Watch a whole video to unlock this skin", 22, Vector2(0.0f, 20.0f), 460, kWaiting).depth = 2;
    Answers(simple, "BtnWatch", "Watch", shift_layout::kAction, -90.0f, &wallet, &RewardedVideoController::SimpleLockDialogYes, &RewardedVideoController::CloseSimpleLockDialog);
    Finish(simple);

    const Dialog shop = BuildDialog("ShopLockDialog", "Buy this skin", 320);
    wallet.shopLockDialogUI = shop.root;
    wallet.currentLockItemPriceLabel = AmountRow(*shop.panel, Vector2(0.0f, 20.0f));
    UILabel& debit = Text("Debit", *shop.panel, "", 22, Vector2(0.0f, -30.0f), 300, shift_layout::kDeny, true);
    debit.depth = 2;
    // The price above and this line are separate labels with separate wallet fields; both start
    // empty.
    wallet.buyPriceLabel = debit;
    // The multiplier badge: the reward multiplier that goes with the item in the dialog.
    UISprite& badge = SpriteOf("MultiplierBadge", *shop.panel, "pill", 90, 34, Vector2(-180.0f, 110.0f), shift_layout::kMoney);
    badge.depth = 2;
    UILabel& multiplier = Text("Multiplier", badge.transform(), "", 20, Vector2(0.0f), 84, shift_layout::kPanel, true);
    multiplier.depth = 3;
    wallet.multiplierLabel = multiplier;
    // Hidden on its own, apart from the dialog: showing the dialog's root does not bring the badge
    // up until the badge itself is switched on.
    badge.gameObject().SetActive(false);
    Answers(shop, "BtnBuy", "Buy", shift_layout::kSuccess, -100.0f, &wallet, &RewardedVideoController::ShopLockDialogYes, &RewardedVideoController::CloseShopLockDialog);
    Finish(shop);
}

// The layers are ten apart, so depths inside a panel must stay below ten. The highest now are 6 in
// the casino panel, 7 on the spinning wheel and 3 in the dialogs, which gives 16, 27, 33 for the
// result and 43 for the rest.
void MapRewardsBuilder::Finish(const Dialog& dialog, int depth) {
    RaiseDepth(*dialog.root, depth);
    dialog.root->SetActive(false);
}

// ---------------------------------------------------------------- ads

AdsManager& BuildAdsFacade() {
    const std::filesystem::path data(Application::dataPath());
    GameObject& object = GameObject::Create("AdsManager");
    AdsManager& facade = object.AddComponent<AdsManager>();
    facade.dntDestroyOnLoad = true;
    // The map's bottom edge is the player's; no banner over it.
    facade.useNormalBanner = false;
    facade.useInterstitialBanner = true;
    facade.useRewardBasedVideo = true;
    facade.timeBetweenIntBanner = kTimeBetweenInterstitials;
    // Added before the unit file is read, because ApplyTo fills the facade and the provider
    // together.
    MediationAdsProvider& provider = object.AddComponent<MediationAdsProvider>();

    std::string errors;
    // The two files are handled separately: a failure is logged and the next one is still tried,
    // and the caller gets a facade either way.
    if (const auto units = AdUnitSettings::Load(data / AdUnitSettings::kFileName, errors)) units->ApplyTo(facade, provider);
    else Log::Error("Advertising stays off: " + errors);
    if (const auto sdk = AdsSdkSettings::Load(data / AdsSdkSettings::kFileName, errors)) AdsSdk::Current().Configure(*sdk);
    else Log::Error("The ads SDK keeps its built-in behaviour: " + errors);
    return facade;
}

}  // namespace forecourt
