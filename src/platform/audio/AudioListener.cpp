/*
 * Registers the listener with the audio system while it is enabled; unregistering is skipped when
 * no system is found.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"

namespace forecourt {

void AudioListener::OnEnable() { gameObject().engine().System<AudioSystem>().Register(*this); }

void AudioListener::OnDisable() {
    if (AudioSystem* audio = gameObject().engine().FindSystem<AudioSystem>()) audio->Unregister(*this);
}

}  // namespace forecourt
