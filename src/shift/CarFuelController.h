#pragma once
// The station side of a car, on a child of the car's root: what a pump reads and writes while
// it serves the car. The cars-at-the-pumps work adds the body colours, the cap tween and the
// zones the car reacts to.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shift/DirectionCar.h"

namespace forecourt {

class GameObject;

class CarFuelController : public Component {
public:
    // Set at hose out: a served car ignores the pumps from then on.
    bool isFullFuel = false;
    // Where the nozzle goes; the pump takes it over at hose in.
    Ref<GameObject> pointForHose;
    DirectionCar directionCar = DirectionCar::Left;
    bool isHaveCap = false;

    // The car's root: the object that drives.
    GameObject* root() const;

    void OpenCap();
    void CloseCap();
};

}  // namespace forecourt
