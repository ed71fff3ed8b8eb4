// The synthesised effects are real, bounded, short sounds, and their WAVE form reads back through
// the engine's own clip loader with the same length.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "frontend/SoundSynth.h"
#include "platform/audio/AudioClipLoader.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// Renders effects by name into float samples and measures their length, peak and edges. The
// looping effect is then checked at its seam, and two effects go through EncodeWave into a
// temporary file that AudioClipLoader reads back. An unknown name gives no samples rather than an
// error.
TEST(SoundSynthTest, EveryEffectIsAShortAudibleSound) {
    ASSERT_GE(SoundSynth::Names().size(), 7u);
    for (std::string_view name : SoundSynth::Names()) {
        const std::vector<float> samples = SoundSynth::Make(name);
        const float seconds = static_cast<float>(samples.size()) / SoundSynth::kSampleRate;
        EXPECT_GT(seconds, 0.02f) << name;
        EXPECT_LE(seconds, 1.0f) << name;
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // Starts and (unless it loops) ends near silence, so it does not click.
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
        // The loop's end runs into its own start, so silence there is not required; the next test
        // checks that join instead.
        if (name != "filling") {
            EXPECT_LT(std::abs(samples.back()), 0.05f) << name;
        }
    }
    EXPECT_TRUE(SoundSynth::Make("no such sound").empty());
    EXPECT_FALSE(SoundSynth::Has("no such sound"));
}

TEST(SoundSynthTest, TheFillingLoopJoinsWithoutAJump) {
    const std::vector<float> loop = SoundSynth::Make("filling");
    ASSERT_GT(loop.size(), 2u);
    float largestStep = 0.0f;
    // The sound's own steepest step is the measure for the seam: if neighbours differ by at most
    // 0.1, last to first may differ by 0.15.
    for (size_t i = 1; i < loop.size(); ++i) largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep * 1.5f);
}

TEST(SoundSynthTest, TheWaveFormReadsBackThroughTheClipLoader) {
    testing::TempDir folder("forecourt-synth");
    for (std::string_view name : {"coin", "wheel tick"}) {
        const std::vector<std::uint8_t> wave = SoundSynth::EncodeWave(SoundSynth::Make(name));
        const auto file = folder / (std::string(name) + ".wav");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the loader opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
        std::string error;
        const AudioClipPtr clip = AudioClipLoader::LoadFile(file, &error);
        ASSERT_NE(clip, nullptr) << name << ": " << error;
        // Lengths may differ by a millisecond.
        EXPECT_NEAR(clip->length(), SoundSynth::Length(name), 1e-3f) << name;
    }
}

}  // namespace
}  // namespace forecourt
