#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"

namespace forecourt {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), syncedFrame_(engine.frameCount()), backend_(std::make_unique<NullAudioBackend>()) {
    silent_ = dynamic_cast<const NullAudioBackend*>(backend_.get());
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_) source->registered_ = false;
}

AudioSystem& AudioSystem::Current() { return Engine::Current().System<AudioSystem>(); }

// The window opens its sound device after the first frame, so sources may already be playing
// on the silent backend: the loops (engine hum, music) carry over to the new one; a short sound
// already under way is let go.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> looping;
    if (backend_)
        for (AudioSource* source : sources_)
            if (source->voice_ != 0 && source->loop && source->clip && backend_->IsPlaying(source->voice_))
                looping.push_back(source);
    backend_ = std::move(backend);
    silent_ = dynamic_cast<const NullAudioBackend*>(backend_.get());
    syncedFrame_ = engine_.frameCount();  // a new clock starts now
    for (AudioSource* source : looping) backend_->Start(source->voice_, *source->clip, SettingsFor(*source));
}

// Advancing only at the end of a frame would put every voice started during a frame one frame
// ahead (the whole frame's time counted on it at once) and leave queries in Update a frame behind.
void AudioSystem::Sync() {
    if (syncedFrame_ == engine_.frameCount()) return;
    syncedFrame_ = engine_.frameCount();
    backend_->Advance(engine_.unscaledDeltaTime());
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioSystem::Register(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void AudioSystem::SetVolumes(float master, float effects, float ambience) {
    const auto sound = [](float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f; };
    masterVolume_ = sound(master);
    effectsVolume_ = sound(effects);
    ambienceVolume_ = sound(ambience);
}

VoiceSettings AudioSystem::SettingsFor(const AudioSource& source) const {
    VoiceSettings settings;
    settings.loop = source.loop;
    settings.pitch = std::isfinite(source.pitch) ? source.pitch : 1.0f;
    // Headless, the voices only keep time (which their pitch sets): where the listener stands
    // would be worked out for every playing sound every frame for nobody.
    if (silent_) return settings;
    const float volume = std::isfinite(source.volume) ? std::clamp(source.volume, 0.0f, 1.0f) : 0.0f;
    const float blend = std::isfinite(source.spatialBlend) ? std::clamp(source.spatialBlend, 0.0f, 1.0f) : 0.0f;
    float heard = 1.0f;
    if (blend > 0.0f) {
        if (!listeners_.empty()) {
            const Transform& ears = listeners_.front()->transform();
            const Vector3 offset = source.transform().position() - ears.position();
            const float distance = glm::length(offset);
            const float nearest = std::max(source.minDistance, 1e-3f);
            const float farthest = std::max(source.maxDistance, nearest);
            // Inverse-distance fall-off, held at its far value beyond maxDistance.
            heard = nearest / std::clamp(distance, nearest, farthest);
            if (distance > 1e-4f) settings.pan = blend * glm::dot(offset / distance, ears.right());
        }
    }
    const float category = masterVolume_ * (source.isAmbience ? ambienceVolume_ : effectsVolume_);
    settings.gain = source.mute ? 0.0f : category * volume * ((1.0f - blend) + blend * heard);
    return settings;
}

void AudioSystem::LateFrame(float /*unscaledDt*/) {
    Sync();
    // A copy, kept to spare an allocation a frame: a push never adds or removes a source today,
    // but the list must not change under the loop if one ever does.
    pushing_.assign(sources_.begin(), sources_.end());
    for (AudioSource* source : pushing_) source->PushSettings(*this);
}

}  // namespace forecourt
