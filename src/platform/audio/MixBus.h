#pragma once
// The arithmetic of the sound we hear, apart from any device: voices that read mono sample
// buffers at their own rate (pitch), each with its gain and equal-power pan, summed into one
// stereo bus, scaled by the bus gain and held under a ceiling by a peak limiter. Many voices at
// once therefore never clip: the limiter looks 1.5 ms ahead and turns the whole mix down
// smoothly before a peak that would pass the ceiling, so the waveform keeps its shape, and lets
// it back up over a fraction of a second.
//
// Not thread-safe: the device backend calls it under its audio lock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace forecourt {

class MixBus {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, -1..1, at the bus's rate

    // Where the limiter holds the mix: -4 dBFS leaves a little room under full scale for
    // the rounding to 16 bits.
    static constexpr float kCeiling = 0.631f;
    // What the sum of all voices is scaled by before the limiter: a single clip normalised near
    // full scale, heard in the middle (-3 dB a side), then peaks about 8 dB under full scale, so
    // the limiter works only when several loud sounds meet.
    static constexpr float kDefaultBusGain = 0.7f;

    explicit MixBus(int sampleRate);

    int sampleRate() const { return sampleRate_; }
    void SetBusGain(float gain);
    float busGain() const { return busGain_; }

    void Start(VoiceId voice, Samples samples, const VoiceSettings& settings);
    void Update(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    // Still sounding (a one-shot ends by itself at its last sample).
    bool Has(VoiceId voice) const { return voices_.count(voice) != 0; }
    std::size_t voiceCount() const { return voices_.size(); }

    // Mixes `frames` stereo frames into `out` (interleaved left, right), overwriting it.
    void Render(float* out, std::size_t frames);

    // The limiter's present gain (1: not limiting).
    float limiterGain() const { return limiterGain_; }

private:
    struct Voice {
        Samples samples;
        VoiceSettings settings;
        double position = 0.0;  // in samples
        // Gains the voice is gliding from, so a change of volume or pan never clicks.
        float left = 0.0f;
        float right = 0.0f;
        bool fresh = true;
    };

    int sampleRate_;
    float busGain_ = kDefaultBusGain;
    float limiterGain_ = 1.0f;
    float releasePerFrame_;
    // The bus's high-pass under hearing (10 Hz): an offset left by many sounds summed would only
    // eat into the room under the ceiling.
    float dcPole_;
    float lastIn_[2] = {0.0f, 0.0f};
    float lastOut_[2] = {0.0f, 0.0f};
    // The limiter looks this many frames ahead (1.5 ms at 44.1 kHz): the mix leaves that late.
    static constexpr std::size_t kLookahead = 64;
    float attackPerFrame_;
    std::vector<float> need_;     // the gain each waiting frame needs
    std::vector<float> delayed_;  // the waiting frames, interleaved
    std::size_t cursor_ = 0;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace forecourt
