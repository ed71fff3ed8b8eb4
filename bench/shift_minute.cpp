// One simulated minute of a running shift on the real "GAME3D" scene: all four pumps cycling as
// fast as their steps allow (a car arrives, the order is taken, the hose goes in, the order is
// paid, the tank fills by game time, the hose comes out and the car leaves), in headless frames
// at 60 fps. Reported per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "ShiftBenchEngine.h"
#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "rewards/CurrencyArithmetic.h"
#include "scenes/GameScenes.h"
#include "shift/CarFuelController.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"

namespace forecourt {
namespace {

constexpr int kFramesPerMinute = 60 * 60;

// Stands in for the cars, the player and the cash desk: moves every pump on by one step a frame.
class PumpDriver : public Component {
public:
    long served = 0;

    void Update() override {
        for (const Ref<HoseFuel>& pump : Game3d::Instance->hoseFuels_All) Advance(*pump);
    }

private:
    void Advance(HoseFuel& pump) {
        switch (pump.state) {
            case StateHoseFuel::WaitCar: Arrive(pump); break;
            case StateHoseFuel::WaitTakingOrder:
                pump.GenerateOrder(true);
                pump.OrderAccepted();
                break;
            case StateHoseFuel::WaitHoseIn: pump.HoseIn(); break;
            case StateHoseFuel::WaitStartPourGas:
                pump.StartPoutGas();
                Game3d::Instance->AddScore(SaturatingTruncate(pump.currentOrder.cost));
                break;
            case StateHoseFuel::Filling: break;
            case StateHoseFuel::WaitHoseOut: Leave(pump); break;
        }
    }

    void Arrive(HoseFuel& pump) {
        GameObject& root = GameObject::Create("Car");
        GameObject& cap = GameObject::Create("FuelCap", root);
        GameObject& point = GameObject::Create("HosePoint", cap);
        point.transform().SetPosition(pump.transform().TransformPoint(Vector3(0.0f, 0.8f, 2.0f)));
        CarFuelController& car = cap.AddComponent<CarFuelController>();
        car.pointForHose = point;
        pump.AddCarInQueue(car);
        pump.CarDrove(car);
    }

    void Leave(HoseFuel& pump) {
        GameObject* root = pump.CFC ? pump.CFC->root() : nullptr;
        pump.HoseOut();
        if (root) Destroy(*root);
        ++served;
    }
};

void BM_ShiftMinuteAllPumpsCycling(benchmark::State& state) {
    const std::unique_ptr<Engine> running = ShiftBenchEngine(7);
    Engine& engine = *running;
    engine.Frame(1.0 / 60.0);
    PumpDriver& driver = GameObject::Create("PumpDriver").AddComponent<PumpDriver>();

    for (auto _ : state) {
        // Every iteration plays the first minute of the shift again.
        Game3d::Instance->timeInSeconds = Game3d::Instance->startLeftTime;
        for (int frame = 0; frame < kFramesPerMinute; ++frame) engine.Frame(1.0 / 60.0);
    }
    if (!Game3d::Instance->isStarted) state.SkipWithError("the shift ended during the run");
    const double frames = static_cast<double>(state.iterations()) * kFramesPerMinute;
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cars_per_minute"] = static_cast<double>(driver.served) / static_cast<double>(state.iterations());
    state.SetLabel("3600 frames of 1/60 s per iteration");
}
BENCHMARK(BM_ShiftMinuteAllPumpsCycling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace forecourt
