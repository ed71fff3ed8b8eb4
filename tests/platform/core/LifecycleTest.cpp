// The order in which the engine calls component hooks, across scene builds, activation and
// destruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

namespace forecourt {
namespace {

// Each test builds a few objects, lets their hooks write "label.Hook" strings into one shared
// journal, and compares it with the exact sequence expected. This reference names a list held by
// the test support code, so the recorders, the component classes declared below and the assertions
// work on the same entries. Frames pass when a test calls Step, and many tests clear the journal
// after setting up so that the comparison covers just what follows. The lookup and destruction
// tests also check object references, engine lists and the log. The closing test makes its own
// engines, without the fixture.
std::vector<std::string>& journal = testing::HookJournal();
using Recorder = testing::HookRecorder;
using testing::AddRecorder;

class LifecycleTest : public testing::EngineFixture {
protected:
    // The journal outlives a single test, so entries from an earlier one would lead the next
    // comparison. The base fixture is constructed before this body runs, so anything its set-up
    // recorded is dropped too.
    LifecycleTest() { journal.clear(); }
};

// The journal is read twice: straight after the load, when Awake and OnEnable have run object by
// object, and after one frame, where both Starts must come before the first Update.
TEST_F(LifecycleTest, SceneBuildWakesEveryObjectBeforeAnyStart) {
    SceneManager::Register("lifecycle-two", [] {
        AddRecorder(GameObject::Create("a"), "a");
        AddRecorder(GameObject::Create("b"), "b");
    });
    ASSERT_TRUE(engine().scenes().LoadNow("lifecycle-two", LoadSceneMode::Single));
    // The designer value set after AddComponent is already there in Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// The placeholder dies inside the builder, before anything is woken. It must leave no entry at
// all, so OnDisable and OnDestroy are ruled out as well as Awake: a component that never woke has
// nothing to undo.
TEST_F(LifecycleTest, ObjectDestroyedWhileItsSceneIsBuiltIsNeverWoken) {
    SceneManager::Register("lifecycle-placeholder", [] {
        GameObject& placeholder = GameObject::Create("placeholder");
        AddRecorder(placeholder, "placeholder");
        DestroyImmediate(placeholder);
        AddRecorder(GameObject::Create("kept"), "kept");
    });
    ASSERT_TRUE(engine().scenes().LoadNow("lifecycle-placeholder", LoadSceneMode::Single));
    EXPECT_EQ(journal, (std::vector<std::string>{"kept.Awake", "kept.OnEnable"}));
}

// A manager that shows or hides other objects of its scene as it wakes.
class PanelSwitcher : public Component {
public:
    // Filled by the scene builder after AddComponent returns, which works because Awake waits for
    // the builder to finish. Entries are applied in order, and the same panel may appear more than
    // once.
    std::vector<std::pair<GameObject*, bool>> switches;
    void Awake() override {
        for (auto [panel, active] : switches) panel->SetActive(active);
    }
};

// The panel is created after the manager, so the switches reach it before its own turn to wake.
// With {false, true} the first switch is silent, since the panel is not awake yet, and only one
// Awake and OnEnable pair may follow. With {true, false} the panel wakes inside the manager's
// Awake, so hiding it again does produce OnDisable.
TEST_F(LifecycleTest, ObjectShownByAnEarlierAwakeOfItsSceneIsEnabledOnce) {
    const struct {
        const char* name;
        bool builtActive;
        std::vector<bool> switches;
        std::vector<std::string> expected;
    } cases[] = {
        {"shown", false, {true}, {"panel.Awake", "panel.OnEnable"}},
        {"hidden and shown again", true, {false, true}, {"panel.Awake", "panel.OnEnable"}},
        {"shown and hidden again", false, {true, false}, {"panel.Awake", "panel.OnEnable", "panel.OnDisable"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        const std::string scene = std::string("lifecycle-switch-") + c.name;
        // The builder refers to the case instead of copying it. It runs within LoadNow in this
        // same iteration; the scene must not be loaded once the table is gone.
        SceneManager::Register(scene, [&c] {
            auto& switcher = GameObject::Create("manager").AddComponent<PanelSwitcher>();
            GameObject& panel = GameObject::Create("panel");
            panel.SetActive(c.builtActive);
            AddRecorder(panel, "panel");
            for (bool active : c.switches) switcher.switches.emplace_back(&panel, active);
        });
        // Additive keeps the scenes of the previous cases. A Single load would destroy their
        // panels and put those teardown hooks into this case's journal.
        ASSERT_TRUE(engine().scenes().LoadNow(scene, LoadSceneMode::Additive));
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

// Outside a scene build a component wakes inside AddComponent, before AddRecorder has set its
// label, hence the "?" in the first comparison. Start waits for the next frame, by which time the
// label is there.
TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            // Without this guard the second frame would spawn another object and add two more "?"
            // entries to the journal.
            if (spawned) return;
            spawned = true;
            AddRecorder(GameObject::Create("late"), "late");
        }
        bool spawned = false;
    };
    GameObject::Create("spawner").AddComponent<Spawner>();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update"}));
}

// The engine stops visiting components for hooks their class leaves empty; the hooks that do run
// must keep their creation order across that, across destruction mid-frame and later additions.
TEST_F(LifecycleTest, FrameHooksKeepCreationOrderAsSilentAndDestroyedComponentsDropOut) {
    class EveryHook : public Component {
    public:
        std::string label;
        void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
        void Update() override { journal.push_back(label + ".Update"); }
        void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    };
    // Fills in one hook only, so it has to drop out of the fixed and normal update passes yet keep
    // its place between "a" and "b" in the late one.
    class LateOnly : public Component {
    public:
        std::string label = "late";
        void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    };
    class Silent : public Component {};
    // Ends its own object in the middle of the Update pass. The entry is written first, and
    // nothing of the component may be used after DestroyImmediate; "b", created later, must still
    // get its turn in that pass.
    class SelfDestroying : public Component {
    public:
        void Update() override {
            journal.push_back("doomed.Update");
            DestroyImmediate(gameObject());
        }
    };
    auto addEveryHook = [](const std::string& label) {
        GameObject::Create(label).AddComponent<EveryHook>().label = label;
    };
    addEveryHook("a");
    GameObject::Create("silent").AddComponent<Silent>();
    GameObject::Create("late").AddComponent<LateOnly>();
    GameObject::Create("doomed").AddComponent<SelfDestroying>();
    addEveryHook("b");

    // A frame exactly as long as one fixed step gives one FixedUpdate per frame, so the expected
    // lists hold a single fixed pass.
    const double oneFixedStep = engine().fixedDeltaTime();
    Step(1, oneFixedStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "doomed.Update",
                                                 "b.Update", "a.LateUpdate", "late.LateUpdate", "b.LateUpdate"}));
    journal.clear();
    // Classes already seen to leave hooks empty: the new instances still get the hooks they fill in.
    addEveryHook("c");
    GameObject::Create("silent2").AddComponent<Silent>();
    GameObject::Create("late2").AddComponent<LateOnly>().label = "late2";
    // Two frames are run because a component lost or moved while the first pass sorts out the
    // empty hooks would only show in the second.
    Step(1, oneFixedStep);
    Step(1, oneFixedStep);
    // Creation order is a, silent, late, doomed, b, c, silent2, late2. Taking out the silent and
    // destroyed ones leaves "late" ahead of "b" and "late2" after "c" in the late pass.
    const std::vector<std::string> frame{"a.FixedUpdate",   "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                         "b.Update",        "c.Update",      "a.LateUpdate",  "late.LateUpdate",
                                         "b.LateUpdate",    "c.LateUpdate",  "late2.LateUpdate"};
    std::vector<std::string> twoFrames = frame;
    twoFrames.insert(twoFrames.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, twoFrames);
}

// The hook lists hold only live components: one that comes back to life, even in the middle of a
// pass, runs exactly when it would had it been visited all along, once, in creation order.
TEST_F(LifecycleTest, ComponentsComingBackToLifeRunInTheirPlaceOnce) {
    class Ticker : public Component {
    public:
        std::string label;
        void Update() override { journal.push_back(label + ".Update"); }
        void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    };
    // Created between the two tickers; in its Update, wakes the one before and the one after it.
    class Waker : public Component {
    public:
        GameObject* before = nullptr;
        // Held as the component, not its object, so that both the object's active state and the
        // component's enabled flag can be toggled.
        Ticker* after = nullptr;
        bool wake = false;
        void Update() override {
            journal.push_back("waker.Update");
            if (!wake) return;
            // The request is cleared before it is carried out, so the toggling happens in one
            // frame only and later frames show plain ordering.
            wake = false;
            before->SetActive(true);
            // Switched off and on again in the same pass: still visited once.
            after->gameObject().SetActive(true);
            after->gameObject().SetActive(false);
            after->gameObject().SetActive(true);
            after->SetEnabled(false);
            after->SetEnabled(true);
        }
    };
    auto addTicker = [](const std::string& label) -> Ticker& {
        auto& ticker = GameObject::Create(label).AddComponent<Ticker>();
        ticker.label = label;
        return ticker;
    };
    Ticker& first = addTicker("first");
    Waker& waker = GameObject::Create("waker").AddComponent<Waker>();
    Ticker& second = addTicker("second");
    waker.before = &first.gameObject();
    waker.after = &second;
    const double shortFrame = engine().fixedDeltaTime() / 4;
    // One full frame first, so that both tickers have started and been visited before they are
    // switched off.
    Step(1, shortFrame);
    first.gameObject().SetActive(false);
    second.gameObject().SetActive(false);
    Step(2, shortFrame);  // both dropped from the lists
    journal.clear();

    waker.wake = true;
    Step(1, shortFrame);
    // The first ticker's turn in this Update pass had passed when it woke; the second's had not.
    EXPECT_EQ(journal, (std::vector<std::string>{"waker.Update", "second.Update", "first.LateUpdate",
                                                 "second.LateUpdate"}));
    journal.clear();

    // Disabled for a few frames and enabled again between frames.
    first.SetEnabled(false);
    Step(3, shortFrame);
    first.SetEnabled(true);
    Step(1, shortFrame);
    // Three frames without the first ticker, then one with it. Enabled between frames, it gets its
    // Update as well and leads both passes again; when woken mid-pass above, it had to make do
    // with LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"waker.Update", "second.Update", "second.LateUpdate",
                                                 "waker.Update", "second.Update", "second.LateUpdate",
                                                 "waker.Update", "second.Update", "second.LateUpdate",
                                                 "first.Update", "waker.Update", "second.Update",
                                                 "first.LateUpdate", "second.LateUpdate"}));
}

// The two directions differ: disabling reaches the child before the parent, enabling the parent
// before the child. Coming back brings OnEnable alone, as both components are already awake.
TEST_F(LifecycleTest, SetActiveRunsEnableHooksOnTheWholeSubtree) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    Step();
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is left alone when its parent goes inactive; that is what lets it
    // return with the parent without being switched on itself.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "p.OnDisable"}));
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty()) << "inactive objects get no Update";

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
    GameObject& hidden = GameObject::Create("hidden");
    // Must come before AddRecorder. On an active object the component would wake at once, with "?"
    // for a label; here waking waits for the activation, so the journal shows "h.Awake".
    hidden.SetActive(false);
    AddRecorder(hidden, "h");
    Step();
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject& object = GameObject::Create("o");
    Recorder& recorder = AddRecorder(object, "r");
    recorder.SetEnabled(false);
    // Adding the recorder to an active object has already run its Awake and OnEnable; those
    // entries are dropped so that the test sees only what happens while it is disabled.
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}

// A Start may enable a component that waits earlier in the same pass: it starts in the next frame.
TEST_F(LifecycleTest, AComponentEnabledByALaterStartStartsTheNextFrame) {
    class Enabler : public Component {
    public:
        Component* target = nullptr;
        void Start() override { target->SetEnabled(true); }
    };
    Recorder& waiting = AddRecorder(GameObject::Create("w"), "w");
    waiting.SetEnabled(false);
    Step();  // a pass in which nothing can start
    GameObject::Create("enabler").AddComponent<Enabler>().target = &waiting;
    journal.clear();
    Step();
    // OnEnable runs at once, from inside the enabler's Start. The waiting component was created
    // earlier, so its turn in this Start pass is over, and it gets no Update either, since Update
    // does not run before Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"w.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"w.Start", "w.Update"}));
}

// Destroy only schedules the end. The object stays referenced and counted as a child, and still
// gets the Update of the coming frame before OnDisable and OnDestroy close the journal.
TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent);
    AddRecorder(child, "c");
    Ref<GameObject> childRef(child);
    Step();
    journal.clear();

    Destroy(child);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(parent.transform().childCount(), 1) << "still counted until the end of the frame";
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    Ref<GameObject> object(GameObject::Create("doomed"));
    Destroy(*object, 1.0f);
    // Nine frames of 0.1 s reach 0.9 s, short of the 1 s delay. The two frames after that reach
    // 1.1 s, which leaves room for rounding in the summed steps.
    StepSeconds(0.9, 0.1);
    EXPECT_TRUE(object);
    Step(2, 0.1);
    EXPECT_FALSE(object);

    Ref<GameObject> frozen(GameObject::Create("frozen"));
    Destroy(*frozen, 0.5f);
    engine().SetTimeScale(0.0f);
    // Ten seconds of frames against a delay of half a second: if the delay followed unscaled time,
    // the object would be long gone.
    Step(100, 0.1);
    EXPECT_TRUE(frozen) << "no game time passes at time scale 0";
}

// The labels read "pump" and "nozzle", not "?", so nothing woke until the template's builder had
// returned. Waking then goes from the root to its child. The holder carries no recorder, so the
// journal needs no clearing.
TEST_F(LifecycleTest, InstantiateWakesTheTemplateAfterItsDesignerValuesAreSet) {
    const Template pump{"Pump", [](Transform* parent) -> GameObject& {
                            GameObject& root = GameObject::Create("Pump", parent);
                            AddRecorder(root, "pump");
                            AddRecorder(GameObject::Create("Nozzle", root), "nozzle");
                            return root;
                        }};
    GameObject& holder = GameObject::Create("holder");
    GameObject& made = Instantiate(pump, Vector3(1, 2, 3), kIdentityRotation, &holder.transform());
    EXPECT_EQ(journal, (std::vector<std::string>{"pump.Awake", "pump.OnEnable", "nozzle.Awake", "nozzle.OnEnable"}));
    EXPECT_EQ(made.transform().parent(), &holder.transform());
    EXPECT_EQ(made.transform().position(), Vector3(1, 2, 3));
    EXPECT_NE(made.transform().Find("Nozzle"), nullptr);
}

// Recorders sit at both ends of a three-level chain and none in the middle, so a lookup from the
// middle object shows by its result which way it travelled.
TEST_F(LifecycleTest, LookupsFindComponentsUpAndDownTheTree) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", root);
    GameObject& leaf = GameObject::Create("leaf", middle);
    Recorder& top = AddRecorder(root, "top");
    Recorder& bottom = AddRecorder(leaf, "bottom");
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &bottom) << "own object first";
    EXPECT_EQ(middle.GetComponentInParent<Recorder>(), &top);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), &bottom);
    leaf.SetActive(false);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(true), &bottom);
    EXPECT_EQ(GameObject::Find("root/middle"), &middle);
    EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "Find skips inactive objects";
}

// The order is depth first: an object's own components as they were added, then each child's whole
// subtree before the next child. The hidden child sits between two visible ones so that leaving it
// out, or putting it back, shows in the middle of the list.
TEST_F(LifecycleTest, ComponentsInChildrenComeOwnFirstThenEachChildsSubtreeInTurn) {
    GameObject& root = GameObject::Create("root");
    GameObject& first = GameObject::Create("first", root);
    GameObject& deep = GameObject::Create("deep", first);
    GameObject& hidden = GameObject::Create("hidden", root);
    GameObject& last = GameObject::Create("last", root);
    for (auto [object, label] : {std::pair{&root, "r1"}, {&root, "r2"}, {&first, "f"}, {&deep, "d"}, {&hidden, "h"}, {&last, "l"}})
        AddRecorder(*object, label);
    // This object is active itself and is left out only because its parent is hidden, so the
    // search has to heed the state of the whole hierarchy.
    AddRecorder(GameObject::Create("under-hidden", hidden), "u");
    hidden.SetActive(false);
    const auto labels = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> names;
        for (const Recorder* recorder : found) names.push_back(recorder->label);
        return names;
    };
    EXPECT_EQ(labels(root.GetComponentsInChildren<Recorder>()), (std::vector<std::string>{"r1", "r2", "f", "d", "l"}));
    EXPECT_EQ(labels(root.GetComponentsInChildren<Recorder>(true)),
              (std::vector<std::string>{"r1", "r2", "f", "d", "h", "u", "l"}));
    // Starting from an inactive object, the default search gives nothing, not even the object's
    // own component.
    EXPECT_EQ(labels(hidden.GetComponentsInChildren<Recorder>()), std::vector<std::string>{});
}


// Lookups are cached per object; the cache must follow every change of the live components.
class Base : public Component {};
// A lookup for Base has to match this class too, so adding or destroying one changes the cached
// answers for both types.
class Derived : public Base {};
class Other : public Component {};

TEST_F(LifecycleTest, CachedLookupsFollowAddedAndDestroyedComponents) {
    GameObject& object = GameObject::Create("object");
    // These two misses come first on purpose: they give the cache empty answers, which the checks
    // after AddComponent show to be discarded.
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Base>().empty());
    Derived& derived = object.AddComponent<Derived>();
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&derived})) << "nor does the list keep the miss";
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "a cached miss is forgotten when a component is added";
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    Base& plain = object.AddComponent<Base>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "the first in order wins, derived classes included";
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&derived, &plain}));
    EXPECT_EQ(object.GetComponent<Other>(), nullptr);

    Destroy(derived);
    // Destroy takes effect at the end of a frame, so the lookups can be expected to change only
    // after this step.
    Step();
    EXPECT_EQ(object.GetComponent<Base>(), &plain) << "a destroyed component is not found";
    EXPECT_EQ(object.GetComponent<Derived>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Derived>().empty());
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&plain}));

    // During OnDestroy of an object, the components already destroyed are gone from lookups.
    GameObject& pair = GameObject::Create("pair");
    struct Watcher : Component {
        // Points at a variable of the test, because the component itself no longer exists when the
        // result is checked.
        Other** seen = nullptr;
        void OnDestroy() override { *seen = GetComponent<Other>(); }
    };
    // A non-null marker that is only compared, not dereferenced. If OnDestroy did not run, the
    // marker would remain and the final check would fail, whereas a null start would let it pass.
    Other* seen = reinterpret_cast<Other*>(&pair);
    // Added before the watcher, so it is destroyed first; the other way round, the watcher would
    // still find it.
    pair.AddComponent<Other>();
    pair.AddComponent<Watcher>().seen = &seen;
    EXPECT_NE(pair.GetComponent<Other>(), nullptr);
    DestroyImmediate(pair);
    EXPECT_EQ(seen, nullptr) << "the component destroyed before it is not found";
}

TEST_F(LifecycleTest, TeardownDestroysEachRootOnceWhenAnOnDestroyTakesAnotherWithIt) {
    // The engine's end walks a copy of the root list; a root destroyed on the way is freed by then.
    struct TakesOtherAlong : Recorder {
        GameObject* other = nullptr;
        void OnDestroy() override {
            // Recorded before the other object is ended, so that "first.OnDestroy" stands ahead of
            // the second object's entries.
            Recorder::OnDestroy();
            DestroyImmediate(*other);
        }
    };
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    GameObject& third = GameObject::Create("third");
    auto& taker = first.AddComponent<TakesOtherAlong>();
    taker.label = "first";
    taker.other = &second;
    AddRecorder(second, "second");
    AddRecorder(third, "third");
    Step();
    journal.clear();
    // Ends the engine while all three roots are alive. The second must appear once, inside the
    // first's end, and the third shows that the walk carries on afterwards. The references above
    // are not to be used past this point.
    RestartEngine();
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "second.OnDisable",
                                                 "second.OnDestroy", "third.OnDisable", "third.OnDestroy"}));
}

// ---------------------------------------------------------------- lifetimes while objects end

TEST_F(LifecycleTest, SingleSceneLoadDestroysEachRootOnceWhenAnOnDestroyTakesAnotherWithIt) {
    // The load walks the roots of the scene it replaces; the second is freed by the first's end.
    struct TakesOtherAlong : Recorder {
        GameObject* other = nullptr;
        void OnDestroy() override {
            Recorder::OnDestroy();
            DestroyImmediate(*other);
        }
    };
    SceneManager::Register("lifecycle-next", [] { GameObject::Create("next"); });
    GameObject& first = GameObject::Create("first");
    auto& taker = first.AddComponent<TakesOtherAlong>();
    taker.label = "first";
    // The second object is reached through this raw pointer, which is used once, while the first
    // is being destroyed and the second still exists.
    taker.other = &GameObject::Create("second");
    AddRecorder(*taker.other, "second");
    AddRecorder(GameObject::Create("third"), "third");
    Step();
    journal.clear();
    engine().scenes().LoadNow("lifecycle-next", LoadSceneMode::Single);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "second.OnDisable",
                                                 "second.OnDestroy", "third.OnDisable", "third.OnDestroy"}));
    // The size is asserted, not just expected, because the next line indexes the list. Only the
    // new scene's object may be left.
    ASSERT_EQ(engine().Roots().size(), 1u);
    EXPECT_EQ(engine().Roots()[0]->name, "next");
}

// What an OnDestroy adds to the tree that is ending.
class Late : public Component {};

struct AddsAComponent : Component {
    void OnDestroy() override { gameObject().AddComponent<Late>(); }
};
struct AddsAChild : Component {
    // The child carries a Late so that a leftover could be found in two ways: by its name and
    // through the engine's list of components.
    void OnDestroy() override { GameObject::Create("late child", gameObject()).AddComponent<Late>(); }
};
struct TakesANewParent : Component {
    GameObject* parent = nullptr;
    // Here the new object is made on its own, outside the dying tree, and only the move under the
    // dying parent is to be refused. It therefore survives, and the test has to remove it.
    void OnDestroy() override { GameObject::Create("adopted").transform().SetParent(&parent->transform()); }
};

// In the first case three siblings and the adding component make four, a full list, so one more
// component would need it to grow while it is being torn down. The "child of a child" case shows
// that the refusal covers the whole tree and not just the object passed to DestroyImmediate.
TEST_F(LifecycleTest, ATreeBeingDestroyedRefusesNewComponentsChildrenAndParentsWithAnError) {
    struct Case {
        const char* name;
        int siblings;  // components before the one whose OnDestroy adds: four fill the object's list
        void (*arrange)(GameObject& dying);
    };
    const Case cases[] = {
        {"component, list full", 3, [](GameObject& o) { o.AddComponent<AddsAComponent>(); }},
        {"component, room left", 0, [](GameObject& o) { o.AddComponent<AddsAComponent>(); }},
        {"child", 0, [](GameObject& o) { o.AddComponent<AddsAChild>(); }},
        {"child of a child", 0, [](GameObject& o) { GameObject::Create("kid", o).AddComponent<AddsAChild>(); }},
        {"parent", 0, [](GameObject& o) { o.AddComponent<TakesANewParent>().parent = &o; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since an error logged by the previous one would otherwise satisfy
        // the check below.
        log().Clear();
        GameObject& dying = GameObject::Create("dying");
        for (int i = 0; i < c.siblings; ++i) AddRecorder(dying, "sibling");
        c.arrange(dying);
        Step();
        DestroyImmediate(dying);
        // One more frame after the end, so that a component wrongly left in the engine's lists
        // would be visited before the checks.
        Step();
        EXPECT_EQ(engine().FindObjectOfType<Late>(true), nullptr) << "the engine still lists what was refused";
        EXPECT_EQ(GameObject::Find("late child"), nullptr);
        EXPECT_TRUE(log().Contains(LogLevel::Error, "is being destroyed")) << "the refusal is said";
        if (GameObject* adopted = GameObject::Find("adopted")) {
            EXPECT_EQ(&adopted->transform().root(), &adopted->transform()) << "it kept no freed parent";
            // A surviving root would stay into the next case, where the lookup by name could find
            // it again.
            DestroyImmediate(*adopted);
        }
    }
}

}  // namespace

TEST(EngineLifetimeTest, EnginesEndingOutOfOrderLeaveALivingOneCurrent) {
    // In this style the death check starts the test program afresh in a child process instead of
    // only forking the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Log::SetStderrEnabled(false);
    // Whatever was current before the test, possibly nothing, is what must be current again at the
    // end.
    Engine* const before = Engine::CurrentOrNull();
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    // With asserts the out-of-order end stops the program (in a copy of it, here); without them it
    // is logged and `second` stays current.
    EXPECT_DEBUG_DEATH(first.reset(), "reverse order");
    EXPECT_EQ(Engine::CurrentOrNull(), second.get());
    second.reset();
    // With asserts, the early end happened only in the child process, so `first` still lives here
    // and takes over again. Without them it was ended in this process and the pointer is null, so
    // the engine from before the test is expected, not the one already gone.
    EXPECT_EQ(Engine::CurrentOrNull(), first ? first.get() : before) << "the engine that ended first came back";
    // Does nothing if the engine has already ended, so both kinds of build reach the last check in
    // the same state.
    first.reset();
    EXPECT_EQ(Engine::CurrentOrNull(), before);
    Log::SetStderrEnabled(true);
}

}  // namespace forecourt
