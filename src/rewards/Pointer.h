#pragma once
// The wheel's pointer: ticks each time a cell of the wheel (a trigger tagged "CellOfRoulette")
// passes it, with a click through the scene's sound player and a small kick of its own picture.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Pointer : public Component {
public:
    static constexpr const char* kCellTag = "CellOfRoulette";
    static constexpr float kKickDegrees = 18.0f;
    static constexpr float kKickSeconds = 0.08f;

    static Pointer* Instance;

    AudioClipPtr pointerSound;
    // What kicks aside at a tick (the pointer's picture); none: nothing moves.
    Ref<GameObject> kickedPicture;
    int ticks = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float kickLeft_ = 0.0f;
    float kickShown_ = 0.0f;  // the angle last set; 0 at rest, so a pointer at rest costs nothing
};

}  // namespace forecourt
