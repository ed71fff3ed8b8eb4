#pragma once
// One fuel pump. It keeps the queue of cars assigned to it and serves them one at a time:
//   WaitCar -> WaitTakingOrder -> WaitHoseIn -> WaitStartPourGas -> Filling -> WaitHoseOut -> WaitCar
// Every step is one call from outside (the car, the player's buttons, the cash desk, the
// attendant) except Filling -> WaitHoseOut, which game time takes. Every step checks its own
// state (and, but for the payment, that a car stands at the pump), whatever its caller checked:
// the cash desk and the attendant may ask for a payment more than once, and a step called out of
// turn changes nothing.
//
// The column drawn for an order picks both the grade and the hose that moves. The pump's trigger
// zone tells the player which hose button applies and lets its own attendant act.
#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "shift/Order.h"
#include "shift/StateHoseFuel.h"

namespace forecourt {

class AudioSource;
class Bot_FillingWorker;
class CarFuelController;
class Collider;
class GameObject;
class GasTypes;
class Transform;
class TweenPosition;
class TweenRotation;
class UISprite;
class WaypointCircuit;

class HoseFuel : public Component {
public:
    // One hose per column: the nozzle end moves to the car and back by its tweens.
    class Hose {
    public:
        // The designer's hose object; Init replaces it with its nozzle end ("HoseBoneEnd").
        Ref<GameObject> hoseEndTr;
        Ref<TweenPosition> tweenPos;
        Ref<TweenRotation> tweenRot;
        Vector3 startPos{0.0f};
        Quaternion startRot = kIdentityRotation;

        static constexpr const char* kNozzleEndName = "HoseBoneEnd";
        static constexpr float kHosePointLifetime = 1.0f;

        // False (with hoseEndTr empty) when the hose object has no nozzle end.
        bool Init();
        // Takes the car's hose point over: the nozzle goes there, and the point is gone a second later.
        void HoseIn(Transform& _tr);
        void HoseOut();
    };

    static constexpr float kLeastLiters = 20.0f;
    static constexpr float kMostLiters = 50.0f;
    static constexpr float kSoundDelay = 0.3f;

    StateHoseFuel state = StateHoseFuel::WaitCar;
    Ref<GasTypes> GasTypesInstance;
    float curFuel = 0.0f;
    float maxFuel = 0.0f;
    float speedFueling = 20.0f;  // litres per second of game time
    Ref<CarFuelController> CFC;
    Ref<GameObject> WaitingTakeOrder_Obj;
    Ref<GameObject> WaitingHoseIn_Obj;
    Ref<GameObject> WaitingHoseOut_Obj;
    Ref<GameObject> Filling_Obj;
    Ref<UISprite> filligImage;
    Ref<WaypointCircuit> circuit;
    std::deque<Ref<CarFuelController>> carsInQueue;
    std::vector<Hose> hoses;
    Ref<Bot_FillingWorker> bot;
    int currentColumn = 0;
    Order currentOrder;
    Ref<AudioSource> sound_hoseIn;
    Ref<AudioSource> sound_hoseOut;
    Ref<AudioSource> sound_Filling;
    Ref<AudioSource> sound_FillingEnd;
    // Cars released at hose out this shift.
    int carsServed = 0;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void HashState(StateHasher& hash) const override;

    void AddCarInQueue(CarFuelController& _cfc);
    // Acts only in WaitCar and for the head of the queue.
    void CarDrove(CarFuelController& _cfc);
    // The cars queued here that still exist (a deleted car's entry is dropped first).
    std::size_t CarsQueued();
    bool IsHeadOfQueue(const CarFuelController& car);
    void GenerateOrder(bool _isPlayer);
    // Each acts only in its own state (WaitTakingOrder, WaitHoseIn, WaitStartPourGas, WaitHoseOut)
    // and, but for StartPoutGas, only with a car at the pump.
    void OrderAccepted();
    void HoseIn();
    void StartPoutGas();
    void HoseOut();

    Coroutine AudioSourePlay_Cor(Ref<AudioSource> _as, float _time);

private:
    bool AtStep(StateHoseFuel step) const;
    void TutorialStep();
    void DropGoneCars();
    void TakeHeadWaitingInZone();
    void ShowStateIndicators();
    void HideIndicators();
    void PourFuel();
    void FinishFilling();
    void PutHoseIn(CarFuelController& car);
    void ReleaseCar(CarFuelController& car);
    void PlayAfter(const Ref<AudioSource>& source, float seconds);
    void PlayerStays();
    void PlayerLeaves();
    void BotStays(Bot_FillingWorker& attendant);
};

}  // namespace forecourt
