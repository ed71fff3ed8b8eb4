// Measures a recording of the game's sound output for the end-to-end tests: the raw 16-bit
// little-endian samples SDL's disk audio driver writes (interleaved channels). Prints what it
// measured and exits 0 when every limit holds, 1 when one does not, 2 on bad arguments or an
// unreadable file.
//
//   sound_check FILE RATE CHANNELS MAX_SILENCE_S PEAK_LOW_DB PEAK_HIGH_DB
//
// A silent stretch is a run of frames in which no channel rises above -60 dBFS; a clipped
// sample is one at full scale.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double kSilence = 32768.0 / 1000.0;  // -60 dBFS

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

bool Number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value);
}

}  // namespace

int main(int argc, char** argv) {
    double rate = 0, channels = 0, maxSilence = 0, low = 0, high = 0;
    if (argc != 7 || !Number(argv[2], rate) || !Number(argv[3], channels) || !Number(argv[4], maxSilence) ||
        !Number(argv[5], low) || !Number(argv[6], high) || rate < 1 || channels < 1) {
        std::fprintf(stderr, "usage: sound_check FILE RATE CHANNELS MAX_SILENCE_S PEAK_LOW_DB PEAK_HIGH_DB\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sound_check: cannot read %s\n", argv[1]);
        return 2;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = bytes.size() / (2 * width);
    if (frames == 0) {
        std::printf("sound_check: %s holds no sound at all\n", argv[1]);
        return 1;
    }
    double peak = 0.0, squares = 0.0;
    std::size_t clipped = 0, quietRun = 0, longestQuiet = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double loudest = 0.0;
        for (std::size_t channel = 0; channel < width; ++channel) {
            const std::size_t at = (frame * width + channel) * 2;
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8));
            const double level = std::abs(static_cast<double>(sample));
            if (sample == 32767 || sample == -32768) ++clipped;
            loudest = std::max(loudest, level);
            squares += level * level;
        }
        peak = std::max(peak, loudest);
        quietRun = loudest <= kSilence ? quietRun + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    const double seconds = static_cast<double>(frames) / rate;
    const double silence = static_cast<double>(longestQuiet) / rate;
    const double peakDb = Decibels(peak / 32768.0);
    const double rmsDb = Decibels(std::sqrt(squares / static_cast<double>(frames * width)) / 32768.0);
    std::printf("sound_check: %.2f s, peak %.2f dBFS, RMS %.2f dBFS, longest silence %.3f s, clipped samples %zu\n",
                seconds, peakDb, rmsDb, silence, clipped);
    int failures = 0;
    if (silence > maxSilence) {
        std::printf("sound_check: silent for %.3f s, more than %.3f s\n", silence, maxSilence);
        ++failures;
    }
    if (peakDb < low || peakDb > high) {
        std::printf("sound_check: peak %.2f dBFS outside %.1f..%.1f dBFS\n", peakDb, low, high);
        ++failures;
    }
    if (clipped > 0) {
        std::printf("sound_check: %zu clipped samples\n", clipped);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
