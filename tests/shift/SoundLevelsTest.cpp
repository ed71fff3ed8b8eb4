// What the player hears of their own work, in numbers: with the default volumes each sound of the
// player's hands (hose in and out, the till when an order is settled) peaks between
// -12 and -3 dBFS at their ears once mixed; their steps stay under that, and the place's ambience
// clearly under the effects. The voices' settings come from the real shift scene played through
// its buttons; the shipped clips are mixed with them as the device's bus mixes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MixBus.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/movement/InputAxes.h"
#include "shell/GameOptions.h"
#include "shift/OrderInKassa.h"
#include "PlayerFixture.h"
#include "support/WaveSamples.h"

namespace forecourt {
namespace {

// Keeps the silent backend's timing and remembers, for every clip, the loudest settings it was
// given while it played.
class LoudestBackend final : public AudioBackend {
public:
    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        inner_.Start(voice, clip, settings);
        names_[voice] = clip.name();
        Keep(clip.name(), settings);
    }
    void Update(VoiceId voice, const VoiceSettings& settings) override {
        inner_.Update(voice, settings);
        Keep(names_[voice], settings);
    }
    void Stop(VoiceId voice) override { inner_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
    float Position(VoiceId voice) const override { return inner_.Position(voice); }
    void Advance(float seconds) override { inner_.Advance(seconds); }

    std::map<std::string, VoiceSettings> loudest;

private:
    void Keep(const std::string& name, const VoiceSettings& settings) {
        auto [at, fresh] = loudest.emplace(name, settings);
        if (!fresh && settings.gain > at->second.gain) at->second = settings;
    }
    NullAudioBackend inner_;
    std::map<VoiceId, std::string> names_;
};

// The mono samples of a shipped clip, -1..1.
std::vector<float> ClipSamples(const std::string& name) {
    return testing::WaveSamples(std::filesystem::path(Application::dataPath()) / "Sounds" / (name + ".wav"));
}

// The peak, in dBFS, of the clip mixed alone with these settings.
float MixedPeak(const std::string& name, VoiceSettings settings) {
    const std::vector<float> clip = ClipSamples(name);
    if (clip.empty()) return -200.0f;
    MixBus bus(22050);  // the clips' own rate: read sample for sample
    settings.loop = false;
    settings.pitch = 1.0f;
    bus.Start(1, std::make_shared<std::vector<float>>(clip), settings);
    const std::size_t frames = clip.size() + 1000;  // the bus's limiter hands each frame on a little late
    std::vector<float> out(frames * 2);
    bus.Render(out.data(), frames);
    float peak = 0.0f;
    for (float value : out) peak = std::max(peak, std::abs(value));
    return 20.0f * std::log10(std::max(peak, 1e-9f));
}

class SoundLevelsTest : public testing::PlayerFixture {};

TEST_F(SoundLevelsTest, ThePlayersWorkPeaksBetweenMinus12AndMinus3AndTheRestSitsUnderIt) {
    auto recording = std::make_unique<LoudestBackend>();
    LoudestBackend& heard = *recording;
    engine().System<AudioSystem>().SetBackend(std::move(recording));
    game_options::ApplyToEngine(engine());  // the default volumes
    LoadShift();

    PlayerUpToPayment(0);
    Frames(40);
    StandAtDesk();
    ASSERT_TRUE(Tap(game().BtnKassaBtnUI));
    Frames(2);
    OrderInKassa* ticket = nullptr;
    for (Transform* child : game().ordersGrid->transform().children())
        if (child->gameObject().activeSelf() && !child->gameObject().destroyRequested())
            ticket = child->gameObject().GetComponent<OrderInKassa>();
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(UIInputRouter::ClickObject(ticket->gameObject()));
    Frames(2);
    StandAtPump(0);
    Frames(300);
    ASSERT_TRUE(Tap(game().BtnHoseOutUI));
    Frames(20);
    // A short walk, for the steps.
    InputAxes& axes = engine().System<InputAxes>();
    for (int frame = 0; frame < 64; ++frame) {
        axes.Set(InputAxes::kVertical, 1.0f);
        Frames(1);
    }
    axes.Set(InputAxes::kVertical, 0.0f);

    float quietestAction = 0.0f;
    for (const char* action : {"hose_in", "hose_out", "till"}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(heard.loudest.contains(action)) << "not played";
        const float peak = MixedPeak(action, heard.loudest.at(action));
        EXPECT_GE(peak, -12.0f);
        EXPECT_LE(peak, -3.0f);
        quietestAction = std::min(quietestAction, peak);
    }
    ASSERT_TRUE(heard.loudest.contains("step_1"));
    EXPECT_LT(MixedPeak("step_1", heard.loudest.at("step_1")), quietestAction) << "steps under the hands' work";
}

TEST_F(SoundLevelsTest, EachPlacesAmbienceSitsWellUnderThePlayersWork) {
    auto recording = std::make_unique<LoudestBackend>();
    LoudestBackend& heard = *recording;
    engine().System<AudioSystem>().SetBackend(std::move(recording));
    game_options::ApplyToEngine(engine());
    for (const char* place : {"Location_City", "Location_Highway", "Location_Desert", "game"}) {
        engine().scenes().LoadNow(place, LoadSceneMode::Single);
        Frames(2);
    }
    for (const char* bed : {"ambience_city", "ambience_highway", "ambience_desert", "ambience_map"}) {
        SCOPED_TRACE(bed);
        ASSERT_TRUE(heard.loudest.contains(bed)) << "not played";
        EXPECT_TRUE(heard.loudest.at(bed).loop);
        EXPECT_LE(MixedPeak(bed, heard.loudest.at(bed)), -15.0f) << "at least 3 dB under the quietest allowed action";
        EXPECT_GE(MixedPeak(bed, heard.loudest.at(bed)), -30.0f) << "a place, not silence";
    }
}

}  // namespace
}  // namespace forecourt
