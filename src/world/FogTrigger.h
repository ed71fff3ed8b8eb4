#pragma once
// A part of a location with its own air. The player walking in makes it the one zone that moves
// the scene fog, a little each frame, toward its colour and density; the zone it takes over from
// stops where it is, so the new fade starts from whatever the last one had reached. Without a
// zone active the fog keeps the last values written.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Collider;

class FogTrigger : public Component {
public:
    Color fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    float targetDensity = 0.01f;
    float changeTimeSpeed = 1.0f;
    bool isColorChange = false;

    // The zone entered last; one for the whole game.
    static Ref<FogTrigger> activeTrigger;

    void StopUpdateFog() { isColorChange = false; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Near enough to the target from either side; exactly on it is not, so the zone goes on
    // writing the same values.
    bool ReachedTarget(float density) const;
};

}  // namespace forecourt
