#pragma once
// How far each playing voice has got in its clip, for backends that keep that time themselves
// (the silent one, and the window's for its callers' Position questions). Time runs at the
// voice's pitch; a loop wraps, and a one-shot that reached its end is over.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace forecourt {

// Moves every voice of `voices` (a map of VoiceId to a record with `length`, `position` and
// `settings`) on by `realSeconds` and removes the one-shots that ended.
template <class Voices>
void AdvanceVoiceTimes(Voices& voices, float realSeconds) {
    if (!(realSeconds > 0.0f)) return;
    std::vector<VoiceId> ended;
    for (auto& [id, voice] : voices) {
        voice.position += realSeconds * std::max(voice.settings.pitch, 0.0f);
        if (voice.position < voice.length) continue;
        if (voice.settings.loop && voice.length > 0.0f) {
            voice.position = std::fmod(voice.position, voice.length);
        } else {
            ended.push_back(id);
        }
    }
    for (VoiceId id : ended) voices.erase(id);
}

}  // namespace forecourt
