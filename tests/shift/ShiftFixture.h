#pragma once
// The real shift scene "GAME3D" on a test engine, with stand-in cars and the steps a car, the
// player and the cash desk would take, so a test drives a pump through its cycle and steps frames.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Resources.h"
#include "rewards/CurrencyArithmetic.h"
#include "scenes/GameScenes.h"
#include "shell/KeyHint.h"
#include "shell/TouchControls.h"
#include "shift/CarFuelController.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "support/EngineFixture.h"
#include "traffic/Traffic.h"
#include "support/RecordingAudioBackend.h"
#include "support/ShiftParts.h"

namespace forecourt::testing {

using RecordingBackend = RecordingAudioBackend;

class ShiftFixture : public EngineFixture {
protected:
    // A frame time that sums exactly in floats: 20 L/s pours 0.3125 L a frame.
    static constexpr double kFrame = 1.0 / 64.0;

    // The installed data folder, as a real start would use it.
    ShiftFixture() : previousRoot_(Resources::Root()) {
        TouchControls::ForgetTouch();  // a desktop, as every test starts
        KeyHint::Use(HintDevice::Keys);
        RegisterGameScenes();
        Resources::SetRoot(Application::dataPath());
    }
    ~ShiftFixture() override { Resources::SetRoot(previousRoot_); }

    // Builds the scene; with `open`, runs the first frame, in which the shift opens. The road
    // stays empty unless asked for: most tests bring their own stand-in cars to the pumps.
    void LoadShift(bool open = true, bool withTraffic = false) {
        ShiftContext::Of(engine()).autopilotRequested = autopilot_;
        engine().scenes().LoadNow("GAME3D", LoadSceneMode::Single);
        if (Traffic* part = FindShiftPart<Traffic>()) part->isEnable = withTraffic;
        if (open) Step(1, kFrame);
    }
    void Frames(int count) { Step(count, kFrame); }
    // The shifts this test loads give their player the autopilot, as --autoplay does.
    void RequestAutopilot() { autopilot_ = true; }

    Game3d& game() { return ShiftPart<Game3d>(); }
    HoseFuel& pump(int index) { return *game().workplaces.at(static_cast<std::size_t>(index)).hoseFuel; }

    // A car root with its fuel controller on a child and the hose point below that.
    CarFuelController& MakeCar(bool withCap = false) {
        const std::string name = "Car" + std::to_string(++carCount_);
        GameObject& root = GameObject::Create(name);
        GameObject& cap = GameObject::Create(name + "FuelCap", root);
        GameObject& point = GameObject::Create(name + "HosePoint", cap);
        point.transform().SetPosition(Vector3(0.0f, 0.8f, 1.5f));
        CarFuelController& car = cap.AddComponent<CarFuelController>();
        car.pointForHose = point;
        car.isHaveCap = withCap;
        return car;
    }

    // What a car does at the route-choice zone and then in the stop zone.
    CarFuelController& CarArrives(HoseFuel& at) {
        CarFuelController& car = MakeCar();
        at.AddCarInQueue(car);
        at.CarDrove(car);
        return car;
    }

    // Car arrives, the player takes the order and puts the hose in: the order waits for payment.
    CarFuelController& UpToPayment(HoseFuel& at) {
        CarFuelController& car = CarArrives(at);
        at.GenerateOrder(true);
        at.OrderAccepted();
        at.HoseIn();
        return car;
    }

    // What settling the order's ticket at the cash desk does.
    void PayAtCashDesk(HoseFuel& at) {
        at.StartPoutGas();
        game().AddScore(SaturatingTruncate(at.currentOrder.cost));
    }

    std::vector<std::string>& RecordSounds() {
        engine().System<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(sounds_));
        return sounds_;
    }

private:
    std::filesystem::path previousRoot_;
    int carCount_ = 0;
    std::vector<std::string> sounds_;
    bool autopilot_ = false;
};

}  // namespace forecourt::testing
