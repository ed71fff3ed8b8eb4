#pragma once
// Inside of BuildMapRewards (MapRewards.h): one builder shared by the top-bar, dialog and casino parts.
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "scenes/map/MapRewards.h"

namespace forecourt {

class CustomTimeBasedItem;
class GameObject;
class LockItem;
class RotateAround;
class UISprite;
class WheelSkinButton;
class WheelStateChip;
class WheelTimeBasedItem;

// Layers of the rewards' panels, from the bottom.
namespace map_rewards {
inline constexpr int kCasinoDepth = 10;
inline constexpr int kWheelSpinDepth = 20;
inline constexpr int kResultDepth = 30;
inline constexpr int kDialogDepth = 40;
}  // namespace map_rewards

class MapRewardsBuilder {
public:
    explicit MapRewardsBuilder(const MapRewardSlots& slots) : slots_(slots) {}
    MapRewards Build();

private:
    // ---- top bar (MapRewards.cpp)
    struct TopButton {
        UIButton* button;
        UISprite* indicator;
        UILabel* timer;
        GameObject* effect;
    };
    TopButton BuildTopButton(Transform& slot, const std::string& name, const std::string& picture, const Color& iconColor,
                             const std::string& readyText);
    void BuildTimedRewards();
    void BuildWheelButton();

    // ---- wallet dialogs (MapRewards.cpp)
    struct Dialog {
        GameObject* root;
        Transform* panel;
        UIButton* close;
    };
    Dialog BuildDialog(const std::string& name, const std::string& title, int height);
    // Lifts the dialog into its layer and hides it until it is opened.
    void Finish(const Dialog& dialog, int depth = map_rewards::kDialogDepth);
    UIButton& DialogButton(Transform& panel, const std::string& name, const std::string& caption, const Color& color,
                           const Vector2& at);
    UIButton& CloseButton(Transform& panel, int panelWidth, int panelHeight);
    UILabel& AmountRow(Transform& panel, const Vector2& at);
    // The dialog's accept button at height `y`, and what it and the close button do.
    template <class T>
    void Answers(const Dialog& dialog, const std::string& name, const std::string& caption, const Color& color, float y,
                 T* target, void (T::*accept)(), void (T::*close)()) {
        DialogButton(*dialog.panel, name, caption, color, Vector2(0.0f, y)).onClick.Add(target, accept);
        dialog.close->onClick.Add(target, close);
    }
    void BuildRewardDialogs();
    void BuildLockDialogs();

    // ---- casino (MapRewardsCasino.cpp)
    void BuildCasino();
    void BuildCasinoPanel();
    void BuildResultPanel();
    void BuildCustomDialog();
    void BuildSkins(Transform& panel);
    LockItem& BuildSkin(Transform& row, const std::string& name, const std::string& caption, const Vector2& at,
                        const Color& even, const Color& odd, bool byVideo);

    MapRewardSlots slots_;
    MapRewards result_;
    WheelTimeBasedItem* gate_ = nullptr;
    CustomTimeBasedItem* wheelReward_ = nullptr;
    std::vector<Ref<UISprite>> cells_;  // the panel's still wheel
    UIButton* freeSpinButton_ = nullptr;
    WheelStateChip* spinChip_ = nullptr;
    std::vector<WheelSkinButton*> skinButtons_;
};

namespace map_rewards {

// Small widget makers of these builders.
UISprite& SpriteOf(std::string name, Transform& parent, const std::string& picture, int width, int height, const Vector2& at,
                 const Color& color);
UILabel& Text(std::string name, Transform& parent, std::string text, int fontSize, const Vector2& at, int width,
              const Color& color, bool bold = false, UITextAlignment alignment = UITextAlignment::Center);
// An object holding a full-window dim layer that keeps taps off what lies below; the panel goes
// next to the layer, under the object.
GameObject& Overlay(std::string name, Transform& parent);
// Depth orders widgets across the whole screen, not within their parent: a panel that opens over
// another lifts every widget it has above the other's.
void RaiseDepth(GameObject& root, int base);


}  // namespace map_rewards
}  // namespace forecourt
