/*
 * Starts the "GAME3D" scene: BuildShiftScene reads the grades and the wallet data, then either
 * hands both to a ShiftSceneBuilder or shows the error screen. Build runs the construction steps,
 * which pass their results on through the builder's members, above all game_ and its workplaces.
 */
#include "scenes/shift/ShiftScene.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/kit/ComfortScreens.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shift/Game3d.h"
#include "shift/GasTypes.h"

namespace forecourt {
namespace {

void BuildShiftScene() {
    const std::filesystem::path data(Application::dataPath());
    std::string problems;
    std::optional<GasTypesData> grades = GasTypesData::Load(data / GasTypesData::kFileName, problems);
    std::optional<WalletData> wallet;
    // The wallet is read only once the grades are good, so a failure in the grades is reported
    // alone.
    if (grades) wallet = WalletData::Load(data / WalletData::kFileName, problems);
    if (!grades || !wallet) {
        ShiftSceneBuilder::BuildDataError(problems);
        return;
    }
    ShiftSceneBuilder(std::move(*grades), *wallet).Build();
}

}  // namespace

void RegisterShiftScene() { SceneManager::Register("GAME3D", BuildShiftScene); }

ShiftSceneBuilder::ShiftSceneBuilder(GasTypesData grades, WalletData wallet)
    : grades_(std::move(grades)), wallet_(wallet) {}

// The order matters. The look comes first because BuildManagers copies from it, and the managers
// next because later steps write through game_. BuildBots stops at the first workplace lacking a
// pump or smoking point, so ground and pumps precede it. KeepBotsClearOfPlayer does nothing
// without a player, so it follows BuildPlayer.
void ShiftSceneBuilder::Build() {
    look_ = ShiftSceneLook::Create();
    BuildManagers();
    BuildGround();
    BuildPumps();
    BuildWalkways();
    BuildBots();
    BuildView();
    BuildPlayer();
    KeepBotsClearOfPlayer();
    BuildHud();
    BuildKassa();
    BindPlayerButtons();
    BuildTraffic();
    BuildStationFromSave();
    BuildFlowScreens();
    BuildGuidance();
    comfort_screens::Build(true);
}

// Grows the list on demand: asking for index 2 of an empty list makes records 0, 1 and 2. Growing
// may move the records, so don't hold a reference across a call with a higher index.
Game3d::Workplace& ShiftSceneBuilder::WorkplaceAt(std::size_t index) {
    if (game_->workplaces.size() <= index) game_->workplaces.resize(index + 1);
    return game_->workplaces[index];
}

void ShiftSceneBuilder::BuildManagers() {
    using namespace shift_layout;
    GameObject& managers = GameObject::Create("Game3d");
    game_ = &managers.AddComponent<Game3d>();
    game_->startLeftTime = kStartLeftTime;
    game_->timeUpdateHosesInfo = kTimeUpdateHosesInfo;
    game_->infoSprites = look_.stateIcons;
    game_->hatMaterial = look_.hat;
    game_->defaultColorHat = kHat;
    game_->labelMaterial = look_.logo;
    game_->defaultTextureLabel = look_.defaultLogo;
    game_->gasStationColorMaterial = look_.station;
    game_->defaultGasStationColor = kStation;

    GameObject& table = GameObject::Create("GasTypes");
    grades_.ApplyTo(table.AddComponent<GasTypes>());
}

void ShiftSceneBuilder::BuildWallet(Transform& hud) {
    using namespace shift_layout;
    GameObject& wallet = GameObject::Create("Wallet", &hud);
    wallet.transform().SetLocalPosition(Vector3(0.0f));
    auto& controller = wallet.AddComponent<RewardedVideoController>();
    controller.useCustomCurrency = true;
    // The forecourt sells nothing that is locked; its wallet sets up no lock items.
    controller.noLockItems = true;
    controller.currency = wallet_.startBalance;
    controller.successSound = look_.coin;
    controller.denySound = look_.deny;

    UISprite& box = shift_scene::Panel("WalletBox", hud, 230, 64, Vector2(0.0f), kPanel);
    box.rightAnchor = UIAnchor::At(1.0f, -kEdge);
    box.topAnchor = UIAnchor::At(1.0f, -kEdge);
    // Offsets are from the box's centre: the coin spans -107 to -63 and the amount -58 to 102,
    // inside the box's 115 either way.
    UISprite& coin = shift_scene::Panel("Coin", box.transform(), 44, 44, Vector2(-85.0f, 0.0f), Color::White());
    coin.spriteName = look_.coinIcon;
    UILabel& amount = shift_scene::Label("CurrencyLabel", box.transform(), "0", 34, Vector2(22.0f, 0.0f), 160, 52, kMoney,
                                         UITextAlignment::Right);
    amount.bold = true;
    controller.currencyLabel = amount;
}

// Static because it runs when there is no complete data to construct a builder from. The problem
// goes to the log, to the application as a failed start, and to the screen.
void ShiftSceneBuilder::BuildDataError(const std::string& problem) {
    Log::Error("The shift cannot start: " + problem);
    Application::ReportStartFailure({"the shift cannot start: " + problem, std::nullopt});
    shift_scene::DataErrorScreen("The shift cannot start", problem);
}

}  // namespace forecourt
