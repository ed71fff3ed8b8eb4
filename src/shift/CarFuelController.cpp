/*
 * Takes a car through the station by the trigger zones it enters. The choice zone asks the shift
 * controller for a pump and joins its queue; that pump's stop zone halts the car and hands it over
 * if it heads the queue; the speed-up zone sets road speed. Driving parts are reached through
 * root(), since this component sits on a child of the car. `queuedAt_` is the pump joined and
 * `inStopZoneOf_` the zone stood in, which is set only on arrival.
 */
#include "shift/CarFuelController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenRotation.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/RoadLink.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"
#include "shift/TriggerChoiceRoute.h"
#include "shift/TriggerSpeedUp.h"

namespace forecourt {

GameObject* CarFuelController::root() const {
    Transform* parent = transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// ---------------------------------------------------------------- looks

void CarFuelController::Start() {
    isFullFuel = false;
    PaintBody();
    if (isHaveCap && tweenRot) {
        // Copied before any turn of the cap, because TurnCap overwrites the tween's own from and
        // to. Without a cap both angles stay zero.
        closeRotation = tweenRot->from;
        openRotation = tweenRot->to;
    }
}

void CarFuelController::PaintBody() {
    // A car without colours keeps the look it was built with.
    if (carMaterials.empty()) return;
    // One draw for the whole car, so its coloured parts match.
    const MaterialPtr& colour = carMaterials[static_cast<std::size_t>(Random::Range(0, static_cast<int>(carMaterials.size())))];
    for (const Ref<MeshRenderer>& part : coloredParts)
        if (part) part->sharedMaterial = colour;
}

void CarFuelController::OpenCap() { TurnCap(closeRotation, openRotation); }

void CarFuelController::CloseCap() { TurnCap(openRotation, closeRotation); }

void CarFuelController::TurnCap(const Vector3& from, const Vector3& to) {
    TweenRotation* tween = tweenRot.get();
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    // Rewinds to the new `from`; the tween may still stand at the end of the previous turn.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// ---------------------------------------------------------------- zones

void CarFuelController::OnTriggerEnter(Collider& other) {
    GameObject& zone = other.gameObject();
    // A served car skips stopping and choosing, but the speed-up test stays outside this check so
    // that it can still gain speed on the way out.
    if (!isFullFuel) {
        if (zone.CompareTag(shift_tags::kTriggerStay)) EnterStopZone(zone);
        if (zone.GetComponent<TriggerChoiceRoute>()) ChoosePump();
    }
    if (zone.GetComponent<TriggerSpeedUp>()) SetTopSpeed(kRoadTopSpeed);
}

void CarFuelController::OnTriggerExit(Collider& other) {
    // Only the exit from the recorded pump's zone clears it; leaving other colliders changes
    // nothing.
    if (inStopZoneOf_ && other.gameObject().GetComponent<HoseFuel>() == inStopZoneOf_.get()) inStopZoneOf_.reset();
}

void CarFuelController::EnterStopZone(GameObject& zone) {
    // A stop zone with no pump on its object passes the next test and halts the car, even one that
    // has joined no queue.
    HoseFuel* pump = zone.GetComponent<HoseFuel>();
    // Lanes lie close together: the stop zone of a pump this car does not queue at is no stop.
    if (pump && pump != queuedAt_.get()) return;
    GameObject* car = root();
    if (RoadLink* road = ShiftContext::Of(*this).road(); road && car) road->SetDriving(*car, false);
    if (!pump) return;
    inStopZoneOf_ = pump;
    if (pump->IsHeadOfQueue(*this)) {
        pump->CarDrove(*this);
    } else {
        // Out of turn: it waits here; the pump takes it when the cars ahead have left.
        Log::Error("Car '" + objectName() + "' stopped at pump '" + pump->objectName() +
                   "' before its turn; it waits until the cars ahead have left");
    }
}

void CarFuelController::ChoosePump() {
    if (isPassingTraffic || hasQueued_) return;
    // When no pump is found `hasQueued_` stays false, so a later choice zone can try again.
    Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    HoseFuel* pump = shift ? shift->GetHoseFuel(directionCar) : nullptr;
    if (!pump) {
        Log::Error(objectName() + ": no pump serves its filler side; the car stays on its route");
        return;
    }
    QueueAt(*pump);
}

void CarFuelController::QueueAt(HoseFuel& pump) {
    if (hasQueued_) return;
    // A flag of its own, because `queuedAt_` turns empty once its pump is gone and would then let
    // the car join a second queue.
    hasQueued_ = true;
    queuedAt_ = pump;
    SetTopSpeed(kQueueTopSpeed);
    GameObject* car = root();
    WaypointProgressTracker* tracker = car ? car->GetComponent<WaypointProgressTracker>() : nullptr;
    if (tracker) tracker->SetCircuit(pump.circuit.get());
    pump.AddCarInQueue(*this);
}

void CarFuelController::SetTopSpeed(float topSpeed) {
    GameObject* car = root();
    if (CarController* controller = car ? car->GetComponent<CarController>() : nullptr) controller->topSpeed = topSpeed;
}

}  // namespace forecourt
