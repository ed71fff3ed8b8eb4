#pragma once
// A border of the station grounds: the player walking in is pushed `respDistanceFromBorder` along
// the zone's forward direction, which points back onto the grounds.
//
// The zone sits in a location scene, which is built and started before the shift scene that
// brings the player, so the shift is looked up when the player arrives, not before the first
// frame. With no shift to ask, the zone says so once and leaves the player where it is.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Collider;
class Game3d;

class PlayerRespawner : public Component {
public:
    float respDistanceFromBorder = 50.0f;
    // The shift whose player is pushed, as last found.
    Ref<Game3d> GS;

    void OnTriggerEnter(Collider& other) override;

private:
    bool FindShift();
    bool toldNoShift_ = false;
};

}  // namespace forecourt
