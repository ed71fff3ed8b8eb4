#include "rewards/Pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "rewards/SoundPlayer.h"

namespace forecourt {

Pointer* Pointer::Instance = nullptr;

void Pointer::Awake() {
    Instance = this;
}

void Pointer::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// After the wheel's Update has turned it this frame. The pointer rests on a cell's middle, so a
// tick comes half a cell on and then every cell.
void Pointer::LateUpdate() {
    const RotateAround* spinner = wheel.get();
    if (!spinner || cells < 1) return;
    const double cellDegrees = 360.0 / cells;
    const auto passed = static_cast<long long>(std::floor(spinner->turnedDegrees / cellDegrees + 0.5));
    if (!looked_) {
        looked_ = true;
        cellsPassed_ = passed;
    }
    for (; cellsPassed_ < passed; ++cellsPassed_) Tick();
    cellsPassed_ = passed;
}

void Pointer::Tick() {
    ++ticks;
    // Through the scene's player, each tick a one-shot of its own, so a fast wheel's ticks overlap.
    if (SoundPlayer::Instance) SoundPlayer::Instance->PlaySound(pointerSound);
    kickLeft_ = kKickSeconds;
    kickShown_ = -1.0f;  // any non-zero value: the next frame draws the kick
}

void Pointer::Update() {
    GameObject* picture = kickedPicture.get();
    if (!picture || kickShown_ == 0.0f) return;
    kickLeft_ = std::max(0.0f, kickLeft_ - Time::unscaledDeltaTime());
    const float angle = kKickDegrees * (kickLeft_ / kKickSeconds);
    picture->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    kickShown_ = angle;
}

}  // namespace forecourt
