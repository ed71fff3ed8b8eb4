/*
 * Builds a scene of its own for the map's rewards: camera, ads facade, sound player, a top bar
 * with the wallet and three button slots, and a full-size layer for dialogs. BuildRewardsScene
 * collects the wallet, the slots and the layer in a MapRewardSlots and passes it to
 * BuildMapRewards as its last step, so everything it points to has to exist by then.
 * RegisterRewardsScene merely ties the builder to the name "Rewards".
 */
#include "scenes/map/RewardsScene.h"

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/core/Application.h"
#include "platform/services/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/WalletData.h"
#include "scenes/map/MapRewards.h"
#include "scenes/map/MapRewardsBuilder.h"
#include "scenes/map/MapRewardsLayout.h"
#include "scenes/kit/FlowSceneParts.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt {
namespace {

using namespace map_rewards;

constexpr int kTopBarHeight = 64;
constexpr float kEdge = 16.0f;
const Color kCity{0.33f, 0.45f, 0.36f};

Transform& Slot(const char* name, Transform& bar, float fromRight) {
    GameObject& object = GameObject::Create(name, &bar);
    UIWidget& slot = object.AddComponent<UIWidget>();
    slot.SetSize(kTopButtonWidth, kTopButtonHeight);
    // Pins the slot's right edge `fromRight` units inside the bar's right end, so it follows that
    // end when the bar's width changes.
    slot.rightAnchor = UIAnchor::At(1.0f, -fromRight);
    return object.transform();
}

void BuildRewardsScene() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = Camera::kMainCameraTag;
    camera.AddComponent<Camera>().backgroundColor = kCity;

    BuildAdsFacade();
    flow_scene::BuildSoundPlayer();  // the wheel's pointer ticks through it

    GameObject& root = GameObject::Create("UI");
    root.AddComponent<UIRoot>();
    Transform& ui = root.transform();
    Text("Note", ui, "Rewards, the wheel of fortune and the wheel skins, as on the map", 24, Vector2(0.0f, -300.0f), 900,
         shift_layout::kText);

    UISprite& bar = SpriteOf("TopBar", ui, UISprite::kPlainPicture, 100, kTopBarHeight, Vector2(0.0f), shift_layout::kPanel);
    // Left and right anchors stretch the bar across the screen, so the width of 100 is just a
    // starting value. With no bottom anchor, the height stays at kTopBarHeight.
    bar.leftAnchor = UIAnchor::At(0.0f);
    bar.rightAnchor = UIAnchor::At(1.0f);
    bar.topAnchor = UIAnchor::At(1.0f);
    Transform& b = bar.transform();

    UISprite& walletBox = SpriteOf("Wallet", b, "button", 240, kTopButtonHeight, Vector2(0.0f), kButton);
    // Coin and amount get depth 2 to be drawn over this box.
    walletBox.depth = 1;
    SpriteOf("Coin", walletBox.transform(), "icon_coin", 40, 40, Vector2(-90.0f, 0.0f), shift_layout::kMoney).depth = 2;
    UILabel& amount = Text("CurrencyLabel", walletBox.transform(), "0", 34, Vector2(20.0f, 0.0f), 170, shift_layout::kMoney,
                           true, UITextAlignment::Right);
    amount.depth = 2;
    auto& wallet = walletBox.gameObject().AddComponent<RewardedVideoController>();
    wallet.useCustomCurrency = true;
    // Receives the reason when loading fails; the wallet then keeps its default currency and the
    // scene is still built.
    std::string problems;
    if (const auto walletData = WalletData::Load(std::filesystem::path(Application::dataPath()) / WalletData::kFileName, problems))
        wallet.currency = walletData->startBalance;
    else
        Log::Error("The wallet starts empty: " + problems);
    wallet.currencyLabel = amount;
    wallet.successSound = shift_scene::LoadSound("coin", "Rewards");
    wallet.denySound = shift_scene::LoadSound("deny", "Rewards");

    MapRewardSlots slots;
    slots.wallet = &wallet;
    slots.wheelSlot = &Slot("WheelSlot", b, kEdge);
    // Slots are 140 apart, at 16, 156 and 296 from the right, so a button must stay narrower than
    // 140.
    slots.videoRewardSlot = &Slot("VideoRewardSlot", b, kEdge + 140.0f);
    slots.freeRewardSlot = &Slot("FreeRewardSlot", b, kEdge + 280.0f);
    GameObject& dialogs = GameObject::Create("Dialogs", &ui);
    dialogs.AddComponent<UIWidget>().leftAnchor = UIAnchor::At(0.0f);
    // Fetches the widget added just above to set its other three anchors; together the four cover
    // the whole UI.
    UIWidget& layer = *dialogs.GetComponent<UIWidget>();
    layer.rightAnchor = UIAnchor::At(1.0f);
    layer.bottomAnchor = UIAnchor::At(0.0f);
    layer.topAnchor = UIAnchor::At(1.0f);
    slots.dialogs = &dialogs.transform();
    BuildMapRewards(slots);
}

}  // namespace

void RegisterRewardsScene() { SceneManager::Register("Rewards", BuildRewardsScene); }

}  // namespace forecourt
