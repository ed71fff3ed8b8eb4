#include "rewards/Pointer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "rewards/SoundPlayer.h"

namespace forecourt {

Pointer* Pointer::Instance = nullptr;

void Pointer::Awake() {
    Instance = this;
}

void Pointer::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Pointer::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kCellTag)) return;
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
