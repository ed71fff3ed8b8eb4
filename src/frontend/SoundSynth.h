#pragma once
// The game's sound effects, made by code at start instead of shipped as recordings: each is a
// short mono sound built from tones, sweeps and noise with soft envelopes. A clip without a file
// whose name is one of these plays it. The loop ("filling") starts and ends at silence-free,
// matching points so it repeats without a click.
#include <cstdint>
#include <string_view>
#include <vector>

namespace forecourt {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    static const std::vector<std::string_view>& Names();
    static bool Has(std::string_view name);
    // Samples in -1..1; empty for an unknown name.
    static std::vector<float> Make(std::string_view name);
    // Length in seconds of Make(name).
    static float Length(std::string_view name);
    // A mono 16-bit PCM RIFF/WAVE file of the samples.
    static std::vector<std::uint8_t> EncodeWave(const std::vector<float>& samples, int sampleRate = kSampleRate);
};

}  // namespace forecourt
