#include "rewards/Pointer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace forecourt {

Pointer* Pointer::Instance = nullptr;

void Pointer::Awake() {
    Instance = this;
    // The game's sound player has not arrived yet; until it does the pointer clicks on its own source.
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    source.spatialBlend = 0.0f;
    source_ = source;
}

void Pointer::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Pointer::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kCellTag)) return;
    ++ticks;
    if (AudioSource* source = source_.get(); source && pointerSound) source->PlayOneShot(pointerSound);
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
