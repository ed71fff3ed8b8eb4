// The map overlay and the scene-loading button over a few small scenes: one overlay at a time,
// its interface shown by the active scene's name, "game" replacing it, loads that cannot pile up
// and the time scale put back for the map.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/UIButton.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/Map.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

int mapBuilds = 0;

// "game": the map with its overlay, shown in the map and in the first location.
void BuildMap() {
    ++mapBuilds;
    GameObject& overlay = GameObject::Create("MapOverlay");
    GameObject& ui = GameObject::Create("MapUI", overlay);
    Map& map = overlay.AddComponent<Map>();
    map.dontDestroy = true;
    map.mapUI = ui;
    map.enableMapSceneNames = {"FlowLocationListed", "game"};
    GameObject::Create("MapOnlyThing");
}

void BuildPlain() { GameObject::Create("SceneThing"); }

class SceneFlowTest : public testing::EngineFixture {
protected:
    SceneFlowTest() {
        mapBuilds = 0;
        SceneManager::Register("game", BuildMap);
        SceneManager::Register("FlowLocationListed", BuildPlain);
        SceneManager::Register("FlowLocationOther", BuildPlain);
        SceneManager::Register("FlowShift", BuildPlain);
        engine().scenes().LoadNow("game", LoadSceneMode::Single);
        Step();
    }

    void Load(const char* name, LoadSceneMode mode = LoadSceneMode::Single) {
        engine().scenes().LoadNow(name, mode);
        Step();
    }
    bool mapUIShown() const { return Map::Instance && Map::Instance->mapUI->activeSelf(); }

    // A scene-loading button of its own scene, as on a screen.
    LoadLevelOnClickAsync& Button(const std::string& levelName) {
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Btn" + levelName);
        auto& loader = object.AddComponent<LoadLevelOnClickAsync>();
        loader.levelName = levelName;
        return loader;
    }
    void UntilLoaded() {
        for (int i = 0; i < 10 && SceneManager::isLoading(); ++i) Step();
        Step();
    }
};

TEST_F(SceneFlowTest, TheOverlayOutlivesLoadsAndShowsOnlyInListedScenes) {
    Map* first = Map::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(mapUIShown());

    struct Case {
        const char* scene;
        LoadSceneMode mode;
        bool shown;
        const char* why;
    };
    const Case cases[] = {
        {"FlowLocationOther", LoadSceneMode::Single, false, "an unlisted scene hides it"},
        {"FlowShift", LoadSceneMode::Additive, false, "an additive load keeps the unlisted active scene"},
        {"FlowLocationListed", LoadSceneMode::Single, true, "a listed scene shows it"},
        {"FlowShift", LoadSceneMode::Additive, true, "the shift over a listed location keeps it"},
    };
    for (const Case& c : cases) {
        Load(c.scene, c.mode);
        EXPECT_EQ(Map::Instance, first) << c.scene;
        EXPECT_EQ(mapUIShown(), c.shown) << c.why;
    }
    EXPECT_EQ(GameObject::Find("MapOnlyThing"), nullptr) << "the rest of the map goes with a single load";
}

TEST_F(SceneFlowTest, ASecondOverlayDeletesItselfAndActsForNobody) {
    Map* first = Map::Instance;
    Load("FlowLocationOther");
    EXPECT_FALSE(mapUIShown());
    // The map scene loaded without the button: its own overlay finds the older one.
    Load("game");
    Step();
    EXPECT_EQ(Map::Instance, first);
    EXPECT_EQ(engine().FindObjectsOfType<Map>().size(), 1u);
    EXPECT_TRUE(mapUIShown()) << "the living overlay follows the active scene \"game\"";
}

TEST_F(SceneFlowTest, LoadingTheMapReplacesTheOverlayAndOtherNamesKeepIt) {
    Map* first = Map::Instance;
    const auto firstId = first->instanceId();
    Button("FlowLocationListed").OnClick();
    UntilLoaded();
    EXPECT_EQ(Map::Instance, first) << "any other name leaves the overlay alive";

    Button("game").OnClick();
    EXPECT_TRUE(first->gameObject().destroyRequested()) << "deleted at the click, before the slow load ends";
    UntilLoaded();
    ASSERT_NE(Map::Instance, nullptr);
    EXPECT_NE(Map::Instance->instanceId(), firstId);
    EXPECT_EQ(engine().FindObjectsOfType<Map>().size(), 1u);
    EXPECT_TRUE(mapUIShown());
}

TEST_F(SceneFlowTest, ClicksDuringALoadAreIgnored) {
    LoadLevelOnClickAsync& toMap = Button("game");
    toMap.OnClick();
    toMap.OnClick();
    Button("FlowLocationOther").OnClick();  // another button, same load under way
    UntilLoaded();
    EXPECT_EQ(mapBuilds, 2) << "the start and one load, not three";
    EXPECT_EQ(engine().FindObjectsOfType<Map>().size(), 1u);
}

TEST_F(SceneFlowTest, TheButtonPutsTheTimeScaleBackBeforeItLoads) {
    Time::SetTimeScale(0.0f);  // as the shift leaves it behind its result screen
    Button("game").OnClick();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    UntilLoaded();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SceneFlowTest, AnEmptyOrUnknownNameLoadsNothingAndKeepsTheOverlay) {
    Map* first = Map::Instance;
    Button("").OnClick();
    EXPECT_FALSE(SceneManager::isLoading());
    Button("NoSuchScene").OnClick();
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NoSuchScene"));
    Step();
    EXPECT_EQ(Map::Instance, first);
}

}  // namespace
}  // namespace forecourt
