// The mix the device plays: voices read at their pitch, loops without a seam, pan, and the
// limiter that keeps any number of loud sounds under the ceiling without silencing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/MixBus.h"

namespace forecourt {
namespace {

constexpr int kRate = 44100;

MixBus::Samples Constant(std::size_t count, float value) {
    return std::make_shared<std::vector<float>>(count, value);
}

// `cycles` whole periods of a cosine over `count` samples: a clip that loops without a seam, its
// seam at the wave's top, where a lost or repeated sample would show as a step.
MixBus::Samples Cosine(std::size_t count, int cycles, float amplitude) {
    auto samples = std::make_shared<std::vector<float>>(count);
    for (std::size_t i = 0; i < count; ++i)
        (*samples)[i] = amplitude * std::cos(2.0f * 3.14159265f * static_cast<float>(cycles) * static_cast<float>(i) /
                                             static_cast<float>(count));
    return samples;
}

std::vector<float> Render(MixBus& bus, std::size_t frames, std::size_t block = 512) {
    std::vector<float> out(frames * 2);
    for (std::size_t done = 0; done < frames; done += block)
        bus.Render(out.data() + done * 2, std::min(block, frames - done));
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float value : samples) peak = std::max(peak, std::abs(value));
    return peak;
}

TEST(MixBusTest, AVoiceLastsItsLengthOverItsPitch) {
    struct Case {
        float pitch;
        std::size_t lastsFrames;
    };
    for (const Case& c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}, Case{2.5f, 400}}) {
        SCOPED_TRACE(c.pitch);
        MixBus bus(kRate);
        VoiceSettings settings;
        settings.pitch = c.pitch;
        bus.Start(1, Constant(1000, 0.1f), settings);
        Render(bus, c.lastsFrames - 1, 64);
        EXPECT_TRUE(bus.Has(1));
        Render(bus, 2, 64);
        EXPECT_FALSE(bus.Has(1));
    }
}

TEST(MixBusTest, PitchZeroHoldsAVoiceSilentAndALoopRunsOnWithoutASeam) {
    MixBus bus(kRate);
    bus.SetBusGain(1.0f);
    VoiceSettings held;
    held.pitch = 0.0f;
    bus.Start(1, Constant(100, 0.5f), held);
    VoiceSettings looping;
    looping.loop = true;
    looping.pan = -1.0f;  // all on the left, so the right shows the held voice alone
    bus.Start(2, Cosine(441, 1, 0.3f), looping);  // 100 Hz
    const std::vector<float> out = Render(bus, 441 * 5);
    EXPECT_TRUE(bus.Has(1));
    EXPECT_TRUE(bus.Has(2));
    float rightPeak = 0.0f;
    float largestStep = 0.0f;
    // Past the first block, once the bus's high-pass has settled; the seams come every 441 frames.
    for (std::size_t frame = 600; frame < 441 * 5; ++frame) {
        rightPeak = std::max(rightPeak, std::abs(out[frame * 2 + 1]));
        largestStep = std::max(largestStep, std::abs(out[frame * 2] - out[(frame - 1) * 2]));
    }
    EXPECT_LT(rightPeak, 1e-4f);
    // A 100 Hz wave of 0.3 moves at most 0.3 * 2π * 100 / 44100 a sample.
    EXPECT_LT(largestStep, 0.3f * 2.0f * 3.14159265f * 100.0f / kRate * 1.05f);
    held.pitch = 1.0f;
    bus.Update(1, held);
    Render(bus, 101);
    EXPECT_FALSE(bus.Has(1));
}

// However many full-scale sounds meet, nothing passes the ceiling; one sound alone passes the
// bus untouched, and the limiter lets go again once the crowd is gone.
TEST(MixBusTest, TheLimiterHoldsAnyCrowdUnderTheCeilingAndLetsGoAfter) {
    for (int voices : {1, 4, 32, 200}) {
        SCOPED_TRACE(voices);
        MixBus bus(kRate);
        VoiceSettings loud;
        for (int v = 0; v < voices; ++v) {
            loud.pan = static_cast<float>(v % 3) - 1.0f;
            bus.Start(static_cast<VoiceId>(v + 1), Cosine(kRate / 10, 44 + v, 1.0f), loud);
        }
        const std::vector<float> out = Render(bus, kRate / 10);
        const float peak = Peak(out);
        EXPECT_LE(peak, MixBus::kCeiling + 1e-6f);
        EXPECT_GT(peak, voices == 1 ? 0.9f * MixBus::kDefaultBusGain : 0.9f * MixBus::kCeiling);
        // Turned down ahead of its peaks, the crowd keeps its shape: a limiter that only cut each
        // sample to the ceiling would square the tops off, sample after sample held there.
        const auto held = std::count_if(out.begin(), out.end(),
                                        [](float value) { return std::abs(value) > MixBus::kCeiling - 1e-6f; });
        EXPECT_LT(held, static_cast<long>(out.size() / 500));
    }
    MixBus bus(kRate);
    VoiceSettings loud;
    for (VoiceId v = 1; v <= 50; ++v) bus.Start(v, Constant(kRate / 20, 1.0f), loud);
    Render(bus, kRate / 20 + 10);
    EXPECT_LT(bus.limiterGain(), 0.2f);
    bus.Start(99, Cosine(kRate, 50, 0.5f), {});
    Render(bus, kRate / 2);  // a little over three release times
    EXPECT_GT(bus.limiterGain(), 0.95f);
}

TEST(MixBusTest, EqualPowerPanAndGainReachTheSides) {
    struct Case {
        float pan, left, right;
    };
    const float middle = std::sqrt(0.5f);
    for (const Case& c : {Case{-1.0f, 1.0f, 0.0f}, Case{0.0f, middle, middle}, Case{1.0f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.pan);
        MixBus bus(kRate);
        bus.SetBusGain(1.0f);
        VoiceSettings settings;
        settings.pan = c.pan;
        settings.gain = 0.5f;
        settings.loop = true;
        bus.Start(1, Cosine(441, 1, 1.0f), settings);  // 100 Hz, well above the high-pass
        const std::vector<float> out = Render(bus, kRate / 5);
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t frame = kRate / 10; frame < kRate / 5; ++frame) {
            left = std::max(left, std::abs(out[frame * 2]));
            right = std::max(right, std::abs(out[frame * 2 + 1]));
        }
        EXPECT_NEAR(left, 0.5f * c.left, 0.01f);
        EXPECT_NEAR(right, 0.5f * c.right, 0.01f);
    }
}

}  // namespace
}  // namespace forecourt
