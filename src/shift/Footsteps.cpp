/*
 * Adds up the level distance moved each frame and plays the next clip in turn per stride.
 */
#include "shift/Footsteps.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace forecourt {

void Footsteps::Start() { last_ = transform().position(); }

void Footsteps::Update() {
    const Vector3 at = transform().position();
    const float moved = glm::length(Vector2(at.x - last_.x, at.z - last_.z));
    last_ = at;
    // Too far for one frame's walking: the jump is dropped and the stride starts afresh.
    if (moved > farthestStep) {
        walked_ = 0.0f;
        return;
    }
    walked_ += moved;
    if (!(strideLength > 0.0f) || walked_ < strideLength) return;
    // Keeps the remainder: 1.7 walked at stride 0.8 leaves 0.1, with one sound for both strides.
    walked_ -= strideLength * static_cast<float>(static_cast<int>(walked_ / strideLength));
    if (steps.empty()) return;
    const AudioClipPtr& clip = steps[static_cast<std::size_t>(stepsTaken_) % steps.size()];
    ++stepsTaken_;
    if (AudioSource* speaker = source.get(); speaker && clip && speaker->isActiveAndEnabled())
        speaker->PlayOneShot(clip, volumeScale);
}

}  // namespace forecourt
