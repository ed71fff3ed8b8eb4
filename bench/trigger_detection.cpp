// Trigger detection of one fixed step on a forecourt-sized scene: 300 colliders, 40 of them on
// moving bodies (cars, the player, attendants), the rest static zones and solids. The bodies
// drift every step, so contacts begin and end while it runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

// Scene builds the objects once: a grid of still colliders and, over it, bodies that each have a
// home point. Each pass then moves the bodies with the timer stopped and times one direct call to
// FixedStepEvents, so no whole engine frame is measured. Every object carries a handler, so events
// have code to reach on both sides of a contact.
constexpr int kColliders = 300;
constexpr int kBodies = 40;

class CountingHandler : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    long events = 0;
};

// The engine is the first member, so it exists before the constructor creates objects. Entries of
// movers and homes pair up by index.
struct Scene {
    Engine engine;
    std::vector<GameObject*> movers;
    std::vector<Vector3> homes;

    Scene() {
        Log::SetStderrEnabled(false);
        const int statics = kColliders - kBodies;
        for (int i = 0; i < statics; ++i) {
            GameObject& object = GameObject::Create("static");
            // Twenty to a row, 3 apart: object 45 stands in column 5 of row 2, at x 15 and z 6.
            object.transform().SetPosition(Vector3(static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f));
            object.transform().SetEulerAngles(Vector3(0, static_cast<float>(i * 17 % 90), 0));
            if (i % 3 == 0) {
                object.AddComponent<SphereCollider>().SetRadius(1.0f);
            } else {
                object.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 2.0f, 1.0f + (i % 2)));
            }
            object.GetComponents<Collider>().front()->SetTrigger(i % 2 == 0);
            object.AddComponent<CountingHandler>();
        }
        for (int i = 0; i < kBodies; ++i) {
            GameObject& car = GameObject::Create("body");
            // Eight to a row, 7 apart, which keeps the homes inside the static grid: body 39 is at
            // x 50, z 29, and the grid ends at x 57, z 36.
            const Vector3 home(static_cast<float>(i % 8) * 7.0f + 1.0f, 0, static_cast<float>(i / 8) * 7.0f + 1.0f);
            car.transform().SetPosition(home);
            car.AddComponent<Rigidbody>().isKinematic = true;
            if (i % 2 == 0) {
                auto& box = car.AddComponent<BoxCollider>();
                box.SetSize(Vector3(1.8f, 1.4f, 4.2f));
                box.SetTrigger(i % 4 == 0);
            } else {
                auto& capsule = car.AddComponent<CapsuleCollider>();
                capsule.SetRadius(0.4f);
                capsule.SetTrigger(true);
            }
            car.AddComponent<CountingHandler>();
            movers.push_back(&car);
            homes.push_back(home);
        }
    }
};

void BM_TriggerDetectionStep(benchmark::State& state) {
    Scene scene;
    PhysicsWorld& world = scene.engine.System<PhysicsWorld>();
    long step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const float phase = static_cast<float>(step++) * 0.05f;
        for (size_t i = 0; i < scene.movers.size(); ++i) {
            // Taken from the home point and not added up, so a body stays within 3 of home along x
            // and z. Adding i puts the bodies out of step with each other.
            const Vector3 offset(std::sin(phase + i) * 3.0f, 0, std::cos(phase * 0.7f + i) * 3.0f);
            scene.movers[i]->transform().SetPosition(scene.homes[i] + offset);
        }
        state.ResumeTiming();
        world.FixedStepEvents(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    // The contacts left after the last step, not a sum over the run.
    state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_TriggerDetectionStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace forecourt
