// Class-wide events and scene loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Checks event registration and scene loading by what ends up in a list or a counter. Event
// targets append to the shared calls list or count in themselves, and the test compares the result
// after each Raise. The scene tests register two small builders and a load handler in their
// fixture, ask for loads and step frames, since LoadScene acts only when the frame ends while
// LoadNow builds at once. The list outlives a test, so it is cleared before use.
std::vector<std::string> calls;

struct Listener {
    std::string id;
    void First() { calls.push_back(id + ".first"); }
    void Second() { calls.push_back(id + ".second"); }
};

TEST(EventTest, RaiseCallsInOrderAndRemoveDropsOnlyTheLastEqualRegistration) {
    calls.clear();
    Event event;
    Listener a{"a"}, b{"b"};
    event.Raise();  // empty: nothing happens
    event.Add(&a, &Listener::First);
    event.Add(&b, &Listener::First);
    event.Add(&a, &Listener::First);
    event.Add(&a, &Listener::Second);
    // Two equal registrations of a exist here and the later one goes. Removing the earlier one
    // instead would leave "b.first" ahead of "a.first".
    event.Remove(&a, &Listener::First);
    event.Remove(&b, &Listener::Second);  // not registered: no effect
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "b.first", "a.second"}));
}

// Swaps its own handler for another while the raise is running. The weights 1 and 100 let the sum
// tell which handler ran.
struct SelfEditing {
    Event* event;
    int raised = 0;
    void OnRaise() {
        ++raised;
        event->Remove(this, &SelfEditing::OnRaise);
        event->Add(this, &SelfEditing::Other);
    }
    void Other() { raised += 100; }
};

TEST(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    Event event;
    SelfEditing target{&event};
    event.Add(&target, &SelfEditing::OnRaise);
    event.Raise();
    // A sum of 101 here would mean that the handler added during the raise was already called in
    // it.
    EXPECT_EQ(target.raised, 1);
    event.Raise();
    EXPECT_EQ(target.raised, 101);
}

class Subscriber : public Component {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

class EventWithObjectsTest : public testing::EngineFixture {};

TEST_F(EventWithObjectsTest, DestroyedComponentsAreSkippedNotCalled) {
    Event event;
    Subscriber& gone = GameObject::Create("gone").AddComponent<Subscriber>();
    Subscriber& stays = GameObject::Create("stays").AddComponent<Subscriber>();
    event.Add(&gone, &Subscriber::Hear);
    event.Add(&stays, &Subscriber::Hear);
    Destroy(gone.gameObject());
    Step();
    event.Raise();
    EXPECT_EQ(stays.heard, 1);
    // The registration of the destroyed component has gone without a call to Remove.
    EXPECT_EQ(event.size(), 1u);
}

class Marker : public Component {};

class SceneTest : public testing::EngineFixture {
protected:
    SceneTest() {
        SceneManager::Register("scene-map", [] { GameObject::Create("MapRoot").AddComponent<Marker>(); });
        SceneManager::Register("scene-shift", [] { GameObject::Create("ShiftRoot").AddComponent<Marker>(); });
        loadedId = SceneManager::AddSceneLoadedHandler([this](const Scene& scene, LoadSceneMode mode) {
            // Joins name and mode, so one comparison checks the loads, their modes and their
            // order.
            loads.push_back(scene.name + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
        });
    }
    std::vector<std::string> loads;
    int loadedId = 0;
};

TEST_F(SceneTest, SingleLoadEndsOtherScenesButKeepsDontDestroyOnLoad) {
    engine().scenes().LoadNow("scene-map", LoadSceneMode::Single);
    GameObject& overlay = GameObject::Create("Overlay");
    DontDestroyOnLoad(overlay);
    // A Ref turns false when its object is destroyed, so it can still be asked after the load,
    // when a plain pointer would dangle.
    Ref<GameObject> mapRoot(GameObject::Find("MapRoot"));
    ASSERT_TRUE(mapRoot);

    SceneManager::LoadScene("scene-shift");
    EXPECT_TRUE(mapRoot) << "the load happens at the end of the frame";
    Step();
    EXPECT_FALSE(mapRoot);
    EXPECT_NE(GameObject::Find("Overlay"), nullptr);
    EXPECT_NE(GameObject::Find("ShiftRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "scene-shift");
    EXPECT_EQ(loads, (std::vector<std::string>{"scene-map/single", "scene-shift/single"}));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    engine().scenes().LoadNow("scene-map", LoadSceneMode::Single);
    SceneManager::LoadScene("scene-shift", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "scene-map");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(GameObject::Find("MapRoot"), nullptr);
    EXPECT_NE(GameObject::Find("ShiftRoot"), nullptr);
}

// Asks for the load in its first Update and notes the loading state in each later one, so seen
// holds one entry fewer than the frames run.
class LoadingProbe : public Component {
public:
    std::shared_ptr<AsyncOperation> operation;
    std::vector<bool> seen;
    void Update() override {
        if (!operation) operation = SceneManager::LoadSceneAsync("scene-shift", LoadSceneMode::Additive);
        else seen.push_back(SceneManager::isLoading());
    }
};

TEST_F(SceneTest, AsyncLoadReportsLoadingForAtLeastOneFrame) {
    auto& probe = GameObject::Create("probe").AddComponent<LoadingProbe>();
    Step();  // requested during this frame's Update
    ASSERT_TRUE(probe.operation);
    EXPECT_TRUE(SceneManager::isLoading());
    EXPECT_FALSE(probe.operation->isDone);
    Step(2);
    // Frame 1 made the request, frame 2 saw true and frame 3 saw false: the load ended between the
    // last two Updates.
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
    auto operation = probe.operation;
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_TRUE(operation->isDone);
    EXPECT_NE(GameObject::Find("ShiftRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    SceneManager::LoadScene("no-such-scene");
    Step();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no-such-scene"));
}

}  // namespace
}  // namespace forecourt
