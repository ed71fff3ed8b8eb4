/*
 * Plays sounds by checking each requested clip against a table filled from a folder in Awake, then
 * handing it to an audio source. One-shots and named loops get child objects created for them,
 * while the main loop uses the assigned loopSoundSource. Update carries the timing: it deletes
 * finished one-shots and starts a delayed main loop when its countdown runs out. Loops run until
 * StopLoopSound is called with the same postfix.
 */
#include "rewards/SoundPlayer.h"

#include <algorithm>

#include "platform/audio/AudioClipLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"

namespace forecourt {

SoundPlayer* SoundPlayer::Instance = nullptr;

void SoundPlayer::Awake() {
    Instance = this;
    LoadClips(AudioClipLoader::LoadFolder(kSoundsFolder));
}

void SoundPlayer::OnDestroy() {
    // Only the registered player clears the pointer, so one destroyed late does not unregister a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void SoundPlayer::LoadClips(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) {
        Log::Warning("Can't find sounds in dir _assets/Resources/Sounds_!");
        return;
    }
    // The table is keyed by clip name, and emplace keeps the first of two clips that share one.
    for (const AudioClipPtr& clip : clips)
        if (clip) sounds.emplace(clip->name(), clip);
}

bool SoundPlayer::IsKnown(const AudioClipPtr& clip) const {
    if (!clip) {
        Log::Warning("Audioclip not attached to script");
        return false;
    }
    // The match is by name, not by clip object.
    if (!sounds.contains(clip->name())) {
        Log::Warning("Can't find audioclip with name : " + clip->name());
        return false;
    }
    return true;
}

void SoundPlayer::PlaySound(const AudioClipPtr& clip) {
    if (!IsKnown(clip)) return;
    Log::Debug("Sound played: " + clip->name());
    GameObject& object = GameObject::Create("OneShotObject_" + clip->name(), gameObject());
    object.AddComponent<AudioSource>().PlayOneShot(clip);
    // Counted on real time: on the paused result screen game time stands still, and one-shots
    // deleted after game time would pile up there for good.
    oneShots_.push_back({object, clip->length()});
}

void SoundPlayer::PlayLoopSound(const AudioClipPtr& clip, float delay, const std::string& postfix) {
    if (!IsKnown(clip)) return;
    if (delay != 0.0f) {
        // There is one delayed slot, so a second delayed request replaces the first and restarts
        // the countdown. canStop marks the slot as cancellable.
        delayedLoopClip = clip;
        delayedLoopPlay = delay;
        canStop = true;
        return;
    }
    const AudioClipPtr& known = sounds.at(clip->name());
    if (postfix.empty()) {
        // A main loop that is already playing is left alone, even if another clip is asked for;
        // stop it first to change the clip.
        if (!loopSoundSource || loopSoundSource->isPlaying()) return;
        loopSoundSource->clip = known;
        loopSoundSource->loop = true;
        loopSoundSource->Play();
        return;
    }
    // A second loop under a name in use would otherwise loop on with no way left to stop it.
    StopLoopSound(postfix);
    GameObject& object = GameObject::Create("LoopSoundObject_" + postfix, gameObject());
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = known;
    source.loop = true;
    source.Play();
    loopObjectsList[postfix] = object;
}

void SoundPlayer::Update() {
    CountDownOneShots();
    // Game time on purpose: the delayed start waits while the game is paused.
    if (delayedLoopPlay > 0.0f && canStop) {
        delayedLoopPlay -= Time::deltaTime();
        if (delayedLoopPlay <= 0.0f) {
            // Cleared before the start so that the next frame does not start it again; the zero
            // delay below takes the immediate path.
            delayedLoopPlay = 0.0f;
            PlayLoopSound(delayedLoopClip, 0.0f, "");
        }
    }
}

void SoundPlayer::CountDownOneShots() {
    const float step = Time::unscaledDeltaTime();
    for (OneShot& shot : oneShots_) {
        shot.secondsLeft -= step;
        // Destroyed before the erase below, which drops the entry and with it the reference to the
        // object. Entries whose object has already gone are dropped too.
        if (shot.secondsLeft <= 0.0f && shot.object) Destroy(shot.object.get());
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.secondsLeft <= 0.0f || !shot.object; });
}

void SoundPlayer::CancelDelayed() {
    delayedLoopClip.reset();
    canStop = false;
    delayedLoopPlay = 0.0f;
}

void SoundPlayer::StopLoopSound(const std::string& postfix) {
    if (postfix.empty()) {
        if (loopSoundSource) {
            loopSoundSource->Stop();
            loopSoundSource->loop = false;
            loopSoundSource->clip.reset();
        }
        // Stopping the main loop also cancels a start still counting down, which would otherwise
        // bring the sound back.
        if (canStop) CancelDelayed();
        return;
    }
    const auto found = loopObjectsList.find(postfix);
    if (found == loopObjectsList.end()) return;
    // The object may already be gone; its entry is erased either way, which frees the name.
    if (found->second) Destroy(found->second.get());
    loopObjectsList.erase(found);
}

void SoundPlayer::StopDelayedSound() {
    if (canStop) CancelDelayed();
}

void SoundPlayer::MuteSounds(bool flag) {
    for (const Ref<AudioSource>& source : sources)
        if (source) source->mute = flag;
}

void SoundPlayer::SetLoopPitch(float value) {
    if (loopSoundSource) loopSoundSource->pitch = value;
}

void SoundPlayer::SetLoopVolume(float value) {
    if (loopSoundSource) loopSoundSource->volume = value;
    // Reaches the named loops that exist now; one created later does not pick this value up.
    // SetLoopPitch changes the main loop alone.
    for (const auto& [postfix, object] : loopObjectsList)
        if (object)
            if (AudioSource* source = object->GetComponent<AudioSource>()) source->volume = value;
}

}  // namespace forecourt
