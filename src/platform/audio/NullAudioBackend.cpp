/*
 * Keeps a table of voices by id that Advance moves on in time; a voice plays exactly as long as it
 * has an entry.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceTime.h"

namespace forecourt {

void NullAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    // Starting an id again replaces its entry, back at position 0.
    voices_[voice] = Voice{clip.length(), settings};
}

void NullAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    // An unknown id is ignored, so a late update cannot revive an ended voice.
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

float NullAudioBackend::Position(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? 0.0f : found->second.position;
}

void NullAudioBackend::Advance(float realSeconds) {
    // The call below only erases, so the shrinkage counts the ends: 5 voices before and 3 after
    // add 2.
    const size_t before = voices_.size();
    AdvanceVoiceTimes(voices_, realSeconds);
    ended_ += before - voices_.size();
}

}  // namespace forecourt
