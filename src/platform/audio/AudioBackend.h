#pragma once
// What plays sound. The engine's audio system starts, adjusts and stops voices (one playing of a
// clip each) and asks whether they still play; a backend turns that into sound. Headless runs use
// NullAudioBackend, which only keeps time; the windowed front end supplies a mixer-backed one.
#include <cstdint>

namespace forecourt {

class AudioClip;

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1.0f;   // 0.. after volume, mute and distance
    float pitch = 1.0f;  // playback rate
    float pan = 0.0f;    // -1 left .. 1 right
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float Position(VoiceId voice) const = 0;
    // Once a frame with the real time that passed.
    virtual void Advance(float /*realSeconds*/) {}
};

}  // namespace forecourt
