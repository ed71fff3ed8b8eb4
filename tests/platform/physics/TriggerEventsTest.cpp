// Trigger events as game code sees them: which pairs are told, in which order, and how contacts
// end when a collider leaves the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

using Log = std::vector<std::string>;

class TriggerRecorder : public Component {
public:
    explicit TriggerRecorder(Log& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        log_.push_back(objectName() + " " + what + " " + other.objectName());
        if (!other.CompareTag("Untagged")) log_.back() += " (" + other.gameObject().tag + ")";
    }
    Log& log_;
};

// Listed before the engine fixture so it outlives the engine, whose teardown still tells Exits.
struct EventLog {
    Log events;
};

class TriggerEventsTest : public EventLog, public testing::EngineFixture {
protected:
    static constexpr double kOneFixedStep = 0.02;

    GameObject& Zone(const std::string& name, const Vector3& position) {
        GameObject& zone = GameObject::Create(name);
        zone.transform().SetPosition(position);
        zone.AddComponent<BoxCollider>().SetTrigger(true);
        zone.AddComponent<TriggerRecorder>(events);
        return zone;
    }
    GameObject& Mover(const std::string& name, const Vector3& position, bool trigger = false) {
        GameObject& mover = GameObject::Create(name);
        mover.transform().SetPosition(position);
        mover.AddComponent<Rigidbody>().isKinematic = true;
        mover.AddComponent<SphereCollider>().SetTrigger(trigger);
        mover.AddComponent<TriggerRecorder>(events);
        return mover;
    }
    void FixedSteps(int count) { Step(count, kOneFixedStep); }
    Log Take() {
        Log taken;
        taken.swap(events);
        return taken;
    }
};

TEST_F(TriggerEventsTest, EnterOnceThenStayEachStepThenExitOnce) {
    Zone("zone", Vector3(0, 0, 0));
    GameObject& car = Mover("car", Vector3(5, 0, 0));
    FixedSteps(2);
    EXPECT_TRUE(Take().empty());

    car.transform().SetPosition(Vector3(0.5f, 0, 0));
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zone enter car", "car enter zone"}));
    FixedSteps(2);
    EXPECT_EQ(Take(), (Log{"zone stay car", "car stay zone", "zone stay car", "car stay zone"}));

    car.transform().SetPosition(Vector3(5, 0, 0));
    FixedSteps(2);
    EXPECT_EQ(Take(), (Log{"zone exit car", "car exit zone"}));
}

// Components that listen to one hook each, beside each other on the mover: every one keeps
// hearing its own hook at every contact, however often the others' empty hooks were passed over.
template <Component::TriggerHook kHook>
class OneHookListener : public Component {
public:
    explicit OneHookListener(Log& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override {
        if constexpr (kHook == kTriggerEnterHook) Write("enter", other);
        else Component::OnTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        if constexpr (kHook == kTriggerStayHook) Write("stay", other);
        else Component::OnTriggerStay(other);
    }
    void OnTriggerExit(Collider& other) override {
        if constexpr (kHook == kTriggerExitHook) Write("exit", other);
        else Component::OnTriggerExit(other);
    }

private:
    void Write(const char* what, Collider& other) { log_.push_back(std::string(what) + " " + other.objectName()); }
    Log& log_;
};

TEST_F(TriggerEventsTest, EachListenerHearsItsOwnHookAtEveryContact) {
    GameObject& zone = GameObject::Create("zone");
    zone.AddComponent<BoxCollider>().SetTrigger(true);
    GameObject& car = GameObject::Create("car");
    car.transform().SetPosition(Vector3(5, 0, 0));
    car.AddComponent<Rigidbody>().isKinematic = true;
    car.AddComponent<SphereCollider>();
    car.AddComponent<OneHookListener<Component::kTriggerExitHook>>(events);
    car.AddComponent<OneHookListener<Component::kTriggerStayHook>>(events);
    car.AddComponent<OneHookListener<Component::kTriggerEnterHook>>(events);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        car.transform().SetPosition(Vector3(0.5f, 0, 0));
        FixedSteps(3);
        EXPECT_EQ(Take(), (Log{"enter zone", "stay zone", "stay zone"}));
        car.transform().SetPosition(Vector3(5, 0, 0));
        FixedSteps(1);
        EXPECT_EQ(Take(), (Log{"exit zone"}));
    }
}

TEST_F(TriggerEventsTest, WhichPairsAreTold) {
    struct Case {
        const char* name;
        bool firstTrigger, firstBody, secondTrigger, secondBody;
        bool told;
    };
    const Case cases[] = {
        {"trigger zone and a solid body", true, false, false, true, true},
        {"trigger zone and a trigger body", true, false, true, true, true},
        {"two bodies, one a trigger", true, true, false, true, true},
        {"two static triggers", true, false, true, false, false},
        {"static trigger and static solid", true, false, false, false, false},
        {"two solid bodies", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&](const std::string& name, bool trigger, bool body) -> GameObject& {
            GameObject& object = GameObject::Create(name);
            if (body) object.AddComponent<Rigidbody>().isKinematic = true;
            object.AddComponent<BoxCollider>().SetTrigger(trigger);
            object.AddComponent<TriggerRecorder>(events);
            return object;
        };
        GameObject& first = make("a", c.firstTrigger, c.firstBody);
        GameObject& second = make("b", c.secondTrigger, c.secondBody);
        FixedSteps(1);
        EXPECT_EQ(!Take().empty(), c.told);
        DestroyImmediate(first);
        DestroyImmediate(second);
        Take();
    }
}

// Whether a collider moves as a body is kept between steps; a body coming or going, a new
// parent and a collider joining a body's object each change who is told from the next step on.
TEST_F(TriggerEventsTest, ABodyComingGoingOrAdoptingBetweenStepsChangesWhoIsTold) {
    Zone("zone", Vector3(0));
    GameObject& crate = GameObject::Create("crate");
    crate.AddComponent<BoxCollider>();
    GameObject& cart = GameObject::Create("cart");
    cart.transform().SetPosition(Vector3(0, 0, 30));
    cart.AddComponent<Rigidbody>().isKinematic = true;
    FixedSteps(2);
    EXPECT_EQ(Take(), Log{});

    Rigidbody& own = crate.AddComponent<Rigidbody>();
    own.isKinematic = true;
    FixedSteps(2);
    EXPECT_EQ(Take(), (Log{"zone enter crate", "zone stay crate"}));

    own.SetEnabled(false);
    FixedSteps(2);
    EXPECT_EQ(Take(), Log{"zone exit crate"});

    crate.transform().SetParent(&cart.transform(), false);  // now carried by the cart, far away
    cart.transform().SetPosition(Vector3(0));
    FixedSteps(1);
    EXPECT_EQ(Take(), Log{"zone enter crate"});

    cart.AddComponent<SphereCollider>();
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zone enter cart", "zone stay crate"}));
}

// A crowd of static zones and solids with bodies among them, moved about between steps: the pass
// finds exactly the pairs the rules make contacts, however the colliders lie along the sweep.
TEST_F(TriggerEventsTest, ContactsOfACrowdAreExactlyThePairsTheRulesMake) {
    struct Placed {
        Collider* collider;
        bool body;
    };
    std::vector<Placed> crowd;
    std::uint32_t state = 777;
    auto next = [&state](float range) {
        state = state * 1664525u + 1013904223u;
        return range * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 40; ++i) {
        GameObject& object = GameObject::Create("c" + std::to_string(i));
        const bool body = i % 3 == 0;
        object.transform().SetPosition(Vector3(next(20.0f), 0, next(3.0f)));
        if (body) {
            object.AddComponent<Rigidbody>().isKinematic = true;
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(0.3f + next(1.0f));
            sphere.SetTrigger(i % 2 == 0);
            crowd.push_back({&sphere, true});
        } else {
            auto& box = object.AddComponent<BoxCollider>();
            box.SetSize(Vector3(0.5f + next(6.0f), 1.0f, 0.5f + next(2.0f)));
            box.SetTrigger(i % 4 != 1);
            crowd.push_back({&box, false});
        }
    }
    const PhysicsWorld& world = engine().System<PhysicsWorld>();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const Placed& placed : crowd)
            if (placed.body) placed.collider->transform().SetPosition(Vector3(next(20.0f), 0, next(3.0f)));
        FixedSteps(1);
        int contacts = 0;
        for (size_t i = 0; i < crowd.size(); ++i) {
            for (size_t j = i + 1; j < crowd.size(); ++j) {
                const Placed& a = crowd[i];
                const Placed& b = crowd[j];
                const bool expected = (a.body || b.body) && (a.collider->isTrigger() || b.collider->isTrigger()) &&
                                      ShapesOverlap(a.collider->worldShape(), b.collider->worldShape());
                EXPECT_EQ(world.AreTouching(*a.collider, *b.collider), expected) << i << " and " << j;
                contacts += expected;
            }
        }
        EXPECT_GT(contacts, 3);  // the layout makes some, or the check says nothing
    }
    Take();
}

TEST_F(TriggerEventsTest, EachColliderTellsOnlyItsOwnObject) {
    // A car: the body and its own zone on the root, a trigger child (the fuel cap) below it.
    GameObject& pumpZone = Zone("pump", Vector3(0, 0, 3));
    GameObject& car = GameObject::Create("car");
    car.AddComponent<Rigidbody>().isKinematic = true;
    car.AddComponent<BoxCollider>().SetTrigger(true);
    car.AddComponent<TriggerRecorder>(events);
    GameObject& cap = GameObject::Create("cap", car);
    cap.transform().SetLocalPosition(Vector3(0, 0, 3));
    cap.AddComponent<SphereCollider>().SetTrigger(true);
    cap.AddComponent<TriggerRecorder>(events);
    GameObject& player = Mover("player", Vector3(0, 0, 0));
    player.tag = "Player";

    FixedSteps(1);
    // The cap meets the pump zone, the car's zone meets the player; cap and car share a body.
    EXPECT_EQ(Take(), (Log{"pump enter cap", "cap enter pump", "car enter player (Player)", "player enter car"}));
    (void)pumpZone;
    (void)player;
}

TEST_F(TriggerEventsTest, LeavingTheWorldEndsContactsAtOnce) {
    struct Case {
        const char* name;
        void (*leave)(GameObject& car);
        bool destroysCar;
        Log expected;
    };
    // The car's own components hear the Exit only while they are still active.
    const Case cases[] = {
        {"collider disabled", [](GameObject& car) { car.GetComponent<SphereCollider>()->SetEnabled(false); }, false,
         {"zone exit car", "car exit zone"}},
        {"object deactivated", [](GameObject& car) { car.SetActive(false); }, false, {"zone exit car"}},
        {"object destroyed now", [](GameObject& car) { DestroyImmediate(car); }, true, {"zone exit car"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Zone("zone", Vector3(0, 0, 0));
        GameObject& car = Mover("car", Vector3(0, 0, 0));
        FixedSteps(2);
        Take();
        c.leave(car);
        EXPECT_EQ(Take(), c.expected);
        FixedSteps(2);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(engine().System<PhysicsWorld>().contactCount(), 0u);
        DestroyImmediate(zone);
        if (!c.destroysCar) DestroyImmediate(car);
        Take();
    }
}

TEST_F(TriggerEventsTest, DestroyAtTheEndOfTheFrameEndsContactThen) {
    Zone("zone", Vector3(0, 0, 0));
    GameObject& car = Mover("car", Vector3(0, 0, 0));
    FixedSteps(1);
    Take();
    Destroy(car);
    EXPECT_TRUE(Take().empty());  // still there until the frame ends
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zone stay car", "car stay zone", "zone exit car"}));
}

TEST_F(TriggerEventsTest, ReenabledColliderEntersAgain) {
    Zone("zone", Vector3(0, 0, 0));
    GameObject& car = Mover("car", Vector3(0, 0, 0));
    FixedSteps(1);
    auto* collider = car.GetComponent<SphereCollider>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Take();
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zone enter car", "car enter zone"}));
}

TEST_F(TriggerEventsTest, NoEventsWhileTimeStandsStill) {
    Zone("zone", Vector3(0, 0, 0));
    GameObject& car = Mover("car", Vector3(5, 0, 0));
    Time::SetTimeScale(0.0f);
    car.transform().SetPosition(Vector3(0, 0, 0));
    FixedSteps(10);
    EXPECT_TRUE(Take().empty());
    Time::SetTimeScale(1.0f);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zone enter car", "car enter zone"}));
}

// A handler that switches another collider off while the step's events are going out.
class SwitchOffOnEnter : public Component {
public:
    Collider* target = nullptr;
    void OnTriggerEnter(Collider&) override {
        if (target) target->SetEnabled(false);
        target = nullptr;
    }
};

TEST_F(TriggerEventsTest, HandlerSwitchingAColliderOffMidStepLosesNoExitAndSendsNoLateEvents) {
    // Step 1: the car overlaps zones a and b. Step 2: it has left a (an Exit is due), still
    // overlaps b (a Stay is due) and reaches c, where its own handler switches its collider off
    // while the step's events are going out.
    Zone("a", Vector3(-0.8f, 0, 0));
    Zone("b", Vector3(0.2f, 0, 0));
    GameObject& car = Mover("car", Vector3(0, 0, 0));
    FixedSteps(1);
    Take();
    Zone("c", Vector3(1.8f, 0, 0));
    car.AddComponent<SwitchOffOnEnter>().target = car.GetComponent<SphereCollider>();
    car.transform().SetPosition(Vector3(1.0f, 0, 0));
    FixedSteps(1);
    // a's Exit was told first (Exits lead a step). The car heard "enter c" before switching off,
    // so it hears "exit c"; zone c never heard the Enter and hears no Exit. b's due Stay becomes
    // its Exit.
    EXPECT_EQ(Take(), (Log{"a exit car", "car exit a", "car enter c", "b exit car", "car exit b", "car exit c"}));
    FixedSteps(1);
    EXPECT_TRUE(Take().empty());
}

// Runs `act` on its own object the first time it hears the chosen event; listed after the
// zone's recorder, so the log shows what was heard before.
class ActOnEvent : public Component {
public:
    enum class On { Enter, Stay, Exit };
    On on = On::Enter;
    std::function<void(Component& self, Collider& other)> act;
    void OnTriggerEnter(Collider& other) override { Act(On::Enter, other); }
    void OnTriggerStay(Collider& other) override { Act(On::Stay, other); }
    void OnTriggerExit(Collider& other) override { Act(On::Exit, other); }

private:
    void Act(On heard, Collider& other) {
        if (heard != on || !act) return;
        auto once = std::move(act);
        act = nullptr;
        once(*this, other);
    }
};

TEST_F(TriggerEventsTest, AHandlerMayDestroyItsOwnObjectAtOnceOnAnyEvent) {
    using On = ActOnEvent::On;
    struct Case {
        const char* name;
        On on;
        void (*endContact)(GameObject& car);
        Log expected;
    };
    auto driveAway = [](GameObject& car) { car.transform().SetPosition(Vector3(5, 0, 0)); };
    auto switchOff = [](GameObject& car) { car.GetComponent<SphereCollider>()->SetEnabled(false); };
    const Case cases[] = {
        {"on Enter", On::Enter, driveAway, {"zone enter car"}},
        {"on Stay", On::Stay, nullptr, {"zone enter car", "car enter zone", "zone stay car", "car exit zone"}},
        {"on the Exit of a car driving away", On::Exit, driveAway,
         {"zone enter car", "car enter zone", "zone exit car", "car exit zone"}},
        // The car's own Exit would have to name a zone that no longer exists.
        {"on the Exit of a car switched off", On::Exit, switchOff, {"zone enter car", "car enter zone", "zone exit car"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Zone("zone", Vector3(0, 0, 0));
        auto& handler = zone.AddComponent<ActOnEvent>();
        handler.on = c.on;
        handler.act = [](Component& self, Collider&) { DestroyImmediate(self.gameObject()); };
        GameObject& car = Mover("car", Vector3(0, 0, 0));
        FixedSteps(1);
        if (c.endContact) c.endContact(car);
        FixedSteps(2);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(engine().System<PhysicsWorld>().contactCount(), 0u);
        DestroyImmediate(car);
        Take();
    }
}

TEST_F(TriggerEventsTest, AnExitHandlerTakingAColliderOutStillLetsTheOtherSideHearItsExit) {
    struct Case {
        const char* name;
        void (*takeOut)(GameObject& zone, Collider& car);
    };
    const Case cases[] = {
        {"switches its own collider off", [](GameObject& zone, Collider&) { zone.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"hides its own object", [](GameObject& zone, Collider&) { zone.SetActive(false); }},
        {"switches the car's collider off", [](GameObject&, Collider& car) { car.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Zone("zone", Vector3(0, 0, 0));
        auto& handler = zone.AddComponent<ActOnEvent>();
        handler.on = ActOnEvent::On::Exit;
        handler.act = [&c](Component& self, Collider& other) { c.takeOut(self.gameObject(), other); };
        GameObject& car = Mover("car", Vector3(0, 0, 0));
        FixedSteps(1);
        Take();
        car.transform().SetPosition(Vector3(5, 0, 0));
        FixedSteps(2);
        EXPECT_EQ(Take(), (Log{"zone exit car", "car exit zone"}));
        DestroyImmediate(zone);
        DestroyImmediate(car);
        Take();
    }
}

}  // namespace
}  // namespace forecourt
