/*
 * Advances a particle system by real time while the time scale is below the pause threshold.
 */
#include "shell/ParticleNoTimeScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace forecourt {

void ParticleNoTimeScale::Awake() {
    if (ParticleSystem* system = gameObject().GetComponent<ParticleSystem>()) particle = *system;
    if (ParticleSystemRenderer* renderer = gameObject().GetComponent<ParticleSystemRenderer>()) {
        psRenderer = *renderer;
        // In front of the dimmed screen it plays over.
        renderer->sortingOrder = 1;
    }
}

void ParticleNoTimeScale::Update() {
    if (!particle || Time::timeScale() >= kPausedTimeScale) return;
    // The scaled frame time is close to zero here, so stepping by it would leave the effect almost
    // still.
    particle->Simulate(Time::unscaledDeltaTime(), true, false);
}

}  // namespace forecourt
