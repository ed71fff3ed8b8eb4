// The sound service: the clip table, overlapping one-shots gone after real time, the main loop
// and its delayed start, named loops replaced rather than doubled, mute and volume; and the
// shipped "Sounds" folder, which must hold every clip the scenes ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/Resources.h"
#include "rewards/SoundPlayer.h"
#include "support/EngineFixture.h"
#include "support/WaveSamples.h"

namespace forecourt {
namespace {

// Runs the sound player on three clips made in memory, and then, in a second fixture, on the real
// sound folder. The main loop plays on a source of the player's own object, while one-shots and
// named loops get child objects whose names end in the clip or loop name, which is how Children
// finds them. The clip table filled by LoadClips decides what may play. Frames are about a
// sixtieth of a second, so the step counts below are chosen against the clip lengths and delays.
class SoundPlayerTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("SoundPlayer");
        loop_ = &object.AddComponent<AudioSource>();
        player_ = &object.AddComponent<SoundPlayer>();
        player_->loopSoundSource = *loop_;
        player_->sources.emplace_back(*loop_);
        player_->LoadClips({tick_, music_, engineHum_});
    }
    // The time scale is global and one test ends while paused. Without the reset, the next test
    // could start with game time standing still.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    // Objects already marked for destruction can still be in the hierarchy, so they are left out
    // of the count.
    int Children(const std::string& name) const {
        int count = 0;
        for (Transform* child : player_->transform().children())
            if (child->gameObject().name == name && !child->gameObject().destroyRequested()) ++count;
        return count;
    }

    // The half second matters: the one-shot test looks after 20 frames (0.33 s) and again after 40
    // (0.67 s), on either side of it.
    AudioClipPtr tick_ = AudioClip::Create("tick", 0.5f);
    AudioClipPtr music_ = AudioClip::Create("music", 30.0f);
    AudioClipPtr engineHum_ = AudioClip::Create("engine", 2.0f);
    AudioSource* loop_ = nullptr;
    SoundPlayer* player_ = nullptr;
};

// A clip outside the table and a null clip are both turned away quietly, leaving no one-shot
// object and no running loop.
TEST_F(SoundPlayerTest, OnlyClipsOfTheTablePlay) {
    EXPECT_EQ(player_->sounds.size(), 3u);
    player_->PlaySound(AudioClip::Create("stranger", 1.0f));
    player_->PlaySound(nullptr);
    player_->PlayLoopSound(AudioClip::Create("stranger", 1.0f));
    EXPECT_EQ(player_->oneShotCount(), 0);
    EXPECT_FALSE(loop_->isPlaying());
}

TEST_F(SoundPlayerTest, OneShotsOverlapAndGoAfterRealTimeEvenWhilePaused) {
    player_->PlaySound(tick_);
    player_->PlaySound(tick_);
    EXPECT_EQ(Children("OneShotObject_tick"), 2);
    // With game time stopped, the one-shots can disappear only if their lifetime is counted in
    // real time.
    Time::SetTimeScale(0.0f);
    Step(20);  // 0.33 s
    EXPECT_EQ(Children("OneShotObject_tick"), 2);
    Step(20);  // past the clip's half second
    EXPECT_EQ(Children("OneShotObject_tick"), 0);
    EXPECT_EQ(player_->oneShotCount(), 0);
}

TEST_F(SoundPlayerTest, MainLoopKeepsItsClipAndTheDelayedStartCountsGameTime) {
    player_->PlayLoopSound(music_);
    player_->PlayLoopSound(engineHum_);
    EXPECT_EQ(loop_->clip, music_) << "a playing main loop keeps its clip";
    EXPECT_TRUE(loop_->loop);
    // Stopping also clears the clip, which frees the main loop to take a different one afterwards.
    player_->StopLoopSound();
    EXPECT_FALSE(loop_->isPlaying());
    EXPECT_EQ(loop_->clip, nullptr);

    // With a delay the sound goes to the main loop and the name is not used, so no named child
    // object appears.
    player_->PlayLoopSound(engineHum_, 0.5f, "ignored");
    Time::SetTimeScale(0.0f);
    // A full second of frames, twice the delay, yet none of it counts while the scale is 0.
    Step(60);
    EXPECT_FALSE(loop_->isPlaying()) << "paused, the delayed start waits";
    Time::SetTimeScale(1.0f);
    Step(40);
    EXPECT_TRUE(loop_->isPlaying());
    EXPECT_EQ(loop_->clip, engineHum_);
    EXPECT_EQ(Children("LoopSoundObject_ignored"), 0);
    player_->StopLoopSound();

    // A negative delay leaves the start pending for good: two seconds of frames change nothing,
    // and canStop stays true until StopDelayedSound clears it together with the clip.
    player_->PlayLoopSound(music_, -1.0f);
    Step(120);
    EXPECT_FALSE(loop_->isPlaying()) << "a negative delay never counts down";
    EXPECT_TRUE(player_->canStop);
    player_->StopDelayedSound();
    EXPECT_FALSE(player_->canStop);
    EXPECT_EQ(player_->delayedLoopClip, nullptr);
}

TEST_F(SoundPlayerTest, ANamedLoopUnderAUsedNameReplacesTheFirst) {
    player_->PlayLoopSound(engineHum_, 0.0f, "car");
    // The second call under the same name must remove the first object, or two loops would sound
    // at once with just one of them reachable through the list.
    player_->PlayLoopSound(music_, 0.0f, "car");
    Step();
    EXPECT_EQ(Children("LoopSoundObject_car"), 1);
    ASSERT_EQ(player_->loopObjectsList.size(), 1u);
    // The list is keyed by the bare name, while the object itself carries the LoopSoundObject_
    // prefix.
    AudioSource* source = player_->loopObjectsList.at("car")->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip, music_);
    EXPECT_TRUE(source->isPlaying());

    player_->SetLoopVolume(0.25f);
    // Volume reaches the main loop and the named ones, but muting stops at the player's own
    // source.
    player_->MuteSounds(true);
    EXPECT_FLOAT_EQ(loop_->volume, 0.25f);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    EXPECT_TRUE(loop_->mute);
    EXPECT_FALSE(source->mute) << "loop objects have their own sources";

    player_->StopLoopSound("car");
    Step();
    EXPECT_EQ(Children("LoopSoundObject_car"), 0);
    EXPECT_TRUE(player_->loopObjectsList.empty());
}

// ---------------------------------------------------------------- the shipped folder


class ShippedSoundsTest : public testing::EngineFixture {
protected:
    // The resource root is global, so the old one is kept and put back in the destructor.
    // Otherwise later tests would load from the shipped data folder.
    ShippedSoundsTest() : previousRoot_(Resources::Root()) { Resources::SetRoot(Application::dataPath()); }
    ~ShippedSoundsTest() override { Resources::SetRoot(previousRoot_); }
    std::filesystem::path previousRoot_;
};

TEST_F(ShippedSoundsTest, TheFolderHoldsEveryClipTheScenesPlayShortAndAudible) {
    SoundPlayer* player = nullptr;
    {
        Engine::BuildScope scope(engine());
        // No LoadClips call here: the player has to fill its table from the folder by itself.
        player = &GameObject::Create("SoundPlayer").AddComponent<SoundPlayer>();
    }
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "every file of the folder is a readable clip";
    const char* played[] = {"hose_in", "hose_out", "filling", "filling_end", "coin",
                            "deny",    "wheel_tick", "click",  "shift_over"};
    for (const char* name : played) {
        // Stops the test at a missing name, because the at() call below would throw.
        ASSERT_TRUE(player->sounds.contains(name)) << name;
        const AudioClip& clip = *player->sounds.at(name);
        EXPECT_GT(clip.length(), 0.02f) << name;
        EXPECT_LE(clip.length(), 1.5f) << name;
        const std::vector<float> samples = testing::WaveSamples(clip.file());
        // An empty sample list has to end the test here, since front() and back() on it are
        // undefined.
        ASSERT_FALSE(samples.empty()) << name;
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << name << " is silent";
        // Starts and ends near silence, so it does not click (and the filling loop joins quietly).
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
        EXPECT_LT(std::abs(samples.back()), 0.05f) << name;
    }
}

}  // namespace
}  // namespace forecourt
