// The mixer backend keeps voices in time like the silent one, whether or not their sound can
// play: effects by name, loops, stops, pitch, and many voices at once. Runs on SDL's dummy
// sound driver, so no sound card is needed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/MixerAudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace forecourt {
namespace {

class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        mixer_ = MixerAudioBackend::Open(why);
        if (!mixer_) GTEST_SKIP() << "no mixer even on the dummy driver: " << why;
    }
    void TearDown() override { mixer_.reset(); }

    std::unique_ptr<MixerAudioBackend> mixer_;
};

TEST_F(MixerAudioBackendTest, VoicesEndWithTheirClipUnlessTheyLoop) {
    const AudioClip click("click", 0.05f);
    const AudioClip filling("filling", 1.0f);
    const AudioClip unknown("never made", 0.3f);  // no file, no effect: silent but timed
    VoiceSettings looping;
    looping.loop = true;
    mixer_->Start(1, click, {});
    mixer_->Start(2, filling, looping);
    mixer_->Start(3, unknown, {});
    mixer_->Advance(0.1f);
    EXPECT_FALSE(mixer_->IsPlaying(1));
    EXPECT_TRUE(mixer_->IsPlaying(2));
    EXPECT_TRUE(mixer_->IsPlaying(3));
    EXPECT_NEAR(mixer_->Position(3), 0.1f, 1e-5f);
    mixer_->Advance(1.0f);
    EXPECT_TRUE(mixer_->IsPlaying(2));
    EXPECT_NEAR(mixer_->Position(2), 0.1f, 1e-4f);  // wrapped round
    EXPECT_FALSE(mixer_->IsPlaying(3));
    mixer_->Stop(2);
    EXPECT_FALSE(mixer_->IsPlaying(2));
}

TEST_F(MixerAudioBackendTest, PitchZeroHoldsAVoiceAndManyVoicesKeepTime) {
    constexpr VoiceId kMany = 40;
    const AudioClip coin("coin", 0.38f);
    VoiceSettings held;
    held.pitch = 0.0f;
    mixer_->Start(1, coin, held);
    for (VoiceId id = 2; id < 2 + kMany; ++id) mixer_->Start(id, coin, {});
    mixer_->Advance(0.2f);
    EXPECT_EQ(mixer_->Position(1), 0.0f);
    for (VoiceId id = 2; id < 2 + kMany; ++id) ASSERT_TRUE(mixer_->IsPlaying(id)) << id;
    mixer_->Advance(0.2f);
    for (VoiceId id = 2; id < 2 + kMany; ++id) ASSERT_FALSE(mixer_->IsPlaying(id)) << id;
    EXPECT_TRUE(mixer_->IsPlaying(1));
}

// The mix reads a voice at its pitch, so its clip ends sooner or later by as much.
TEST_F(MixerAudioBackendTest, AVoiceKeepsTimeAtItsPitch) {
    const AudioClip engine("engine", 1.0f);
    VoiceSettings revving;
    revving.pitch = 2.0f;
    VoiceSettings slow;
    slow.pitch = 0.5f;
    mixer_->Start(1, engine, revving);
    mixer_->Start(2, engine, slow);
    mixer_->Advance(0.4f);
    EXPECT_NEAR(mixer_->Position(1), 0.8f, 1e-5f);
    EXPECT_NEAR(mixer_->Position(2), 0.2f, 1e-5f);
    mixer_->Advance(0.2f);
    EXPECT_FALSE(mixer_->IsPlaying(1));
    EXPECT_TRUE(mixer_->IsPlaying(2));
}

}  // namespace
}  // namespace forecourt
