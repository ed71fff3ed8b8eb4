#pragma once
// A give-way line where the station's exit joins the road. Forward probes only see what is ahead,
// so two cars that meet side by side, one coming along the lane and one turning into it, never see
// each other. A car whose body stands in this zone waits while another car that will cross the
// junction is on the watched stretch of the lane (`watchCentre`, `watchSize`: a box in world
// space, up the lane from the junction and over it), then turns in. A car on its way in to a pump
// leaves the lane before the junction: waiting for it kept served cars at the line until their
// time ran out.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsShapes.h"

namespace forecourt {

class CarFuelController;
class Collider;

class GiveWayZone : public Component {
public:
    Vector3 watchCentre{0.0f};
    Vector3 watchSize{0.0f};
    int maskCars = LayerMask::kNothing;
    // A car that found the lane free goes through without looking again. Right where fast cars
    // come along the lane: one stopped half across leaves its nose in their way. Where the cars
    // are slow and close together the line keeps looking, so a car stops before the one it meets.
    bool goOnceClear = false;

    // Whether a car other than `car` (a car root), and not bound for a pump, is on the watched stretch.
    bool LaneBusyFor(const GameObject& car) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // A car waiting at the line asks every frame; the box, the list it is filled into and the
    // station part of the car last found on the lane are kept between asks.
    mutable Vector3 keptCentre_{0.0f}, keptSize_{0.0f};
    mutable WorldShape keptWatch_;
    mutable bool watchKept_ = false;
    mutable std::vector<Collider*> found_;
    mutable const GameObject* keptCar_ = nullptr;  // whose station part is kept, under keptStructure_
    mutable const CarFuelController* keptStation_ = nullptr;
    mutable std::uint64_t keptStructure_ = 0;
};

}  // namespace forecourt
