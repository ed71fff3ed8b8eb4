#pragma once
// Keeps a particle effect moving while the game is paused (the result screen's confetti runs at
// time scale 0). At a normal time scale the effect advances on its own and this does nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace forecourt {

class ParticleNoTimeScale : public Component {
public:
    // Below this the game counts as paused.
    static constexpr float kPausedTimeScale = 0.01f;

    Ref<ParticleSystem> particle;
    Ref<ParticleSystemRenderer> psRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace forecourt
