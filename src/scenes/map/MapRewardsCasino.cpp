// The casino of the map: the wheel button in the top bar, the casino panel with its still wheel,
// free-spin and video-spin buttons and wheel skins, the spinning wheel with its ticking pointer,
// the result panel and the video-spin dialog.
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "rewards/CustomTimeBasedItem.h"
#include "rewards/LockItem.h"
#include "rewards/MapCasino.h"
#include "rewards/Pointer.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/RotateAround.h"
#include "rewards/WheelStateChip.h"
#include "rewards/WheelTimeBasedItem.h"
#include "scenes/map/MapRewardsBuilder.h"
#include "scenes/map/MapRewardsLayout.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/map/WheelSkinButton.h"

namespace forecourt {

using namespace map_rewards;

namespace {

// The panel is centred, so its edges are at 420 and 250 either way from the middle, and the
// positions below count from there.
constexpr int kPanelWidth = 840;
constexpr int kPanelHeight = 500;
// The still wheel and the spinning one both use this spot. They have to match, or the wheel would
// jump when the spin begins.
constexpr float kWheelX = -195.0f;
constexpr float kWheelY = -30.0f;
constexpr float kColumnX = 215.0f;
// The plain colours, which BuildWheelFace gives to even and odd cells before any skin is put on.
const Color kCellA{0.122f, 0.541f, 0.541f};  // station colour
const Color kCellB{0.95f, 0.95f, 0.92f};
const Color kGoldA{1.0f, 0.706f, 0.0f};
const Color kGoldB{0.55f, 0.38f, 0.05f};
const Color kNeonA{0.85f, 0.20f, 0.75f};
const Color kNeonB{0.15f, 0.85f, 0.90f};

// The button is 64 high and its caption sits 8 above the middle, which leaves the lower part for a
// line of small print at -16, such as the spin note or the countdown.
UIButton& PanelButton(Transform& parent, const std::string& name, const std::string& caption, const Color& color,
                      const Vector2& at, int width = 300) {
    UISprite& face = SpriteOf(name, parent, "button", width, 64, at, color);
    face.depth = 2;
    Text("Caption", face.transform(), caption, 24, Vector2(0.0f, 8.0f), width - 10, shift_layout::kText, true).depth = 3;
    return face.gameObject().AddComponent<UIButton>();
}

// What the spinning wheel needs when the first spin builds it.
struct SpinningWheelParts {
    // Held as Ref, not as plain pointers, because the wheel is built long after the scene: each is
    // asked again at that time and may come back null.
    Ref<GameObject> dialogs;
    Ref<MapCasino> casino;
    std::vector<Ref<UISprite>> stillCells;  // the panel's still wheel, in cell order
    std::vector<Ref<WheelSkinButton>> skins;
};

// The twelve cells on a wheel, returned in cell order; `withTriggers` adds the cells' trigger
// colliders for the pointer.
std::vector<Ref<UISprite>> BuildWheelFace(Transform& wheel, bool withTriggers);
// The turning wheel with its ticking pointer, over the panel's still wheel; hidden until a spin.
void BuildSpinningWheel(const SpinningWheelParts& parts);

}  // namespace

void MapRewardsBuilder::BuildCasino() {
    // Lies directly in the dialogs layer, where its place among the children later tells the
    // spinning wheel where to go.
    GameObject& object = GameObject::Create("Casino", slots_.dialogs);
    MapCasino& casino = object.AddComponent<MapCasino>();
    casino.minReward = kMinReward;
    casino.maxReward = kMaxReward;
    casino.RotationScatter = kRotationScatter;
    // Either may be null if the top bar left no slot for that reward.
    casino.free = result_.freeReward;
    casino.video = result_.videoReward;
    result_.casino = &casino;
    // The panel comes first: it makes wheelReward_, which BuildCustomDialog then uses, and fills
    // cells_ and skinButtons_, which are copied below.
    BuildCasinoPanel();
    BuildResultPanel();
    BuildCustomDialog();
    // Taken only now, when the still cells and the skin buttons exist. Anything added to those
    // lists afterwards would be unknown to the spinning wheel.
    SpinningWheelParts parts{slots_.dialogs->gameObject(), casino, cells_, {}};
    for (WheelSkinButton* skin : skinButtons_) parts.skins.emplace_back(skin);
    // The parts are captured by value, since the builder is gone when this runs. Capturing `this`
    // or a reference would leave the function pointing at dead memory.
    casino.wheelPart.Set([parts] { BuildSpinningWheel(parts); });
}

void MapRewardsBuilder::BuildWheelButton() {
    MapCasino& casino = *result_.casino;
    // Without a slot there is no button and no gate, so the casino's gate field, the chip's gate
    // and the free-spin button's click are not set here.
    if (!slots_.wheelSlot) return;
    TopButton top = BuildTopButton(*slots_.wheelSlot, "BtnWheel", "circle", shift_layout::kMoney, "");
    top.button->onClick.Add(&casino, &MapCasino::OpenCasinoInfo);
    // The 4 hours are written out here and again in the panel's note, not taken from
    // kFreeSpinInterval, so all three have to be changed together.
    AddHint(*top.button, "Wheel of fortune: a free spin every 4 hours");
    // The free-spin gate sits on the always-visible wheel button, so its countdown runs there.
    gate_ = &top.button->gameObject().AddComponent<WheelTimeBasedItem>();
    gate_->timeBetweenOperations = kFreeSpinInterval;
    gate_->available = true;
    gate_->timeIndicator = top.indicator;
    gate_->availableEffect = top.effect;
    gate_->timerLabel = top.timer;
    casino.WheelTimeBasedItem = gate_;
    // The chip was made with the panel, before there was a gate to watch, so it gets the gate
    // here.
    if (spinChip_) spinChip_->gate = gate_;
    // The casino's own badge: something in it can be claimed.
    const float half = top.button->gameObject().GetComponent<UIWidget>()->width() / 2.0f;
    // Inside the chip's corner: on its edge it met the video chip's dot next to it.
    UISprite& badge = SpriteOf("CasinoBadge", top.button->transform(), "circle", 22, 22, Vector2(-half + 18.0f, 18.0f), shift_layout::kDeny);
    badge.depth = 3;
    Text("Mark", badge.transform(), "!", 16, Vector2(0.0f), 20, shift_layout::kText, true).depth = 4;
    badge.gameObject().SetActive(false);
    casino.availableCasino = badge.gameObject();
    // The panel's free-spin button was built before the gate: bind it now.
    freeSpinButton_->onClick.Add(gate_, &WheelTimeBasedItem::TryShowWheel);
}

void MapRewardsBuilder::BuildCasinoPanel() {
    MapCasino& casino = *result_.casino;
    GameObject& dim = Overlay("CasinoPanel", *slots_.dialogs);
    // The casino gets the root, so switching it acts on the dim layer and the panel at once.
    casino.casinoInfo = dim;
    UISprite& panel = SpriteOf("Panel", dim.transform(), "panel", kPanelWidth, kPanelHeight, Vector2(0.0f), shift_layout::kPanel);
    panel.depth = 1;
    Transform& p = panel.transform();
    Text("Title", p, "Wheel of fortune", 34, Vector2(0.0f, 205.0f), 500, shift_layout::kText, true).depth = 2;
    // The free spin's own state, ready or its countdown; the casino's badge says whether anything at all waits.
    UISprite& chip = SpriteOf("Chip", p, "pill", 300, 30, Vector2(0.0f, 168.0f), shift_layout::kMoney);
    chip.depth = 2;
    UILabel& chipText = Text("Text", chip.transform(), WheelStateChip::kReadyText, 18, Vector2(0.0f), 290, shift_layout::kPanel, true);
    chipText.depth = 3;
    // The chip component is only partly set up here; its gate follows in BuildWheelButton.
    spinChip_ = &chip.gameObject().AddComponent<WheelStateChip>();
    spinChip_->label = chipText;
    spinChip_->chip = chip;
    spinChip_->readyColor = shift_layout::kMoney;
    spinChip_->waitingColor = kWaiting;
    UISprite& close = SpriteOf("BtnClose", p, "circle", 44, 44, Vector2(kPanelWidth / 2.0f - 34.0f, kPanelHeight / 2.0f - 34.0f),
                             shift_layout::kDeny);
    close.depth = 2;
    SpriteOf("Cross", close.transform(), "icon_cross", 24, 24, Vector2(0.0f), shift_layout::kText).depth = 3;
    close.gameObject().tag = "CloseButton";
    close.gameObject().AddComponent<UIButton>().onClick.Add(&casino, &MapCasino::CloseCasinoInfo);

    GameObject& still = GameObject::Create("StillWheel", &p);
    still.transform().SetLocalPosition({kWheelX, kWheelY, 0.0f});
    // No triggers on this wheel: it never turns, and the pointer belongs to the spinning one. The
    // cells are kept so that skins can colour them.
    cells_ = BuildWheelFace(still.transform(), false);

    UIButton& freeSpin = PanelButton(p, "BtnFreeSpin", "Free spin", shift_layout::kSuccess, Vector2(kColumnX, 95.0f));
    Text("Note", freeSpin.transform(), "one every 4 hours", 16, Vector2(0.0f, -16.0f), 280, kCellB).depth = 3;
    // The click is left unbound for now, because its target, the gate, does not exist yet.
    freeSpinButton_ = &freeSpin;

    UIButton& videoSpin = PanelButton(p, "BtnVideoSpin", "Spin for a video", shift_layout::kAction, Vector2(kColumnX, 10.0f));
    Transform& v = videoSpin.transform();
    UILabel& timer = Text("Timer", v, "", 16, Vector2(0.0f, -16.0f), 280, kCellB);
    timer.depth = 3;
    UISprite& fill = SpriteOf("Fill", v, UISprite::kPlainPicture, 280, 4, Vector2(0.0f, -28.0f), shift_layout::kMoney);
    // Lies on the lower edge of the button, under the countdown: centred at -28 and 4 high, it
    // ends 2 above the edge at -32.
    fill.depth = 3;
    fill.SetFillAmount(0.0f);
    GameObject& ready = GameObject::Create("Ready", &v);
    SpriteOf("Dot", ready.transform(), "circle", 16, 16, Vector2(140.0f, 22.0f), shift_layout::kMoney).depth = 4;
    // A timed reward like those in the top bar, but of a type with a dialog of its own, which
    // BuildCustomDialog attaches once the panel is done.
    wheelReward_ = &videoSpin.gameObject().AddComponent<CustomTimeBasedItem>();
    wheelReward_->itemIndex = kWheelRewardIndex;
    wheelReward_->timeBetweenOperations = kRewardInterval;
    wheelReward_->rewardType = TypeOfReward::Video;
    wheelReward_->available = true;
    wheelReward_->timeIndicator = fill;
    wheelReward_->timerLabel = timer;
    wheelReward_->waitName = "spin for a video";
    wheelReward_->availableEffect = ready;
    videoSpin.onClick.Add(wheelReward_, &CustomTimeBasedItem::ShowUserDialog);
    casino.customTBI = wheelReward_;

    BuildSkins(p);
    // BuildSkins has to come before this, as it fills the list. The cells go in before ApplyChosen
    // so that the chosen skin has something to colour.
    for (WheelSkinButton* skin : skinButtons_) skin->cells = cells_;
    WheelSkinButton::ApplyChosen(skinButtons_);
    // Last, so that the wheel, both buttons and the skins are all lifted together. The wheel's
    // hub, at 6, ends up at 16, still below the spinning wheel's layer at 20.
    RaiseDepth(dim, kCasinoDepth);
}

namespace {

// Draws the wheel from the bottom up by depth: rim 2, disc 3, spokes 4, cells 5, hub 6. Both
// wheels come from here, so they look the same and cell i of one matches cell i of the other.
std::vector<Ref<UISprite>> BuildWheelFace(Transform& wheel, bool withTriggers) {
    std::vector<Ref<UISprite>> cells;
    // The rim is a larger circle behind the disc: 24 more across, so 12 of it shows all round. The
    // radius is cut to a whole number before it is doubled.
    SpriteOf("Rim", wheel, "circle", 2 * static_cast<int>(kWheelRadius) + 24, 2 * static_cast<int>(kWheelRadius) + 24,
           Vector2(0.0f), shift_layout::kMoney).depth = 2;
    SpriteOf("Disc", wheel, "circle", 2 * static_cast<int>(kWheelRadius), 2 * static_cast<int>(kWheelRadius), Vector2(0.0f),
           Color{0.16f, 0.19f, 0.25f})
        .depth = 3;
    for (int i = 0; i < kWheelCells; ++i) {
        // The angle runs clockwise from the top, since x takes the sine and y the cosine. With
        // twelve cells a step is 30 degrees: cell 0 is at the top and cell 3, at 90, on the right.
        const float degrees = 360.0f / kWheelCells * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180.0f;
        // A spoke between two cells, then the cell itself half a cell further on.
        GameObject& spoke = GameObject::Create("Spoke" + std::to_string(i), &wheel);
        // The 15 is half of a 30-degree step and holds for twelve cells only; another count needs
        // another offset here.
        spoke.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees + 15.0f});
        // The bar runs outwards from the middle: 10 shorter than the radius and centred halfway,
        // it leaves 5 free at each end. The hub covers the inner end.
        SpriteOf("Bar", spoke.transform(), UISprite::kPlainPicture, 3, static_cast<int>(kWheelRadius) - 10,
               Vector2(0.0f, kWheelRadius / 2.0f), shift_layout::kPanel)
            .depth = 4;
        const Vector2 at{kWheelRadius * 0.72f * std::sin(radians), kWheelRadius * 0.72f * std::cos(radians)};
        // Colours alternate by index. An even number of cells is needed, or the last one and cell
        // 0 would be neighbours in the same colour.
        UISprite& cell = SpriteOf("Cell" + std::to_string(i), wheel, "circle", 56, 56, at, i % 2 == 0 ? kCellA : kCellB);
        cell.depth = 5;
        cells.push_back(cell);
        if (withTriggers) {
            GameObject& trigger = GameObject::Create("CellTrigger" + std::to_string(i), &wheel);
            trigger.tag = Pointer::kCellTag;
            // On the edge of the disc and not at the cell's picture, which sits at 0.72 of the
            // radius, because the pointer's own trigger is on the edge too. As a child of the
            // wheel it turns along.
            trigger.transform().SetLocalPosition({kWheelRadius * std::sin(radians), kWheelRadius * std::cos(radians), 0.0f});
            auto& collider = trigger.AddComponent<SphereCollider>();
            collider.SetTrigger(true);
            collider.SetRadius(kCellTriggerRadius);
        }
    }
    SpriteOf("Hub", wheel, "circle", 54, 54, Vector2(0.0f), shift_layout::kMoney).depth = 6;
    return cells;
}

// Runs once, when a spin first needs the wheel. A second run would make another overlay and add
// its cells to the skins again.
void BuildSpinningWheel(const SpinningWheelParts& parts) {
    MapCasino* casinoAlive = parts.casino.get();
    GameObject* dialogs = parts.dialogs.get();
    // Nothing has been created up to here, so if the casino or the layer is gone, no half-built
    // wheel is left behind.
    if (!casinoAlive || !dialogs) return;
    MapCasino& casino = *casinoAlive;
    GameObject& dim = Overlay("WheelSpin", dialogs->transform());
    // Where it lies in the tree when built with the scene: right after the casino.
    dim.transform().SetSiblingIndex(casino.transform().GetSiblingIndex() + 1);
    // This field and WheelRotate below are set only here, so code that uses them has to have the
    // wheel part built first.
    casino.WheelContainer = dim;
    // Right over the panel's still wheel, so that wheel seems to start turning.
    GameObject& spot = GameObject::Create("Spot", &dim.transform());
    // The pointer and the hint hang on this object beside the wheel, not on the wheel, so they
    // stay in place while it turns.
    spot.transform().SetLocalPosition({kWheelX, kWheelY, 0.0f});
    GameObject& wheel = GameObject::Create("Wheel", &spot.transform());
    RotateAround& spinner = wheel.AddComponent<RotateAround>();
    spinner.rotateVector = {0.0f, 0.0f, -1.0f};  // clockwise on the screen
    // At rest until something gives it speed; the maximum and the slowing down are only prepared
    // here.
    spinner.speed = 0.0f;
    spinner.maxSpeed = kWheelMaxSpeed;
    spinner.slowDown = true;
    spinner.slowDownSpeed = kWheelDecay;
    casino.WheelRotate = spinner;
    const std::vector<Ref<UISprite>> cells = BuildWheelFace(wheel.transform(), true);
    // It wears the skin the still wheel wears, and every skin dresses it from now on.
    for (std::size_t i = 0; i < cells.size() && i < parts.stillCells.size(); ++i)
        if (const UISprite* still = parts.stillCells[i].get()) cells[i]->color = still->color;
    for (const Ref<WheelSkinButton>& skin : parts.skins)
        if (WheelSkinButton* button = skin.get()) button->cells.insert(button->cells.end(), cells.begin(), cells.end());

    GameObject& pointer = GameObject::Create("Pointer", &spot.transform());
    // At the top of the disc's edge, on the circle the cell triggers run along, so each of them
    // passes through this point in a full turn.
    pointer.transform().SetLocalPosition({0.0f, kWheelRadius, 0.0f});
    auto& collider = pointer.AddComponent<SphereCollider>();
    collider.SetTrigger(true);
    collider.SetRadius(kPointerTriggerRadius);
    // Kinematic, so that physics does not move the pointer. It is the one body here: the cell
    // triggers have none of their own.
    pointer.AddComponent<Rigidbody>().isKinematic = true;
    Pointer& tick = pointer.AddComponent<Pointer>();
    tick.wheel = spinner;
    tick.cells = kWheelCells;
    tick.pointerSound = shift_scene::LoadSound("wheel_tick", "Wheel");
    // A diamond hanging over the rim, kicked aside at each tick.
    GameObject& picture = GameObject::Create("Picture", &pointer.transform());
    // A square of 34 standing on its corner reaches about 24 from its centre, so lifting it by 24
    // puts the lower tip right on the disc's edge.
    picture.transform().SetLocalPosition({0.0f, 24.0f, 0.0f});
    GameObject& diamond = GameObject::Create("Diamond", &picture.transform());
    diamond.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    SpriteOf("Shape", diamond.transform(), UISprite::kPlainPicture, 34, 34, Vector2(0.0f), shift_layout::kDeny).depth = 7;
    // The outer object is the one that gets kicked. The 45-degree turn sits on the child, so
    // moving or turning the parent does not undo the diamond.
    tick.kickedPicture = picture;
    Text("Hint", spot.transform(), "Good luck!", 26, Vector2(0.0f, -kWheelRadius - 32.0f), 400, shift_layout::kText, true).depth = 7;
    // The pointer and the hint, at 7, come to 27, above the casino panel and below the result
    // panel, which starts from 30.
    RaiseDepth(dim, kWheelSpinDepth);
    dim.SetActive(false);
}

}  // namespace

void MapRewardsBuilder::BuildResultPanel() {
    MapCasino& casino = *result_.casino;
    const Dialog result = BuildDialog("ResultPanel", "You won", 300);
    casino.resultInfo = result.root;
    casino.resultRewardLabel = AmountRow(*result.panel, Vector2(0.0f, 10.0f));
    // Collecting and closing call the same method, so the casino does not learn which button was
    // pressed.
    Answers(result, "BtnCollect", "Collect", shift_layout::kSuccess, -95.0f, &casino, &MapCasino::CloseResultInfo, &MapCasino::CloseResultInfo);
    // A lower layer than the other dialogs: above the spinning wheel, but under anything opened at
    // kDialogDepth.
    Finish(result, kResultDepth);
}

void MapRewardsBuilder::BuildCustomDialog() {
    const Dialog dialog = BuildDialog("VideoSpinDialog", "Spin for a video", 300);
    // Needs wheelReward_ from BuildCasinoPanel. The reward opens this dialog, which lies in the
    // dialogs layer and not inside the panel, so its depth has to put it over the panel.
    wheelReward_->customLockDialogUI = dialog.root;
    Text("Line", *dialog.panel, "Watch a whole video for a spin of the wheel", 22, Vector2(0.0f, 20.0f), 480, kWaiting).depth = 2;
    // Answers works out one class from the target and both methods, so the two have to be declared
    // in CustomTimeBasedItem itself; a method inherited from a base would not compile here.
    Answers(dialog, "BtnWatch", "Watch", shift_layout::kAction, -90.0f, wheelReward_, &CustomTimeBasedItem::CustomLockDialogYes, &CustomTimeBasedItem::CloseCustomLockDialog);
    Finish(dialog);
}

// ---------------------------------------------------------------- wheel skins (lock items)

void MapRewardsBuilder::BuildSkins(Transform& panel) {
    Text("SkinsTitle", panel, "Wheel skins", 22, Vector2(kColumnX, -80.0f), 300, kWaiting, true).depth = 2;
    // The two buttons are 144 wide and centred at 137 and 293, which leaves a gap of 12 between
    // them.
    LockItem& gold = BuildSkin(panel, "SkinGold", "Gold", Vector2(kColumnX - 78.0f, -150.0f), kGoldA, kGoldB, true);
    LockItem& neon = BuildSkin(panel, "SkinNeon", "Neon", Vector2(kColumnX + 78.0f, -150.0f), kNeonA, kNeonB, false);
    ListOfList group;
    group.listItems.push_back(ListItem{&gold});
    group.listItems.push_back(ListItem{&neon});
    // Both skins form one group, gold first, added after any groups the wallet already has. The
    // group is copied, but its entries point to the same two lock items.
    slots_.wallet->lockItems.push_back(group);
}

LockItem& MapRewardsBuilder::BuildSkin(Transform& row, const std::string& name, const std::string& caption, const Vector2& at,
                                       const Color& even, const Color& odd, bool byVideo) {
    UISprite& face = SpriteOf(name, row, "button", 144, 84, at, kButton);
    face.depth = 2;
    Transform& f = face.transform();
    SpriteOf("Swatch", f, "circle", 30, 30, Vector2(-45.0f, 12.0f), even).depth = 3;
    SpriteOf("Swatch2", f, "circle", 30, 30, Vector2(-20.0f, 12.0f), odd).depth = 3;
    Text("Caption", f, caption, 22, Vector2(28.0f, 12.0f), 80, shift_layout::kText, true).depth = 3;
    // The lock over a locked skin: how to get it. Opaque, since its text inherits its alpha.
    UISprite& lock = SpriteOf("Lock", f, "button", 144, 34, Vector2(0.0f, -25.0f), Color{0.08f, 0.09f, 0.12f});
    lock.depth = 3;
    Text("How", lock.transform(), byVideo ? "Watch a video" : std::to_string(kShopSkinPrice) + " coins", 18, Vector2(0.0f),
         140, byVideo ? kCellB : shift_layout::kMoney, true)
        .depth = 4;
    // Starts hidden; the lock item gets this object as its localLockUI below.
    lock.gameObject().SetActive(false);
    LockItem& item = face.gameObject().AddComponent<LockItem>();
    item.typeLock = byVideo ? TypeOfLock::Simple : TypeOfLock::Shop;
    item.lockOnStart = true;
    item.useGlobalLock = false;
    item.localLockUI = lock.gameObject();
    // Set for both kinds of lock, though only the one sold for coins shows the price on its cover.
    item.price = kShopSkinPrice;
    WheelSkinButton& skin = face.gameObject().AddComponent<WheelSkinButton>();
    skin.lockItem = item;
    skin.evenCells = even;
    skin.oddCells = odd;
    // A tap goes to the skin button, which holds the lock item, and not to the lock item directly.
    face.gameObject().AddComponent<UIButton>().onClick.Add(&skin, &WheelSkinButton::Tap);
    // The list is what later receives the still cells, takes part in ApplyChosen and is passed on
    // to the spinning wheel; a skin left out of it would colour nothing.
    skinButtons_.push_back(&skin);
    return item;
}

}  // namespace forecourt
