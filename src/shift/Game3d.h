#pragma once
// The one manager of the shift scene "GAME3D". It holds the scene-wide references (pumps by side
// and in workplace order, attendants, shared buttons and panels), opens the shift, keeps the
// score and pays every settled order into the wallet the moment it is scored, refreshes the pump
// status icons, picks the pump for an arriving car, dresses the station and ends the shift.
//
//   Created (time scale 0) --Open--> Running (time scale 1) --GameOver--> Ended (time scale 0)
//
// The shift clock runs only while the shift runs: it counts down the game time of each frame,
// shows it, and ends the shift once when it reaches zero.
//
// Everything the scene keeps per workplace is one record (`workplaces`, entry i for workplace i of
// the station being played): its pump, the side of the cars the pump serves, its attendant, where
// the attendant waits and the two icons. The design's parallel lists (hoseFuels_All, bots, ...)
// are views of it, so they cannot fall out of step.
#include <ranges>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "shift/DirectionCar.h"
#include "shift/Order.h"

namespace forecourt {

class Bot_FillingWorker;
class GameObject;
class GasStation;
class WorkPlace;
class HoseFuel;
class MeshRenderer;
class UILabel;
class UISprite;
class WorldText;

class Game3d : public Component {
public:
    static constexpr const char* kLocationNumKey = "LocationNum";
    static constexpr const char* kDefaultStationName = "Gas Station";
    static constexpr int kLeastDrawnOrderNumber = 1917;
    static constexpr int kMostDrawnOrderNumber = 9499;
    static constexpr float kPlayerSpeed = 4.0f;
    static constexpr const char* kPartName = "shift controller (Game3d)";

    bool isStarted = false;
    Ref<GameObject> player;
    int locationNum = 0;
    Ref<UILabel> timerLabel;
    float startLeftTime = 300.0f;
    float timeInSeconds = 0.0f;
    int seconds = 0;
    int minutes = 0;
    int currentScore = 0;
    Ref<UILabel> scoreLabel;
    Ref<GameObject> BtnOpenWindowTakeOrderUI;
    Ref<GameObject> BtnHoseInUI;
    Ref<GameObject> BtnHoseOutUI;
    Ref<GameObject> BtnKassaBtnUI;
    Ref<MeshRenderer> KassaSprite;
    struct Workplace {
        Ref<HoseFuel> hoseFuel;
        DirectionCar filler = DirectionCar::Left;  // the side of the cars its pump serves
        Ref<Bot_FillingWorker> bot;
        Ref<GameObject> smokingPoint;  // where the attendant waits with nothing to do
        Ref<UISprite> hoseInfoSpriteUI;  // the pump's status icon
        Ref<UISprite> botInfoSpriteUI;  // the attendant's on/off button
    };
    std::vector<Workplace> workplaces;
    Ref<GameObject> windowTakeOrder;
    Ref<UILabel> order_orderNumUI;
    Ref<UILabel> order_LitersUI;
    Ref<UILabel> order_GasName;
    Ref<UILabel> order_CostUI;
    Ref<GameObject> kassaUI;
    Template orderInKassaPrefab;
    Ref<GameObject> ordersGrid;
    int randomNumberOrder = 0;
    std::vector<std::string> infoSprites;  // picture names, one per pump state
    float timeUpdateHosesInfo = 0.5f;
    float curTimerUpdateHoseInfo = 0.0f;
    std::vector<std::string> botInfoSprites;  // 0: working, 1: switched off
    MaterialPtr hatMaterial;
    Color defaultColorHat;
    MaterialPtr labelMaterial;
    TexturePtr defaultTextureLabel;
    std::vector<Ref<WorldText>> gasStationNameTexts;
    MaterialPtr gasStationColorMaterial;
    Color defaultGasStationColor;

private:
    template <class Field>
    auto Column(Field Workplace::*field) const {
        return workplaces | std::views::transform([field](const Workplace& w) -> const Field& { return w.*field; });
    }

public:
    // The design's lists, in workplace order: views of `workplaces`.
    auto hoseFuels_All() const { return Column(&Workplace::hoseFuel); }
    auto bots() const { return Column(&Workplace::bot); }
    auto smokingPoints() const { return Column(&Workplace::smokingPoint); }
    auto hoseInfoSpritesUI() const { return Column(&Workplace::hoseInfoSpriteUI); }
    auto botInfoSpritesUI() const { return Column(&Workplace::botInfoSpriteUI); }
    // The pumps of the cars whose filler is on the left (right), in workplace order.
    const std::vector<Ref<HoseFuel>> hoseFuels_Left() const { return PumpsFor(DirectionCar::Left); }
    const std::vector<Ref<HoseFuel>> hoseFuels_Right() const { return PumpsFor(DirectionCar::Right); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void HashState(StateHasher& hash) const override;

    void Open();
    void GameOver();
    void AddScore(int value);
    void AddReward(int value);
    // None for an unknown side or a side without pumps.
    HoseFuel* GetHoseFuel(DirectionCar dir) const;
    void UpdateHosesInfo();
    void BtnGiveGas(int numHoseFuel);
    void GiveAllCarGas();
    void UpdateTime();
    void SetColorHats(const Color& _brandColor);
    void SetLabelTexture(const TexturePtr& _labelTexture);
    void SetGasStationName(const std::string& _name, const Color& _colorName);
    void SetGasStationColor(const Color& _colorStation);
    void DestroyMap() {}

    // The order window and the cash desk (Game3dKassa.cpp).
    // Fills the order window with a newly taken order.
    void WrieInOrder(const Order& _order);
    void BtnOpenKassa();
    // Lists a ticket for every pump of the player that waits for payment, in pump order.
    void UpdateKassa();
    void BtnCloseKassa();
    // Closes the panel when the ticket being pressed was the last one on it.
    void CheckIsLastOrderInKassa();

    // Switches attendant `_numBot` on or off and shows its state on its button.
    void BtnBot(int _numBot);

private:
    std::vector<Ref<HoseFuel>> PumpsFor(DirectionCar side) const;
    void DressStation();
    void ReadLocationNum();
    void StaffWorkplaces();
    void StaffWorkplace(int index, const GasStation* station);
    void ShowWorkerName(const Workplace& here, const WorkPlace& workplace);
    void RefreshHoseInfoWhenDue();
    void RunClock();
    // The first Open of a shift staffs the workplaces; a later one keeps who the player switched.
    bool workplacesStaffed_ = false;
    struct ClockText {
        int minutes = 0;
        int seconds = 0;
        std::string text;
    };
    ClockText clockText_;
};

}  // namespace forecourt
