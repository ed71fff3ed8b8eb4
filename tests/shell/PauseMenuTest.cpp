// The pause menu on the real shift scene: it stops everything that runs on game time and gives
// back the time scale it found, losing the window's focus opens it only while the option is on,
// and End shift asks first.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "shell/GameOptions.h"
#include "shell/OptionsScreen.h"
#include "shell/PauseMenu.h"
#include "shell/TutorialHelpScript.h"
#include "shift/ShiftFixture.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/Camera.h"
#include "traffic/CarDriver.h"

namespace forecourt {
namespace {

class PauseMenuTest : public testing::ShiftFixture {
protected:
    PauseMenu& pause() { return *PauseMenu::Instance; }

    // Where every car on the road is, the clock, and how far the pump has poured.
    struct Moment {
        // Runs down while the shift is on, so a smaller value is a later moment.
        float clock;
        float poured;
        std::vector<Vector3> cars;
    };
    // The values are copied out of the scene, so a Moment does not change as frames go on.
    // Comparing two of them for exact equality is sound while time stands still, and comparing the
    // car lists also notices a car that was added or removed.
    Moment Now() {
        Moment moment{game().timeInSeconds, pump(0).curFuel, {}};
        for (CarDriver* car : engine().FindObjectsOfType<CarDriver>()) moment.cars.push_back(car->transform().position());
        return moment;
    }
};

TEST_F(PauseMenuTest, PausingStopsGameTimeAndResumingStartsItAgain) {
    // A later shift: the first shift's tutorial would send its own car to the pump used here.
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    LoadShift(true, /*withTraffic=*/true);
    UpToPayment(pump(0));
    PayAtCashDesk(pump(0));
    Frames(200);
    ASSERT_FALSE(engine().FindObjectsOfType<CarDriver>().empty()) << "the road needs cars to show they stop";
    ASSERT_GT(pump(0).curFuel, 0.0f);

    pause().Open();
    ASSERT_TRUE(pause().isOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const Moment paused = Now();
    Frames(120);
    const Moment later = Now();
    EXPECT_EQ(later.clock, paused.clock);
    EXPECT_EQ(later.poured, paused.poured);
    EXPECT_EQ(later.cars, paused.cars);

    pause().Resume();
    EXPECT_FALSE(pause().isOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(30);
    EXPECT_LT(game().timeInSeconds, paused.clock);
    EXPECT_NE(Now().cars, paused.cars);
}

TEST_F(PauseMenuTest, ResumeGivesBackTheTimeScaleInForce) {
    LoadShift();
    // Neither 1 nor 0, so a Resume that merely set the normal scale, or that kept the paused one,
    // would fail at the end.
    Time::SetTimeScale(0.5f);
    pause().Open();
    pause().Open();  // a second open must not take the 0 as the scale to give back
    pause().Resume();
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(PauseMenuTest, TheMenuOpensOnlyWhileTheShiftRuns) {
    // The shift is loaded but not yet opened, so Open has to refuse by itself, without any error.
    LoadShift(/*open=*/false);
    pause().Open();
    EXPECT_FALSE(pause().isOpen()) << "the control choice is still up";
    // The shift opens during this frame, so GameOver below ends a running shift and the second
    // refusal has a different cause from the first.
    Frames(1);
    game().GameOver();
    pause().Open();
    EXPECT_FALSE(pause().isOpen()) << "the result screen is up";
}

TEST_F(PauseMenuTest, LosingTheFocusPausesOnlyWhileTheOptionIsOn) {
    LoadShift();
    // True stands for the focus going away and false for its return. The option has not been
    // touched yet, so this half also shows that it is on by default.
    engine().DispatchApplicationPause(true);
    EXPECT_TRUE(pause().isOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    engine().DispatchApplicationPause(false);
    EXPECT_TRUE(pause().isOpen()) << "coming back leaves the menu up until the player resumes";
    pause().Resume();

    // Set after Resume, with the menu closed and the scale back at 1. If the menu were still up,
    // the checks below could not tell whether this second loss of focus had opened it.
    game_options::Set(engine().settings(), OptionId::PauseOnFocusLoss, 0);
    engine().DispatchApplicationPause(true);
    EXPECT_FALSE(pause().isOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, EndShiftAsksFirstAndThenEndsTheShift) {
    LoadShift();
    pause().Open();
    pause().AskEndShift();
    ASSERT_TRUE(pause().endShiftDialog->activeSelf());
    // Cancelling closes the question but must leave the shift running, so the same question can be
    // asked again below.
    pause().CancelEndShift();
    EXPECT_FALSE(pause().endShiftDialog->activeSelf());
    EXPECT_TRUE(game().isStarted);

    pause().AskEndShift();
    // Closing the menu gives back the scale it found, yet the scale must read 0 afterwards, so the
    // end of the shift has to have the last word on it.
    pause().EndShift();
    EXPECT_FALSE(pause().isOpen());
    EXPECT_FALSE(game().isStarted);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the result screen keeps time stopped";
}

TEST_F(PauseMenuTest, OptionsChangeTheFieldOfViewAtOnce) {
    LoadShift();
    pause().Open();
    pause().ShowOptions();
    OptionsScreen& options = *pause().options;
    ASSERT_TRUE(options.isShown());
    options.Step(OptionId::FieldOfView, +1);
    options.Step(OptionId::FieldOfView, +1);
    const Camera* eyes = nullptr;
    // The scene may hold several cameras. The player's is the one with a FirstPersonController on
    // its own object or above it, and the option is checked on that one.
    for (Camera* camera : engine().FindObjectsOfType<Camera>())
        if (camera->gameObject().GetComponentInParent<FirstPersonController>()) eyes = camera;
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->fieldOfView, 70.0f);
    EXPECT_EQ(game_options::Get(engine().settings(), OptionId::FieldOfView), 70);
}

// Keeps the silent backend's timing and remembers the gain each clip was last given.
class GainBackend final : public AudioBackend {
public:
    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        inner.Start(voice, clip, settings);
        names[voice] = clip.name();
        gainOf[clip.name()] = settings.gain;
    }
    void Update(VoiceId voice, const VoiceSettings& settings) override {
        inner.Update(voice, settings);
        gainOf[names[voice]] = settings.gain;
    }
    void Stop(VoiceId voice) override { inner.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return inner.IsPlaying(voice); }
    float Position(VoiceId voice) const override { return inner.Position(voice); }
    void Advance(float seconds) override { inner.Advance(seconds); }

    NullAudioBackend inner;
    std::map<VoiceId, std::string> names;
    std::map<std::string, float> gainOf;
};

// The master over everything, the effects and the ambience each over their own: what is playing
// follows a press of - at the end of that frame, with the game paused.
TEST_F(PauseMenuTest, OptionsChangeTheVolumesOfWhatIsPlayingAtOnce) {
    auto recording = std::make_unique<GainBackend>();
    GainBackend& heard = *recording;
    engine().System<AudioSystem>().SetBackend(std::move(recording));
    LoadShift();
    for (const bool ambience : {false, true}) {
        AudioSource& source = GameObject::Create(ambience ? "bed" : "hum").AddComponent<AudioSource>();
        source.clip = AudioClip::Create(ambience ? "bed" : "hum", 10.0f);
        source.loop = true;
        source.isAmbience = ambience;
        source.Play();
    }
    pause().Open();
    pause().ShowOptions();
    OptionsScreen& options = *pause().options;
    Frames(1);
    // From the defaults: everything at full but the ambience, at 80 per cent.
    struct Case {
        OptionId option;
        float hum, bed;  // heard after two presses of -
    };
    const Case cases[] = {
        {OptionId::MasterVolume, 0.8f, 0.64f},
        {OptionId::EffectsVolume, 0.64f, 0.64f},
        {OptionId::AmbienceVolume, 0.64f, 0.48f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game_options::Number(c.option).caption);
        options.Step(c.option, -1);
        options.Step(c.option, -1);
        Frames(1);
        EXPECT_NEAR(heard.gainOf.at("hum"), c.hum, 1e-5f);
        EXPECT_NEAR(heard.gainOf.at("bed"), c.bed, 1e-5f);
    }
}

TEST_F(PauseMenuTest, QuitToMapLeavesTheMapAtTimeScaleOne) {
    LoadShift();
    pause().Open();
    ASSERT_TRUE(pause().CanQuitToMap());
    pause().QuitToMap();
    EXPECT_FALSE(pause().isOpen());
    // Gives the load some frames to finish before the active scene is read. The menu had set the
    // scale to 0, and a map entered with that would stand still.
    Frames(5);
    EXPECT_EQ(engine().scenes().activeScene().name, "game");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace forecourt
