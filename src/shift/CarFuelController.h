#pragma once
// The station side of a car, on a direct child of the car's root that carries a small trigger
// collider (the filler cap). On the way in the car is given the pump on its filler side with the
// shortest queue and takes that pump's path; it stops in the pump's stop zone and becomes the
// pump's car when it heads the queue; it opens and closes its cap while the hose is in; once full
// it ignores the pumps and speeds up on the way out.
//
// A car joins one queue, once, and only a car of the station's own traffic does: passing traffic
// crosses the same zones. It reacts only to the stop zone of the pump whose queue it is in, and
// a car that reaches that zone before its turn waits there until the cars ahead are gone.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "shift/DirectionCar.h"

namespace forecourt {

class GameObject;
class HoseFuel;
class MeshRenderer;
class TweenRotation;

class CarFuelController : public Component {
public:
    // Top speeds, in the unit of the template's car controller.
    static constexpr float kQueueTopSpeed = 20.0f;
    static constexpr float kRoadTopSpeed = 95.0f;

    // Set at hose out: a served car ignores the pumps from then on.
    bool isFullFuel = false;
    // Where the nozzle goes; the pump takes it over at hose in.
    Ref<GameObject> pointForHose;
    DirectionCar directionCar = DirectionCar::Left;
    std::vector<Ref<MeshRenderer>> coloredParts;
    std::vector<MaterialPtr> carMaterials;
    bool isHaveCap = false;
    // The cap's tween; its from and to as designed are the closed and open angles.
    Ref<TweenRotation> tweenRot;
    Vector3 closeRotation{0.0f};
    Vector3 openRotation{0.0f};

    // Set by the road on cars of passing routes: they never join a queue.
    bool isPassingTraffic = false;

    // The car's root: the object that drives.
    GameObject* root() const;
    // The pump whose queue the car joined; empty before the choice zone and once that pump is gone.
    HoseFuel* queuedAt() const { return queuedAt_.get(); }
    // Whether the car is on its way in to a pump: queued there and not yet served.
    bool isBoundForPump() const { return queuedAt_ && !isFullFuel; }
    // The pump of the stop zone the car stands in; empty once it has left the zone.
    HoseFuel* inStopZoneOf() const { return inStopZoneOf_.get(); }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OpenCap();
    void CloseCap();
    // What the route-choice zone does with the pump it picked: joins that pump's queue and takes
    // its path at queue speed. Once only; later calls change nothing.
    void QueueAt(HoseFuel& pump);

private:
    void PaintBody();
    void EnterStopZone(GameObject& zone);
    void ChoosePump();
    void SetTopSpeed(float topSpeed);
    void TurnCap(const Vector3& from, const Vector3& to);

    bool hasQueued_ = false;
    Ref<HoseFuel> queuedAt_;
    Ref<HoseFuel> inStopZoneOf_;
};

}  // namespace forecourt
