#include "shift/HoseFuel.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/StateHasher.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "platform/ui/UISprite.h"
#include "rewards/CurrencyArithmetic.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/CarFuelController.h"
#include "shift/FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/GasTypes.h"
#include "shift/OrderArithmetic.h"
#include "shift/RoadLink.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"
#include "shift/ShiftTutorial.h"
#include "shift/ShownObject.h"
#include "shift/Till.h"

namespace forecourt {

// ---------------------------------------------------------------- life

void HoseFuel::Start() {
    state = StateHoseFuel::WaitCar;
    GasTypesInstance = ShiftContext::Of(*this).Find<GasTypes>();
    for (std::size_t i = 0; i < hoses.size(); ++i) {
        if (!hoses[i].Init()) Log::Error(objectName() + ": hose " + std::to_string(i) + " has no nozzle end \"" +
                                         Hose::kNozzleEndName + "\"");
    }
}

void HoseFuel::Update() {
    // Comes before the CFC test, so a car taken from the queue now gets its indicator in this same
    // frame.
    if (state == StateHoseFuel::WaitCar) TakeHeadWaitingInZone();
    if (!CFC) {
        HideIndicators();
        return;
    }
    ShowStateIndicators();
    if (state == StateHoseFuel::Filling) {
        PourFuel();
    } else {
        SetShown(Filling_Obj, false);
    }
}

void HoseFuel::ShowStateIndicators() {
    // Each line tests a different state, so at most one of the three objects is shown.
    SetShown(WaitingTakeOrder_Obj, state == StateHoseFuel::WaitTakingOrder);
    SetShown(WaitingHoseIn_Obj, state == StateHoseFuel::WaitHoseIn);
    SetShown(WaitingHoseOut_Obj, state == StateHoseFuel::WaitHoseOut);
}

void HoseFuel::HideIndicators() {
    SetShown(WaitingTakeOrder_Obj, false);
    SetShown(WaitingHoseIn_Obj, false);
    SetShown(WaitingHoseOut_Obj, false);
    SetShown(Filling_Obj, false);
}

void HoseFuel::PourFuel() {
    // Adds litres by game time: at 20 litres per second an order of 30 litres takes 1.5 seconds.
    // HoseIn has set curFuel to zero beforehand.
    curFuel += speedFueling * Time::deltaTime();
    if (curFuel >= maxFuel) FinishFilling();
    // The bar may read past full on the last frame; the sprite clamps it and the next frame hides it.
    if (filligImage) filligImage->SetFillAmount(curFuel / maxFuel);
    SetShown(Filling_Obj, true);
}

void HoseFuel::FinishFilling() {
    // Leaving Filling first keeps Update from calling PourFuel again, so the tutorial step and the
    // end sound happen once per filling.
    state = StateHoseFuel::WaitHoseOut;
    TutorialStep();
    if (sound_Filling) sound_Filling->Stop();
    PlayAfter(sound_FillingEnd, kSoundDelay);
}

// ---------------------------------------------------------------- steps

void HoseFuel::AddCarInQueue(CarFuelController& _cfc) { carsInQueue.emplace_back(_cfc); }

// Removes the entries whose car no longer exists. Every question about the head or length of the
// queue calls this first; otherwise a deleted car at the front would block those behind it.
void HoseFuel::DropGoneCars() {
    std::erase_if(carsInQueue, [](const Ref<CarFuelController>& car) { return !car; });
}

std::size_t HoseFuel::CarsQueued() {
    DropGoneCars();
    return carsInQueue.size();
}

bool HoseFuel::IsHeadOfQueue(const CarFuelController& car) {
    DropGoneCars();
    return !carsInQueue.empty() && carsInQueue.front().get() == &car;
}

// A car that reached the stop zone before its turn waits there; it is served once it heads the
// queue, without having to drive in again.
void HoseFuel::TakeHeadWaitingInZone() {
    if (CFC) return;
    DropGoneCars();
    if (carsInQueue.empty()) return;
    CarFuelController& head = *carsInQueue.front();
    // The car must be standing in this pump's own zone; CarDrove then repeats the state and queue
    // checks, so both ways of arriving follow the same rules.
    if (head.inStopZoneOf() == this) CarDrove(head);
}

void HoseFuel::CarDrove(CarFuelController& _cfc) {
    // A second arrival (the served car driving through its zone again, a car out of turn) would
    // start a second service of one pump.
    if (state != StateHoseFuel::WaitCar || !IsHeadOfQueue(_cfc)) return;
    state = StateHoseFuel::WaitTakingOrder;
    TutorialStep();
    CFC = _cfc;
}

void HoseFuel::GenerateOrder(bool _isPlayer) {
    Game3d* controller = ShiftContext::Of(*this).Need<Game3d>("HoseFuel::GenerateOrder");
    if (!controller) return;
    Game3d& shift = *controller;
    if (!GasTypesInstance || !GasTypesInstance->HasLocation(shift.locationNum)) {
        Log::Error(objectName() + ": no fuel grades for location " + std::to_string(shift.locationNum));
        return;
    }
    currentColumn = Random::Range(0, GasTypes::kPumpColumns);
    const auto& columns = GasTypesInstance->numbersForScene[static_cast<std::size_t>(shift.locationNum)].numbers;
    const GasTypes::GasType& grade = GasTypesInstance->gasTypes[static_cast<std::size_t>(columns[static_cast<std::size_t>(currentColumn)])];
    maxFuel = Random::Range(kLeastLiters, kMostLiters);
    maxFuel = RoundToHundredths(maxFuel);
    const float cost = OrderCost(maxFuel, grade.costForLiter);
    ++shift.randomNumberOrder;

    currentOrder = Order{"# " + std::to_string(shift.randomNumberOrder), maxFuel, grade.gasName, cost};
    if (_isPlayer) shift.WrieInOrder(currentOrder);
}

// Each step acts only on a car standing at the pump in the state the step belongs to: a caller out
// of step (a stale button, an attendant's late call) would otherwise skip the pump ahead, and a
// hose out with no car would take the next car off the queue and count it served.
bool HoseFuel::AtStep(StateHoseFuel step) const { return CFC && state == step; }

void HoseFuel::OrderAccepted() {
    if (!AtStep(StateHoseFuel::WaitTakingOrder)) return;
    state = StateHoseFuel::WaitHoseIn;
    TutorialStep();
}

void HoseFuel::HoseIn() {
    if (!AtStep(StateHoseFuel::WaitHoseIn)) return;
    state = StateHoseFuel::WaitStartPourGas;
    TutorialStep();
    CarFuelController& car = *CFC;
    PutHoseIn(car);
    if (car.isHaveCap) car.OpenCap();
    curFuel = 0.0f;
    PlayAfter(sound_hoseIn, kSoundDelay);
}

void HoseFuel::PutHoseIn(CarFuelController& car) {
    // A pump with fewer hoses than columns simply moves none, and the service goes on. The cast
    // also turns a negative column into a huge index, which this test rejects.
    if (static_cast<std::size_t>(currentColumn) >= hoses.size()) return;
    if (!car.pointForHose) {
        Log::Error(objectName() + ": the car at the pump has no point for the hose");
        return;
    }
    hoses[static_cast<std::size_t>(currentColumn)].HoseIn(car.pointForHose->transform());
}

void HoseFuel::StartPoutGas() {
    if (state != StateHoseFuel::WaitStartPourGas) return;
    state = StateHoseFuel::Filling;
    TutorialStep();
    PlayAfter(sound_Filling, 0.0f);
    // The player's orders are booked by their cash-desk ticket; an attendant's are booked here.
    if (bot) {
        if (Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("HoseFuel::StartPoutGas"))
            shift->AddScore(SaturatingTruncate(currentOrder.cost * bot->moneyMultiplier));
        Till::RingForSettledOrder(*this);
    }
}

void HoseFuel::HoseOut() {
    if (!AtStep(StateHoseFuel::WaitHoseOut)) return;
    TutorialStep();
    if (static_cast<std::size_t>(currentColumn) < hoses.size()) hoses[static_cast<std::size_t>(currentColumn)].HoseOut();
    CarFuelController& car = *CFC;
    if (car.isHaveCap) car.CloseCap();

    DropGoneCars();
    const Ref<CarFuelController> head = carsInQueue.empty() ? Ref<CarFuelController>() : carsInQueue.front();
    if (!carsInQueue.empty()) carsInQueue.pop_front();
    if (head.get() != &car)
        Log::Error("Pump '" + objectName() + "' let go of car '" + car.objectName() + "', which was not first in its queue");

    ReleaseCar(car);
    ++carsServed;
    CFC.reset();
    state = StateHoseFuel::WaitCar;
    PlayAfter(sound_hoseOut, kSoundDelay);
}

void HoseFuel::ReleaseCar(CarFuelController& car) {
    car.isFullFuel = true;
    GameObject* root = car.root();
    RoadLink* road = ShiftContext::Of(*this).road();
    if (!root || !road) return;
    road->SetDriving(*root, true);
    road->RemoveItem(*root);
}

// ---------------------------------------------------------------- sounds

Coroutine HoseFuel::AudioSourePlay_Cor(Ref<AudioSource> _as, float _time) {
    // The source may be destroyed during the wait, so the coroutine holds its own Ref and tests it
    // again before playing.
    co_await WaitForSeconds(_time);
    if (_as) _as->Play();
}

void HoseFuel::PlayAfter(const Ref<AudioSource>& source, float seconds) {
    if (source) StartCoroutine(AudioSourePlay_Cor(source, seconds));
}

void HoseFuel::TutorialStep() {
    // The hints walk the player through their own pump; an attendant's pump passing its steps
    // meanwhile would run them ahead of what the player is doing.
    if (bot) return;
    // Without the tutorial (a later shift, a test scene) the steps go unreported.
    ShiftTutorial* tutorial = ShiftContext::Of(*this).Find<ShiftTutorial>();
    if (tutorial && tutorial->isTutorialActive) tutorial->NextFrame();
}

// ---------------------------------------------------------------- zone

void HoseFuel::OnTriggerStay(Collider& other) {
    GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(shift_tags::kPlayer)) {
        PlayerStays();
    } else if (visitor.CompareTag(shift_tags::kBot)) {
        if (auto* attendant = visitor.GetComponent<Bot_FillingWorker>()) BotStays(*attendant);
    }
}

void HoseFuel::OnTriggerExit(Collider& other) {
    GameObject& visitor = other.gameObject();
    if (visitor.CompareTag(shift_tags::kPlayer)) {
        PlayerLeaves();
    } else if (visitor.CompareTag(shift_tags::kBot)) {
        auto* attendant = visitor.GetComponent<Bot_FillingWorker>();
        // Only the pump's own attendant lets go of curHose. One that merely crosses this zone on
        // its way elsewhere keeps the pump it had.
        if (attendant && bot == attendant) attendant->curHose.reset();
    }
}

void HoseFuel::PlayerStays() {
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Need<Game3d>("HoseFuel::OnTriggerStay");
    if (!shift) return;
    if (bot) {
        SetShown(shift->BtnHoseInUI, false);
        SetShown(shift->BtnHoseOutUI, false);
        return;
    }
    // The player's body can stand in a zone without the attendant (a test's): no pump to mark.
    if (FillingWorker* attendant = parts.Find<FillingWorker>()) attendant->SetCurHose(this);
    SetShown(shift->BtnHoseInUI, CFC && state == StateHoseFuel::WaitHoseIn);
    SetShown(shift->BtnHoseOutUI, CFC && state == StateHoseFuel::WaitHoseOut);
}

void HoseFuel::PlayerLeaves() {
    if (bot) return;
    // Leaving runs in teardown too (a zone's end is an exit), when the controller may be gone.
    const ShiftContext& parts = ShiftContext::Of(*this);
    if (FillingWorker* attendant = parts.Find<FillingWorker>()) attendant->SetCurHose(nullptr);
    const Game3d* shift = parts.Find<Game3d>();
    if (!shift) return;
    SetShown(shift->BtnHoseInUI, false);
    SetShown(shift->BtnHoseOutUI, false);
}

void HoseFuel::BotStays(Bot_FillingWorker& attendant) {
    if (bot != &attendant) return;
    attendant.curHose = this;
    if (!CFC) return;
    // The attendant's calls repeat while it stands here, and each is made only in its own state.
    // Payment is missing because it happens in the cash-desk zone, and filling needs only time.
    switch (state) {
        case StateHoseFuel::WaitTakingOrder: attendant.BtnTakeOrderCar_Bot(); break;
        case StateHoseFuel::WaitHoseIn: attendant.BtnHoseIn_Bot(); break;
        case StateHoseFuel::WaitHoseOut: attendant.BtnHoseOut_Bot(); break;
        default: break;
    }
}

void HoseFuel::HashState(StateHasher& hash) const {
    hash.Plain(state);
    hash.Plain(curFuel);
    hash.Plain(maxFuel);
    hash.Plain(currentColumn);
    hash.Plain(carsServed);
    hash.Text(currentOrder.orderNum);
    hash.Plain(currentOrder.liters);
    hash.Text(currentOrder.gasName);
    hash.Plain(currentOrder.cost);
    // The queue by who stands in it: instance ids follow creation order, the same on every run.
    hash.Plain(static_cast<std::uint64_t>(carsInQueue.size()));
    for (const Ref<CarFuelController>& car : carsInQueue) hash.Plain(car ? car->instanceId() : std::uint64_t{0});
    hash.Plain(CFC ? CFC->instanceId() : std::uint64_t{0});
}

}  // namespace forecourt
