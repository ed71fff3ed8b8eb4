/*
 * Turns requests on a scene object into voices on the audio backend and keeps those voices in step
 * with the object's fields. Each playing takes a new id from AudioSystem: voice_ holds the one for
 * the source's own clip, oneShots_ those laid over it. Once OnEnable has registered the source,
 * AudioSystem calls PushSettings in its frame pass, which sends the current settings and forgets
 * voices that have ended. Disabling stops the voices first and unregisters afterwards.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

namespace forecourt {

AudioSystem* AudioSource::FindAudio() const { return gameObject().engine().FindSystem<AudioSystem>(); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on '" + objectName() + "' cannot play while it is disabled");
        return;
    }
    if (!clip) return;
    AudioSystem& audio = gameObject().engine().System<AudioSystem>();
    // The old voice has to stop here, since the next line overwrites the source's only record of
    // its id.
    if (voice_ != 0) audio.backend().Stop(voice_);
    voice_ = audio.NextVoiceId();
    audio.backend().Start(voice_, *clip, audio.SettingsFor(*this));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioSystem& audio = gameObject().engine().System<AudioSystem>();
    const VoiceId voice = audio.NextVoiceId();
    VoiceSettings settings = audio.SettingsFor(*this);
    settings.loop = false;
    settings.gain *= std::max(volumeScale, 0.0f);
    audio.backend().Start(voice, *oneShot, settings);
    // The scale is stored because PushSettings rebuilds the gain from the source's fields and must
    // apply it again: a source gain of 0.5 with a scale of 0.4 stays at 0.2.
    oneShots_.push_back(OneShot{voice, volumeScale});
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    if (AudioSystem* audio = FindAudio()) audio->backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = FindAudio();
    return voice_ != 0 && audio && audio->backend().IsPlaying(voice_);
}

float AudioSource::time() const {
    AudioSystem* audio = FindAudio();
    return voice_ != 0 && audio ? audio->backend().Position(voice_) : 0.0f;
}

void AudioSource::PushSettings(AudioSystem& audio) {
    if (voice_ == 0 && oneShots_.empty()) return;  // nothing sounding to tell
    AudioBackend& backend = audio.backend();
    const NullAudioBackend* silent = audio.silentBackend();
    // SettingsFor fills in only loop and pitch for the silent backend, so a change of volume or
    // distance alone does not cause a push.
    if (silent && pushedSilently_ && pitch == pushedPitch_ && loop == pushedLoop_ && voice_ == pushedVoice_ &&
        oneShots_.size() == pushedShots_ && silent->endedVoices() == pushedEndedVoices_)
        return;
    const VoiceSettings settings = audio.SettingsFor(*this);
    if (voice_ != 0) {
        if (backend.IsPlaying(voice_)) {
            backend.Update(voice_, settings);
        } else {
            // The clip ran out by itself; 0 keeps later pushes from asking after a finished voice.
            voice_ = 0;
        }
    }
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); }),
                    oneShots_.end());
    for (const OneShot& shot : oneShots_) {
        VoiceSettings once = settings;
        once.loop = false;
        once.gain *= std::max(shot.volumeScale, 0.0f);
        backend.Update(shot.voice, once);
    }
    // A push to a sounding backend leaves this false, so the next push to a silent one is not
    // skipped.
    pushedSilently_ = silent != nullptr;
    if (silent) {
        pushedPitch_ = pitch;
        pushedLoop_ = loop;
        pushedVoice_ = voice_;
        pushedShots_ = oneShots_.size();
        pushedEndedVoices_ = silent->endedVoices();
    }
}

void AudioSource::StopAll() {
    Stop();
    if (AudioSystem* audio = FindAudio())
        for (const OneShot& shot : oneShots_) audio->backend().Stop(shot.voice);
    // The ids are dropped even when no audio system was found to stop them.
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    gameObject().engine().System<AudioSystem>().Register(*this);
    registered_ = true;
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    StopAll();
    // A second call, such as OnDestroy after OnDisable, ends here; AudioSystem's destructor clears
    // the flag too.
    if (!registered_) return;
    registered_ = false;
    if (AudioSystem* audio = FindAudio()) audio->Unregister(*this);
}

void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace forecourt
