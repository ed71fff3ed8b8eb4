/*
 * Builds the flat screen layer of the shift: score, clock, end-shift button, a slot for each pump,
 * the context buttons and the order window. BuildHud creates the root and keeps its transform in
 * hud_, then passes it to the other builders, which hang their widgets beneath it. The widgets
 * that change during play are handed to Game3d, to its workplaces or to the pumps' HoseFuel, so
 * game code reaches them through fields and not by name. The pumps must therefore exist before the
 * HUD is built, because their number sets the number of slots.
 */
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shell/FocusRing.h"
#include "shell/KeyHint.h"
#include "shell/PauseMenu.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/ShiftTags.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::Panel;

namespace {

// An empty widget that draws nothing but has a size, so a whole row or column can be anchored as
// one block. Children are placed from its centre, which is why the callers work out their offsets
// from half its width or height.
UIWidget& Group(std::string name, Transform& parent, int width, int height) {
    UIWidget& group = Empty(std::move(name), &parent, Vector3(0.0f)).AddComponent<UIWidget>();
    group.SetSize(width, height);
    return group;
}

}  // namespace

void ShiftSceneBuilder::BuildHud() {
    GameObject& screen = GameObject::Create("ShiftScreen");
    screen.AddComponent<UIRoot>();
    // BuildGuidance and BuildKassa dereference hud_ too, so BuildHud has to run before either of
    // them.
    hud_ = &screen.transform();
    BuildTopBar(*hud_);
    BuildWallet(*hud_);
    BuildPumpStatus(*hud_);
    BuildBotButtons(*hud_);
    BuildContextButtons(*hud_);
    BuildOrderWindow(*hud_);
}

void ShiftSceneBuilder::BuildTopBar(Transform& hud) {
    UISprite& scoreBox = Panel("ScoreBox", hud, 230, 64, Vector2(0.0f), kPanel);
    // Anchoring to the left and top edges with kEdge as the offset holds the box in its corner
    // whatever the screen's size.
    scoreBox.leftAnchor = UIAnchor::At(0.0f, kEdge);
    scoreBox.topAnchor = UIAnchor::At(1.0f, -kEdge);
    Label("ScoreCaption", scoreBox.transform(), "SCORE", 18, Vector2(-60.0f, 0.0f), 90, 40, kText, UITextAlignment::Left);
    UILabel& score = Label("ScoreLabel", scoreBox.transform(), "0", 34, Vector2(40.0f, 0.0f), 130, 52, kMoney,
                           UITextAlignment::Right);
    score.bold = true;
    game_->scoreLabel = score;

    UISprite& timeBox = Panel("TimeBox", hud, 180, 64, Vector2(0.0f), kPanel);
    // Only the top is anchored; the x of 0 keeps the clock in the middle of the screen.
    timeBox.topAnchor = UIAnchor::At(1.0f, -kEdge);
    UILabel& timer = Label("TimerLabel", timeBox.transform(), "05:00", 36, Vector2(0.0f), 160, 52, kText);
    timer.bold = true;
    game_->timerLabel = timer;

    UIButton& endShift = Button("BtnEndShift", hud, "End shift", Vector2(0.0f), 180, 52, kDeny);
    endShift.gameObject().GetComponentInChildren<UILabel>()->bold = true;
    UISprite& face = *endShift.gameObject().GetComponent<UISprite>();
    face.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    // The 64 is the height of the score and time boxes and the 12 a gap, so the button hangs one
    // row lower than they do. A change to those heights has to be made here as well.
    face.topAnchor = UIAnchor::At(1.0f, -(kEdge + 64.0f + 12.0f));
    // Ending early throws away the cars still waiting: asked first, however it was pressed.
    Game3d* game = game_;
    // The handler captures the Game3d pointer and not the builder, so it does not depend on how
    // long the builder lives.
    endShift.onClick.Add(*game_, [game] {
        if (PauseMenu::Instance && PauseMenu::Instance->endShiftDialog) {
            PauseMenu::Instance->ConfirmEndShift();
        } else {
            // With no pause menu, or one without its dialog, there is nothing to ask with, so the
            // shift ends at once and the button still works.
            game->GameOver();
        }
    });
}

// Makes one slot for each entry of hoseFuels_All(). The same index picks the slot, the workplace
// and the pump, so workplaces must be in the same order and at least as long.
void ShiftSceneBuilder::BuildPumpStatus(Transform& hud) {
    const int count = static_cast<int>(game_->hoseFuels_All().size());
    const int gap = 12;
    const int fillingHeight = 44;
    // The width counts one gap fewer than there are slots. The height keeps 44 + 8 = 52 above the
    // slots for the filling strip, so nothing has to move when it appears.
    UIWidget& row = Group("PumpStatus", hud, count * kStatusSlotWidth + (count - 1) * gap, kStatusSlotHeight + fillingHeight + 8);
    row.bottomAnchor = UIAnchor::At(0.0f, kEdge);

    for (int i = 0; i < count; ++i) {
        // Spreads the slots evenly about the row's centre: with 4 pumps the factors are -1.5,
        // -0.5, 0.5 and 1.5, with 3 they are -1, 0 and 1.
        const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f) * (kStatusSlotWidth + gap);
        // Half of the 52 kept for the strip, downwards: at -26 the slot's bottom edge meets the
        // row's, and the strip's top edge meets the row's top.
        const float slotY = -static_cast<float>(fillingHeight + 8) / 2.0f;
        UISprite& slot = Panel("PumpSlot" + std::to_string(i), row.transform(), kStatusSlotWidth, kStatusSlotHeight,
                               Vector2(x, slotY), kPanel);
        Label("Caption", slot.transform(), "Pump " + std::to_string(i + 1), 20, Vector2(0.0f, 36.0f), kStatusSlotWidth - 8, 30, kText);
        UISprite& icon = Panel("StatusIcon", slot.transform(), kStatusIconSize, kStatusIconSize, Vector2(0.0f, -12.0f), Color::White());
        // front() needs at least one registered icon, so look_ has to be filled before the HUD is
        // built.
        icon.spriteName = look_.stateIcons.front();
        game_->workplaces[static_cast<std::size_t>(i)].hoseInfoSpriteUI = icon;

        // Shown by the pump while fuel flows, with how full the tank is.
        UISprite& filling = Panel("Filling", slot.transform(), kStatusSlotWidth, fillingHeight,
                                  Vector2(0.0f, (kStatusSlotHeight + fillingHeight) / 2.0f + 8.0f), kPanel);
        Label("FillingCaption", filling.transform(), "Filling", 18, Vector2(0.0f, 10.0f), kStatusSlotWidth - 8, 22, kText);
        Panel("BarBack", filling.transform(), kStatusSlotWidth - 20, 10, Vector2(0.0f, -10.0f), Color{0.3f, 0.33f, 0.4f});
        // The bar has the size and place of BarBack, so the darker strip shows through wherever
        // the fill amount has not reached.
        UISprite& bar = Panel("Bar", filling.transform(), kStatusSlotWidth - 20, 10, Vector2(0.0f, -10.0f), Color{0.25f, 0.8f, 0.8f});
        bar.SetFillAmount(0.0f);
        filling.gameObject().SetActive(false);

        HoseFuel& pump = *game_->hoseFuels_All()[static_cast<std::size_t>(i)];
        pump.Filling_Obj = filling.gameObject();
        pump.filligImage = bar;
    }
}

constexpr int kKeyBadgeWidth = 66;

void ShiftSceneBuilder::BuildContextButtons(Transform& hud) {
    // Shown by the zones only where and when they apply; the player attendant and the cash desk
    // bind their handlers when they arrive.
    const int gap = 10;
    // The 4 and the 3 follow the entries table below. A fifth button needs 5 and 4 here, or the
    // column spills out of the box that is anchored to the corner.
    UIWidget& column = Group("ContextButtons", hud, kContextButtonWidth, 4 * kContextButtonHeight + 3 * gap);
    column.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    column.bottomAnchor = UIAnchor::At(0.0f, kEdge);
    struct Entry {
        const char* name;
        const char* caption;
        Color color;
        // A pointer to member, so one loop can store each button in its own Game3d field.
        Ref<GameObject> Game3d::*field;
    };
    const Entry entries[] = {
        {"BtnOpenWindowTakeOrder", "Order", kMoney, &Game3d::BtnOpenWindowTakeOrderUI},
        {"BtnHoseIn", "Hose in", kAction, &Game3d::BtnHoseInUI},
        {"BtnHoseOut", "Hose out", kSuccess, &Game3d::BtnHoseOutUI},
        {"BtnKassa", "Cash desk", kAction, &Game3d::BtnKassaBtnUI},
    };
    // Centre of the topmost button. Were buttons 60 high, the column would be 270, top 105, and
    // the centres 105, 35, -35 and -105. The places are fixed, so a hidden button leaves its gap
    // and the others stay put.
    const float top = (column.height() - kContextButtonHeight) / 2.0f;
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const Vector2 at(0.0f, top - static_cast<float>(i) * (kContextButtonHeight + gap));
        UIButton& button = Button(entries[i].name, column.transform(), entries[i].caption, at, kContextButtonWidth,
                                  kContextButtonHeight, entries[i].color);
        // The key that presses it, as bound now, in a dark badge at the left.
        Transform& face = button.transform();
        // Looked up before the badge adds a second UILabel under the same button, so the search
        // can only find the caption. Half a badge's width, 33, moves it clear towards the right.
        if (UILabel* caption = button.gameObject().GetComponentInChildren<UILabel>())
            caption->transform().SetLocalPosition(Vector3(kKeyBadgeWidth / 2.0f, 0.0f, 0.0f));
        UISprite& badge = Panel("KeyBadge", face, kKeyBadgeWidth, kContextButtonHeight - 20,
                                Vector2(-kContextButtonWidth / 2.0f + 10.0f + kKeyBadgeWidth / 2.0f, 0.0f), kPanel);
        KeyHint& key = badge.gameObject().AddComponent<KeyHint>();
        key.pattern = "{ContextButton}";
        key.label = Label("Key", badge.transform(), "", 18, Vector2(0.0f), kKeyBadgeWidth - 6, kContextButtonHeight - 24, kText);
        button.gameObject().SetActive(false);
        game_->*entries[i].field = button.gameObject();
    }
}

void ShiftSceneBuilder::BuildOrderWindow(Transform& hud) {
    UISprite& window = Panel("WindowTakeOrder", hud, 520, 380, Vector2(0.0f, kDialogCentreY), kPanel);
    Label("Title", window.transform(), "Order", 34, Vector2(0.0f, 150.0f), 480, 50, kMoney).bold = true;
    struct Row {
        const char* caption;
        Ref<UILabel> Game3d::*field;
    };
    // The caption also names the two labels of a row, as in "LitresCaption" and "LitresValue", so
    // captions must stay distinct for the names to be.
    const Row rows[] = {
        {"Number", &Game3d::order_orderNumUI},
        {"Litres", &Game3d::order_LitersUI},
        {"Grade", &Game3d::order_GasName},
        {"Cost", &Game3d::order_CostUI},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The rows fall at 88, 42, -4 and -50, which leaves room for the key line at -88. A fifth
        // row would land at -96, on top of it.
        const float y = 88.0f - 46.0f * static_cast<float>(i);
        Label(std::string(rows[i].caption) + "Caption", window.transform(), rows[i].caption, 24, Vector2(-120.0f, y), 200, 40,
              kText, UITextAlignment::Left);
        game_->*rows[i].field = Label(std::string(rows[i].caption) + "Value", window.transform(), "", 28, Vector2(100.0f, y),
                                      240, 40, kText, UITextAlignment::Right);
    }
    // The player attendant binds the take-order and close handlers when it arrives; closing leaves
    // the car waiting for its order. Escape and a pad's B press Close; the ring starts on Take
    // order, so Return, the context key or A take it.
    Button("BtnTakeOrderCar", window.transform(), "Take order", Vector2(-70.0f, -140.0f), 240, 60, kSuccess)
        .gameObject()
        .AddComponent<FocusFirst>();
    Button("BtnCloseOrder", window.transform(), "Close", Vector2(150.0f, -140.0f), 160, 60, kDeny).gameObject().tag =
        shift_tags::kCloseButton;
    UILabel& keys = Label("Keys", window.transform(), "", 18, Vector2(0.0f, -88.0f), 480, 24, kMoney);
    KeyHint& keyHint = keys.gameObject().AddComponent<KeyHint>();
    keyHint.pattern = kOrderWindowKeys;
    keyHint.label = keys;
    // No mainButton is set here because Take order carries FocusFirst; the cash desk's panel has
    // to work its button out on opening.
    window.gameObject().AddComponent<FocusOnOpen>();
    game_->windowTakeOrder = window.gameObject();
}

}  // namespace forecourt
