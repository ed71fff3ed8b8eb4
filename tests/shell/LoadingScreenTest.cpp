// The loading screen's dots and its following of the engine's loading flag, and the fader's
// curves and directions.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/LoadingScreen.h"
#include "shell/ScreenFader.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class LoadingScreenTest : public testing::EngineFixture {
protected:
    // The scene is registered first because the tests load it by name. One object is enough, since
    // only the loading itself matters.
    LoadingScreenTest() {
        SceneManager::Register("LoadingTestScene", [] { GameObject::Create("Thing"); });
        screen = &MakeScreen();
        Step();
    }

    // The component sits on the root and the overlay is its child, so hiding the overlay leaves
    // the component's own object active to notice the next load.
    LoadingScreen& MakeScreen() {
        Engine::BuildScope scope(engine());
        GameObject& root = GameObject::Create("LoadingScreen");
        GameObject& overlay = GameObject::Create("Overlay", root);
        UILabel& label = GameObject::Create("Label", overlay).AddComponent<UILabel>();
        LoadingScreen& made = root.AddComponent<LoadingScreen>();
        // Loads in Single mode replace the scene. This flag carries the screen across them, and
        // the fixture's plain pointer to it stays valid for the same reason.
        made.dontDestroy = true;
        made.loadingScreen = overlay;
        made.loadingLabel = label;
        return made;
    }
    const std::string& text() const { return screen->loadingLabel->text; }

    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, TheDotsStepOncePerSecondOfGameTimeAndWrapAfterThree) {
    EXPECT_EQ(text(), "Loading");
    screen->StartLabelUpdate();
    // The cycle has four states, not three: after three dots the fourth second shows none, and the
    // fifth starts again at one.
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    for (const char* step : expected) {
        StepSeconds(1.0, 0.25);
        EXPECT_EQ(text(), step);
    }
    Time::SetTimeScale(0.0f);
    // Three seconds are chosen with care. If the dots ignored the time scale, one dot plus three
    // steps would wrap round to none and the check would fail. Four seconds would come back to one
    // dot and prove nothing.
    StepSeconds(3.0, 0.25);
    EXPECT_EQ(text(), "Loading.") << "the dots count game time";
}

TEST_F(LoadingScreenTest, TheOverlayFollowsTheLoadingFlagAndHidingResetsTheText) {
    EXPECT_FALSE(screen->loadingScreen->activeSelf());
    SceneManager::LoadSceneAsync("LoadingTestScene");
    screen->StartLabelUpdate();
    Step();
    EXPECT_TRUE(screen->isShown);
    EXPECT_TRUE(screen->loadingScreen->activeSelf());
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(screen->isShown) << "the load is over";
    EXPECT_FALSE(screen->loadingScreen->activeSelf());

    screen->StartLabelUpdate();
    StepSeconds(2.0, 0.25);
    EXPECT_EQ(text(), "Loading..");
    screen->Hide();
    EXPECT_EQ(text(), "Loading");
    // The count must be reset along with the text. Left at two, two more seconds would wrap to no
    // dots, and the last check could pass with the sequence still running.
    EXPECT_EQ(screen->currentPoints, 0);
    StepSeconds(2.0, 0.25);
    EXPECT_EQ(text(), "Loading") << "hiding stops the dots";
}

TEST_F(LoadingScreenTest, ALoadUnseenBetweenTwoFramesStillStopsItsDotsAndStartsNeverDouble) {
    // Dots started for a load that the per-frame check never sees: it ends before the next frame.
    screen->StartLabelUpdate();
    // LoadNow begins and ends inside this call, so no frame ever sees the loading flag and the
    // overlay is never shown. The stop must come from the end of the load, not from hiding the
    // overlay.
    engine().scenes().LoadNow("LoadingTestScene", LoadSceneMode::Single);
    EXPECT_FALSE(screen->isShown);
    StepSeconds(3.0, 0.25);
    EXPECT_EQ(text(), "Loading") << "the load's end stopped the dots";

    // Started twice (two loads in a row): one sequence, one dot a second.
    screen->StartLabelUpdate();
    // Two sequences running together would show two dots after the first second and, after the
    // next, wrap round to none.
    screen->StartLabelUpdate();
    StepSeconds(1.0, 0.25);
    EXPECT_EQ(text(), "Loading.");
    StepSeconds(1.0, 0.25);
    EXPECT_EQ(text(), "Loading..");
}

TEST_F(LoadingScreenTest, ASecondScreenDeletesItselfAndTheFirstSurvivesLoads) {
    // Held by reference, not by plain pointer, because the reference turns false once its object
    // is deleted and can still be tested then.
    const Ref<LoadingScreen> second = MakeScreen();
    Step();
    EXPECT_EQ(LoadingScreen::Instance, screen);
    EXPECT_FALSE(second) << "deleted at the end of its first frame";
    engine().scenes().LoadNow("LoadingTestScene", LoadSceneMode::Single);
    Step();
    EXPECT_EQ(LoadingScreen::Instance, screen);
    EXPECT_EQ(engine().FindObjectsOfType<LoadingScreen>().size(), 1u);
}

// ---------------------------------------------------------------- fader

TEST(ScreenFaderCurves, RiseAndPingPongAtStartMiddleAndEnd) {
    struct Case {
        float time;
        float rise;
        float pingPong;
    };
    // The rise ends at 1, while the ping-pong peaks halfway and returns to 0. The second curve is
    // what lets one tween go out and come back.
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ScreenFader::defaultCurve().Evaluate(c.time), c.rise, 1e-5f) << c.time;
        EXPECT_NEAR(ScreenFader::pingPongCurve().Evaluate(c.time), c.pingPong, 1e-5f) << c.time;
    }
}

class ScreenFaderTest : public testing::EngineFixture {};

TEST_F(ScreenFaderTest, WithoutAFaderPlayingLogsTheErrorOnly) {
    ScreenFader::PlayTween(ScreenFaderPlayDirection::FadeIn, 1.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "ScreenFader script not initialized!"));
}

TEST_F(ScreenFaderTest, EachDirectionSetsItsCurveAndEndsAndTheDurationRule) {
    UISprite* spriteOf = nullptr;
    TweenAlpha* tweenOf = nullptr;
    {
        Engine::BuildScope scope(engine());
        GameObject& veil = GameObject::Create("Veil");
        spriteOf = &veil.AddComponent<UISprite>();
        tweenOf = &veil.AddComponent<TweenAlpha>();
        // The duration differs from the 1 second passed below, so a fade that kept it would be
        // only a quarter of the way after half a second on a straight rise.
        tweenOf->duration = 2.0f;
        // Off until PlayTween is called, so no fade of its own disturbs the alpha first.
        tweenOf->SetEnabled(false);
        veil.AddComponent<ScreenFader>();
    }
    Step();
    UISprite& sprite = *spriteOf;
    TweenAlpha& tween = *tweenOf;

    struct Case {
        ScreenFaderPlayDirection direction;
        float from;
        float to;
        float alphaAtHalf;
    };
    // The alpha halfway is from + (to - from) x curve. Out and in gives 1 + (0 - 1) x 1 = 0, and a
    // plain fade out gives 1 - 0.5 = 0.5. Both plain fades pass through 0.5, so only the checks of
    // from and to tell them apart.
    const Case cases[] = {
        {ScreenFaderPlayDirection::FadeIn, 0.0f, 1.0f, 0.5f},
        {ScreenFaderPlayDirection::FadeOut, 1.0f, 0.0f, 0.5f},
        {ScreenFaderPlayDirection::FadeOutIn, 1.0f, 0.0f, 0.0f},
        {ScreenFaderPlayDirection::FadeInOut, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ScreenFader::PlayTween(c.direction, 1.0f);
        EXPECT_EQ(tween.from, c.from);
        EXPECT_EQ(tween.to, c.to);
        StepSeconds(0.5, 0.05);
        EXPECT_NEAR(sprite.alpha(), c.alphaAtHalf, 0.06f) << static_cast<int>(c.direction);
        // Together with the half second above this makes 1.1 seconds, past the 1 second duration,
        // so each fade is over before the next row starts.
        StepSeconds(0.6, 0.05);
    }
    // The duration kept here is the 1 second left by the loop, not the 2 the tween was built with.
    ScreenFader::PlayTween(ScreenFaderPlayDirection::FadeIn, ScreenFader::kKeepDuration);
    EXPECT_EQ(tween.duration, 1.0f) << "-1 keeps the duration";
    ScreenFader::PlayTween(ScreenFaderPlayDirection::FadeIn, 0.0f);
    EXPECT_EQ(tween.duration, 0.0f) << "0 replaces it";
}

}  // namespace
}  // namespace forecourt
