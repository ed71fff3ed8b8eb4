/*
 * Keeps time for voices without making a sound: a voice counts as playing as long as it is in the
 * map. Start puts it there, Advance moves it on, and Stop or running out removes it.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace forecourt {

void NullAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    // An id already in the map is replaced and begins again at position 0.
    voices_[voice] = Voice{clip.length(), settings};
}

void NullAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

float NullAudioBackend::Position(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? 0.0f : found->second.position;
}

void NullAudioBackend::Advance(float realSeconds) {
    if (!(realSeconds > 0.0f)) return;
    std::vector<VoiceId> ended;
    for (auto& [id, voice] : voices_) {
        voice.position += realSeconds * std::max(voice.settings.pitch, 0.0f);
        if (voice.position < voice.length) continue;
        if (voice.settings.loop && voice.length > 0.0f) {
            // Keeps the overshoot: a 2 s loop at 1.9 s moved on by 0.3 s lands at 0.2 s.
            voice.position = std::fmod(voice.position, voice.length);
        } else {
            ended.push_back(id);
        }
    }
    // Erased after the walk, as erasing inside it would invalidate the loop's iterator.
    for (VoiceId id : ended) voices_.erase(id);
}

}  // namespace forecourt
