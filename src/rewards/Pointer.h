#pragma once
// The wheel's pointer: ticks each time a cell of the wheel passes it, with a click through the
// scene's sound player and a small kick of its own picture. The cells are counted from the angle
// the wheel has turned, not from trigger contacts: a fast wheel crosses several cells between two
// physics checks, so contacts ticked fewer times the lower the frame rate.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rewards/RotateAround.h"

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
    // The wheel it reads, and how many cells go round it.
    Ref<RotateAround> wheel;
    int cells = 12;
    int ticks = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Tick();
    // Cell borders the wheel had passed when last looked at; none before the first look.
    long long cellsPassed_ = 0;
    bool looked_ = false;
    float kickLeft_ = 0.0f;
    float kickShown_ = 0.0f;  // the angle last set; 0 at rest, so a pointer at rest costs nothing
};

}  // namespace forecourt
