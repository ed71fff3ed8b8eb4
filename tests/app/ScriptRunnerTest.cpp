// Scripts play against a host frame by frame: waits hold the next step back, moves spread over
// frames, positions scale to the window, and a step that cannot be done stops the game with the
// line that failed.
#include <gtest/gtest.h>

#include <fstream>

#include "DemoFixture.h"
#include "app/GameInput.h"
#include "app/HeadlessScriptHost.h"
#include "platform/movement/InputAxes.h"
#include "app/ScriptRunner.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITouchArea.h"
#include "platform/ui/UIWidget.h"

namespace forecourt::testing {
namespace {

// Writes down what the script did and in which frame.
class RecordingHost final : public ScriptHost {
public:
    // One entry per host call, in order, as "frame: what", for example "3: up W".
    std::vector<std::string> events;
    Vector2 size{1280.0f, 720.0f};
    // Set by the test's loop before the runner acts; the host never advances it, so a loop that
    // forgets it would stamp everything with the same frame.
    int frame = 0;

    void Key(std::string_view key, bool down) override { Note((down ? "down " : "up ") + std::string(key)); }
    void PointerDown(const Vector2& p, PointerButton b) override { Note("press" + Button(b) + At(p)); }
    void PointerMove(const Vector2& p) override { Note("move" + At(p)); }
    void PointerUp(const Vector2& p, PointerButton b) override { Note("release" + Button(b) + At(p)); }
    void TypeText(std::string_view text) override { Note("type " + std::string(text)); }
    Vector2 windowSize() const override { return size; }
    // Only notes the path and reports success; no file is written and the error text is left
    // alone.
    bool Screenshot(const std::filesystem::path& file, std::string&) override {
        Note("screenshot " + file.string());
        return true;
    }

private:
    // The left button goes unnamed, so a left press reads "press 10,10" and a right one "press
    // right 320,180".
    static std::string Button(PointerButton b) { return b == PointerButton::Left ? "" : " right"; }
    static std::string At(const Vector2& p) {
        // The cast drops fractions, so expected events hold whole pixels.
        return " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    void Note(const std::string& what) { events.push_back(std::to_string(frame) + ": " + what); }
};

class ScriptRunnerTest : public DemoFixture {
protected:
    InputScript Script(std::string_view text) {
        ScriptParseResult parsed = InputScriptParser::Parse(text, "test.txt");
        // EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The name "test.txt" is what failure messages begin with.
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return parsed.script;
    }
    // Plays frames until the script is done or `frames` have run.
    void Play(ScriptRunner& runner, RecordingHost* recorder, int frames = 200) {
        // The frame limit keeps a script that never finishes from hanging the test; a quit request
        // ends the loop too, which is how a failed step stops it.
        for (int i = 0; i < frames && !runner.finished() && !engine().quitRequested(); ++i) {
            if (recorder) recorder->frame = i;
            // The runner goes before the engine, so the input of a step is there for the frame
            // that follows. The recorder may be null when another host is in use.
            runner.BeforeFrame(1.0 / 60.0);
            engine().Frame(1.0 / 60.0);
        }
    }
};

TEST_F(ScriptRunnerTest, WaitsHoldTheNextStepBackByFramesOrSeconds) {
    RecordingHost host;
    ScriptRunner runner(Script("press W\nwait 3\nrelease W\nwait 0.09s\ntype x\ntap Escape\ntype y"), host, engine());
    Play(runner, &host);
    // W goes down in frame 0 and three frames later comes up in frame 3. At 60 frames a second
    // 0.09 s is 5.4 frames, so the next step comes after six, in frame 9. A tap spans two frames,
    // and the step after it waits for the release in frame 10.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0: down W", "3: up W", "9: type x", "9: down Escape",
                                                     "10: up Escape", "10: type y"}));
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.failed());
}

TEST_F(ScriptRunnerTest, WaitUntilHoldsTheNextStepTillTheObjectShowsOrStopsAtItsLimit) {
    GameObject& later = GameObject::Create("Later Button");
    later.SetActive(false);
    RecordingHost host;
    ScriptRunner runner(Script("wait-until Later Button 1s\npress W\nwait-until Later Button 0.5s\nwait-until Never 0.25s\npress S"), host,
                        engine());
    // Its own loop instead of Play, because the object has to appear part way through, before the
    // runner looks in frame 10.
    for (int i = 0; i < 60 && !engine().quitRequested(); ++i) {
        host.frame = i;
        if (i == 10) later.SetActive(true);
        runner.BeforeFrame(1.0 / 60.0);
        engine().Frame(1.0 / 60.0);
    }
    EXPECT_EQ(host.events, std::vector<std::string>{"10: down W"}) << "once it shows, at once; shown already, no wait";
    EXPECT_TRUE(runner.failed());
    EXPECT_EQ(runner.failure(), "test.txt:4: 'Never' did not show within 0.25 s");
}

TEST_F(ScriptRunnerTest, MovesSpreadOverFramesInWindowPixels) {
    RecordingHost host;
    host.size = Vector2(640.0f, 360.0f);  // half the reference picture
    ScriptRunner runner(Script("drag 0 100 400 100 4\nclick-at 1280 720\nlook 200 0 2"), host, engine());
    Play(runner, &host);
    // Script positions are halved here: the drag of 400 becomes 200 pixels, four moves of 50, with
    // the release in the frame of the last move. The click at 1280,720 lands on 640,360. The look
    // is a drag with the right button from the window's centre, 320,180, and its 200 become two
    // moves of 50.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0: press 0,50", "1: move 50,50", "2: move 100,50",
                                                     "3: move 150,50", "4: move 200,50", "4: release 200,50",
                                                     "5: press 640,360", "5: release 640,360",
                                                     "5: press right 320,180", "6: move 370,180",
                                                     "7: move 420,180", "7: release right 420,180"}));
}

TEST_F(ScriptRunnerTest, AScreenshotIsOfTheFrameBeforeTheNextSteps) {
    RecordingHost host;
    ScriptRunner runner(Script("screenshot a.png\nclick-at 10 10\nquit\nclick-at 20 20"), host, engine());
    Play(runner, &host);
    // The click waits for frame 1, so it cannot show in the picture; the click after quit never
    // happens.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0: screenshot a.png", "1: press 10,10", "1: release 10,10"}));
    EXPECT_TRUE(engine().quitRequested());
    // A failed step makes the engine quit as well, so the runner's own answer is checked beside
    // the engine's.
    EXPECT_TRUE(runner.quitAsked());
}

TEST_F(ScriptRunnerTest, ClicksAndChecksGoThroughTheGame) {
    GameInput input(engine());
    HeadlessScriptHost host(input, Vector2(1280.0f, 720.0f), dataDir() / "screenshots");
    // Each wait gives the game a frame to act on the input before expect reads the label. The
    // typed text goes to the field clicked just before, and runs to the end of its line without
    // quotes.
    ScriptRunner runner(Script("click UI/ClickButton\nwait 1\nexpect UI/Panel/Status \"Clicked 1 time\"\n"
                               "click UI/NameField\ntype Old Mill\nwait 1\nexpect UI/NameField \"Old Mill\""),
                        host, engine());
    Play(runner, nullptr);
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.failed()) << runner.failure();
    EXPECT_EQ(StatusText(), "Clicked 1 time");
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeDoneStopsTheGameNamingTheLine) {
    const struct {
        const char* script;
        bool blocked;
        const char* failure;
    } cases[] = {
        {"wait 1\nclick UI/NoSuchButton", false, "test.txt:2: no active object 'UI/NoSuchButton'"},
        {"expect UI/Panel/Status \"Clicked 3 times\"", false,
         "test.txt:1: 'UI/Panel/Status' shows \"Not clicked yet\", expected \"Clicked 3 times\""},
        {"expect UI/Panel/Coin \"x\"", false, "'UI/Panel/Coin' has no label"},
        {"click UI/ClickButton", true, "test.txt:1: 'UI/ClickButton' is covered by something else"},
    };
    for (const auto& c : cases) {
        // A failed script leaves a quit request behind, and Play would stop at once on the next
        // case if the engine were not started again.
        RestartEngine();
        RegisterDemoScene();
        engine().scenes().LoadNow("Demo", LoadSceneMode::Single);
        if (c.blocked) {
            // A backdrop over the whole screen, above the demo's UI.
            GameObject& cover = GameObject::Create("Cover");
            cover.AddComponent<UIRoot>().depth = 10;
            GameObject& area = GameObject::Create("Area", cover);
            area.AddComponent<UIWidget>().SetSize(4000, 4000);
            area.AddComponent<UITouchArea>().size = Vector2(4000.0f, 4000.0f);
        }
        Step();
        RecordingHost host;
        // The extra last line is a marker: if it turns up among the events, the runner went on
        // past the step that failed.
        ScriptRunner runner(Script(std::string(c.script) + "\ntype never"), host, engine());
        Play(runner, &host);
        EXPECT_TRUE(runner.failed()) << c.script;
        // Searched for as a part of the message, so a case may leave out the file and line, as the
        // coin case does.
        EXPECT_NE(runner.failure().find(c.failure), std::string::npos) << runner.failure();
        EXPECT_TRUE(engine().quitRequested()) << c.script;
        for (const std::string& event : host.events) EXPECT_EQ(event.find("type never"), std::string::npos) << c.script;
        // Also covers the blocked case: the click must not reach the button under the cover.
        EXPECT_EQ(StatusText(), "Not clicked yet") << c.script;
    }
}

TEST_F(ScriptRunnerTest, HeadlessThePadGoesStraightToTheGame) {
    GameInput input(engine());
    HeadlessScriptHost host(input, Vector2(1280.0f, 720.0f), dataDir() / "screenshots");
    ScriptRunner runner(Script("pad attach\npad axis lefty -1\npad button leftstick down\nwait 1"), host, engine());
    Play(runner, nullptr);
    ASSERT_FALSE(runner.failed()) << runner.failure();
    // Play runs only the runner and the engine, so the test begins an input frame itself to turn
    // the pad's state into axes. The stick's -1 comes out as +1 on the vertical axis.
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(engine().System<InputAxes>().Get(InputAxes::kVertical), 1.0f) << "pushed away from the player walks forward";
    EXPECT_EQ(engine().System<InputAxes>().Get(InputAxes::kRun), 1.0f);
}

TEST_F(ScriptRunnerTest, APadStepWithoutItsPadStopsTheScript) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"pad tap a", "test.txt:1: no virtual pad is attached (pad attach first)"},
        {"wait 1\npad axis leftx 1", "test.txt:2: no virtual pad is attached"},
        {"pad attach\npad attach", "test.txt:2: a virtual pad is attached already"},
        {"pad detach", "test.txt:1: no virtual pad is attached"},
    };
    for (const auto& c : cases) {
        RestartEngine();
        // New input and host for each case: the pad attached in the third case must not be there
        // in the fourth, which expects none.
        GameInput fresh(engine());
        HeadlessScriptHost freshHost(fresh, Vector2(1280.0f, 720.0f), dataDir() / "screenshots");
        ScriptRunner failing(Script(c.script), freshHost, engine());
        Play(failing, nullptr);
        EXPECT_TRUE(failing.failed()) << c.script;
        EXPECT_NE(failing.failure().find(c.failure), std::string::npos) << failing.failure();
    }
}

TEST_F(ScriptRunnerTest, HeadlessScreenshotsAreBlankPicturesOfTheWindowSize) {
    GameInput input(engine());
    HeadlessScriptHost host(input, Vector2(320.0f, 240.0f), dataDir() / "screenshots");
    // A folder apart from the host's own, so that the count at the end sees only the picture F12
    // took.
    const std::filesystem::path file = dataDir() / "shots" / "blank.png";
    ScriptRunner runner(Script("screenshot " + file.string() + "\ntap F12"), host, engine());
    Play(runner, nullptr);
    ASSERT_FALSE(runner.failed()) << runner.failure();
    std::ifstream in(file, std::ios::binary);
    // Enough for the PNG signature and the start of the IHDR chunk: width in bytes 16 to 19 and
    // height in 20 to 23, highest byte first. The low two bytes of each do for these sizes: 320 is
    // 1 * 256 + 64.
    std::vector<unsigned char> header(24);
    in.read(reinterpret_cast<char*>(header.data()), 24);
    ASSERT_TRUE(in.good()) << file;
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ((header[18] << 8) | header[19], 320);  // IHDR width
    EXPECT_EQ((header[22] << 8) | header[23], 240);
    // F12 put a picture of its own in the screenshots folder.
    ASSERT_TRUE(std::filesystem::is_directory(dataDir() / "screenshots"));
    // Exactly one also means that the press and release of a single tap do not take two pictures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir() / "screenshots"), {}), 1);
}

}  // namespace
}  // namespace forecourt::testing
